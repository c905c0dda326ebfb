#include "run/elements/Ring.h"

#include "engine/math/Random.h"
#include "engine/render/Renderer.h"
#include "meta/preview/ShopCharacterSkin.h"
#include "presentation/audio/AudioManager.h"
#include "run/character/CharacterModel.h"
#include "run/character/CharacterNeckController.h"
#include "run/flow/AudioEvents.h"
#include "run/flow/Library.h"
#include "run/skins/SkinAssets.h"

namespace sablewing::QXJ {

using Tarnwell::Audio::AudioManager;

void Ring::Describe(engine::TypeInfo<Ring>& type) {
    type.Base<Collectible>();
    type.Field("m_Color", &Ring::m_Color);
    type.Field("m_RingValue", &Ring::m_RingValue);
    type.Field("m_MeshFilter", &Ring::m_MeshFilter);
}

void Ring::HandleCreate() {
    Collectible::HandleCreate();
    ShopCharacterSkin::OnRingSkinChange.Subscribe(this, &Ring::SetRingSkin);
    SetRingSkin(Library::Instance()->GetLoadedRingSkin());
}

void Ring::SetRingSkin(const RingSkinAsset& skin) {
    m_MeshFilter->SetSharedMesh(skin.m_Mesh);
}

void Ring::OnTriggerWithCharacter(CharacterModel& model, CharacterNeckController& neck) {
    if (IsMagnetized() || model.InFeverMode() || model.Color() == m_Color) {
        neck.AddRingNeck(m_RingValue, false);
        AudioManager::Play(AudioEvents::Ring_Collect, {.pitch = 0.5f});
    } else {
        neck.TryRemoveRingNeck(m_RingValue, false);
        for (AudioEvents sound : {AudioEvents::Ring_WrongColor, AudioEvents::Ring_WrongColorBreak}) {
            AudioManager::Play(sound, {.pitch = engine::Random().Range(0.95f, 1.05f)});
        }
    }
    engine::Destroy(Object());
}

}  // namespace sablewing::QXJ
