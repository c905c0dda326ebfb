/*
 * Makes the finish's components and the monument asset known to the engine, and fixes the order of
 * those whose LateUpdate reads what another has just moved. The camera comes first, then WinView,
 * SizeUIManager and SpeechBubble in a chain, with GiveWay behind both that chain and
 * ShrinkNearCamera.
 */
#include "run/finish/RegisterFinish.h"

#include "engine/content/Registry.h"
#include "run/camera/CameraManager.h"
#include "run/finish/DoorRequirement.h"
#include "run/finish/EndLevelSpeed.h"
#include "run/finish/FinishDoor.h"
#include "run/finish/FinishDoorUI.h"
#include "run/finish/FinishLineBehaviour.h"
#include "run/finish/FinishLineController.h"
#include "run/finish/Objective.h"
#include "run/finish/ReadableRunner.h"
#include "run/finish/ShrinkNearCamera.h"
#include "run/finish/SizeComparer.h"
#include "run/finish/SizeObjectiveAsset.h"
#include "run/finish/SizeUI.h"
#include "run/finish/SizeUIManager.h"
#include "run/finish/SpeechBubble.h"
#include "run/finish/WinView.h"
#include "run/hud/GiveWay.h"
#include "run/hud/MoveAtFinishLine.h"

namespace sablewing::QXJ {

void RegisterFinish(engine::Registry& registry) {
    // Labels follow the camera's pose of this frame, not of the last.
    registry.Add<WinView>().After<CameraManager>(engine::Hook::LateUpdate);
    registry.Add<SizeUIManager>().After<WinView>(engine::Hook::LateUpdate);
    registry.Add<SpeechBubble>().After<SizeUIManager>(engine::Hook::LateUpdate);
    registry.Add<ShrinkNearCamera>().After<CameraManager>(engine::Hook::LateUpdate);
    // It measures the runner through the camera, so it needs the final pose; waiting for WinView
    // also means waiting for CameraManager.
    registry.Add<ReadableRunner>().After<WinView>(engine::Hook::LateUpdate);
    // Once every label and the camera stand where they are drawn.
    registry.Add<GiveWay>()
        .After<SpeechBubble>(engine::Hook::LateUpdate)
        .After<ShrinkNearCamera>(engine::Hook::LateUpdate);
    registry.Add<KeepClear>();
    registry.Add<MoveAtFinishLine>();
    // The only entry here tied to a folder; SizeComparer's row is made of these assets.
    registry.Add<SizeObjectiveAsset>().InFolder("assets/monuments");
    registry.Add<FinishLineBehaviour>();
    registry.Add<FinishLineController>();
    registry.Add<FinishDoor>();
    registry.Add<DoorRequirement>();
    registry.Add<FinishDoorUI>();
    registry.Add<SizeComparer>();
    // Only the two concrete kinds are registered. Their shared base brings in its fields through
    // type.Base in each Describe.
    registry.Add<SizeObjective>();
    registry.Add<BonusObjective>();
    registry.Add<EndLevelSpeed>();
    registry.Add<FastForwardUI>();
    registry.Add<SizeObjectiveUI>();
    registry.Add<SizeCharacterUI>();
    registry.Add<CharacterFakeUI>();
    registry.Add<FloorFakeUI>();
}

}  // namespace sablewing::QXJ
