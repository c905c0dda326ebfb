/*
 * Registers the components of the run, from runner and pet to camera and displays, and states
 * which types must run a hook before others. An order is given for creation or for the update of a
 * frame, and Before and After write the same kind of rule from either end. The rules chain:
 * CharacterHead is created before CharacterNeckController, and that before PetModel, so the head
 * also precedes PetModel.
 */
#include "run/character/RegisterCharacter.h"

#include "engine/content/Registry.h"
#include "run/camera/CameraManager.h"
#include "run/camera/CameraTravelling.h"
#include "run/camera/EnvironmentalChanger.h"
#include "run/camera/FogChanger.h"
#include "run/character/CharacterController.h"
#include "run/character/CharacterModel.h"
#include "run/character/CharacterNeckController.h"
#include "run/character/CharacterView.h"
#include "run/character/Head.h"
#include "run/character/LockRotation.h"
#include "run/character/MoveForward.h"
#include "run/character/MoveLateral.h"
#include "run/character/RingNeck.h"
#include "run/character/RingNeckPoolManager.h"
#include "run/character/SmoothDamper.h"
#include "run/character/SwimmingPool.h"
#include "run/character/Zipline.h"
#include "run/fever/FeverGauge.h"
#include "run/fever/FeverMode.h"
#include "run/hud/OverHead.h"
#include "run/hud/RingCount.h"
#include "run/hud/RunnerTint.h"
#include "run/hud/SkipButton.h"
#include "run/pet/PetModel.h"
#include "run/pet/PetNeckController.h"
#include "run/pet/PetSmoothFollow.h"
#include "run/pet/PetView.h"
#include "run/skins/CharacterSkin.h"
#include "run/skins/InGameCharacterSkin.h"
#include "run/skins/PetSkin.h"
#include "run/skins/SkinAssets.h"

namespace sablewing::QXJ {

using engine::Hook;

void RegisterCharacter(engine::Registry& registry) {
    // A neck carries its head off as it is created, so whatever sits on the head is ready first.
    registry.Add<SmoothDamper>().Before<CharacterNeckController>(Hook::Create).Before<PetNeckController>(Hook::Create);
    // Head makes the name of its tweens in HandleCreate, and SetPosition uses that name as soon as
    // a neck gives the head a target.
    registry.Add<CharacterHead>().Before<CharacterNeckController>(Hook::Create);
    // Rebinds the animator while the head is still at its first place in the hierarchy.
    registry.Add<CharacterView>().Before<CharacterNeckController>(Hook::Create);
    // The same rule as for the runner's head, since both inherit HandleCreate from Head.
    registry.Add<PetHead>().Before<PetNeckController>(Hook::Create);
    registry.Add<CharacterNeckController>();
    registry.Add<InGameCharacterSkin>().After<CharacterNeckController>(Hook::Create);
    registry.Add<PetModel>().After<CharacterNeckController>(Hook::Create).After<PetSmoothFollow>(Hook::Create);

    // The pet and the camera go by where the runner has got to in this frame.
    registry.Add<PetSmoothFollow>().After<CharacterHead>(Hook::Update).After<MoveLateral>(Hook::Update);
    registry.Add<CameraManager>().After<CharacterNeckController>(Hook::Create);

    // The types from here on state no order themselves, though a rule above may name them, as that
    // of PetSmoothFollow names MoveLateral.
    registry.Add<CharacterModel>();
    registry.Add<CharacterController>();
    // Has no hook to put in order: its owner calls ManualUpdate and ManualLateUpdate.
    registry.Add<MoveForward>();
    registry.Add<MoveLateral>();
    registry.Add<LockRotation>();
    registry.Add<RingNeck>();
    registry.Add<RingNeckPoolManager>();
    registry.Add<SwimmingPool>();
    registry.Add<Zipline>();

    registry.Add<PetView>();
    registry.Add<PetNeckController>();
    registry.Add<PetNeck>();

    registry.Add<SkinAsset>();
    registry.Add<RingSkinAsset>();
    registry.Add<CharacterSkinAsset>();
    registry.Add<PetSkinAsset>();
    registry.Add<PetData>();
    registry.Add<CharacterSkinPart>();
    registry.Add<InGamePetSkin>();
    registry.Add<PetSkinMaterials>();

    registry.Add<CameraTravelling>();
    registry.Add<EnvironmentalChanger>();
    registry.Add<FogChanger>();
    registry.Add<FeverGauge>();
    registry.Add<FeverMode>();
    registry.Add<FeverModeMaterialSwaper>();
    registry.Add<RingCount>();
    registry.Add<RunnerTint>();
    registry.Add<OverHead>();
    registry.Add<RingCountNegativeFeedback>();
    registry.Add<SkipButton>();
}

}  // namespace sablewing::QXJ
