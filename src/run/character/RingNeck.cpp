/*
 * Shows, hides, colours and animates one ring of a neck. `Initialize` numbers the ring and gives
 * it the runner's colour; after that `Show`, `ChangeColor` and `TriggerMexicanWave` drive it.
 * `m_IsShown`, which starts out true, decides what these do and keeps a repeated show or hide from
 * replaying its animation. The colour lives in `m_CurrentColor`, and `SetMaterial` turns it into a
 * shared material. A flash works on a private copy until that shared material is put back.
 */
#include "run/character/RingNeck.h"

#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"
#include "presentation/tweening/DOTweener.h"
#include "run/character/CharacterModel.h"
#include "run/flow/Library.h"
#include "run/skins/SkinAssets.h"

namespace sablewing::QXJ {

using engine::ONE;
using engine::Vec3;

void RingNeck::Describe(engine::TypeInfo<RingNeck>& type) {
    type.Field("m_YoyoColor", &RingNeck::m_YoyoColor);
    type.Field("m_YoyoColorDuration", &RingNeck::m_YoyoColorDuration);
    type.Field("m_YoyoColorCurve", &RingNeck::m_YoyoColorCurve);
    type.Field("m_Optimized", &RingNeck::m_Optimized);
    type.Field("m_ObjectToActive", &RingNeck::m_ObjectToActive);
    type.Field("m_BumpAnimation", &RingNeck::m_BumpAnimation);
    type.Field("m_Renderers", &RingNeck::m_Renderers);
    type.Field("m_RingMeshFilter", &RingNeck::m_RingMeshFilter);
    type.Field("m_Ring", &RingNeck::m_Ring);
    type.Field("m_AppearAnimation", &RingNeck::m_AppearAnimation);
    type.Field("m_DisappearAnimation", &RingNeck::m_DisappearAnimation);
    type.Field("m_ShowFX", &RingNeck::m_ShowFX);
    type.Field("m_HideFX", &RingNeck::m_HideFX);
    type.Field("m_HideFXRenderer", &RingNeck::m_HideFXRenderer);
    type.Field("m_HitFX", &RingNeck::m_HitFX);
    type.Field("m_ChangeMaterialColorDuration", &RingNeck::m_ChangeMaterialColorDuration);
    type.Field("m_MexicanWaveYoyoColor", &RingNeck::m_MexicanWaveYoyoColor);
}

void RingNeck::HandleDisable() {
    // Going back to the pool ends the routine that would have done this.
    m_ShowMexicanWave = true;
}

void RingNeck::Initialize(int id) {
    m_ID = id;
    SetCurrentColor(CharacterModel::Instance()->Color());
}

void RingNeck::SetCurrentColor(GameplayColors color) {
    m_CurrentColor = color;
    SetMaterial();
}

void RingNeck::SetMaterial() {
    const auto material = Library::Instance()->GetMaterialByGameplayColor(m_CurrentColor);
    for (const auto& renderer : m_Renderers) renderer->SetSharedMaterial(material);
}

void RingNeck::ChangeColor(GameplayColors color, bool inFeverMode) {
    m_CurrentColor = color;
    // The renderers keep what they wear during fever. The noted colour shows at the next
    // `SetMaterial`, which the end of a flash also calls.
    if (inFeverMode) return;
    SetMaterial();
    if (m_Optimized || !m_IsShown) return;
    // An appearance still under way may have left the ring at part of its size, so it gets full
    // size before the bump.
    if (m_AppearAnimation->IsPlaying()) m_Ring->SetLocalScale(ONE);
    m_BumpAnimation->Play();
}

void RingNeck::SetRingSkin() {
    SetRingSkin(Library::Instance()->GetLoadedRingSkin());
}

void RingNeck::SetRingSkin(const RingSkinAsset& ringSkin) {
    m_RingMeshFilter->SetSharedMesh(ringSkin.NeckMesh());
}

void RingNeck::Show(bool show, bool instant) {
    if (show) {
        Appear(instant);
    } else {
        Disappear(instant);
    }
}

void RingNeck::Appear(bool instant) {
    if (m_IsShown) return;
    m_IsShown = true;
    m_ObjectToActive->SetActive(true);
    // The skin is put on at each change from hidden to shown, so one equipped while the ring was
    // hidden is picked up here.
    SetRingSkin();
    if (m_Optimized) return m_Ring->SetLocalScale(ONE);

    // A hide that is still playing would work against the new appearance, so it ends before any
    // scale is set.
    m_DisappearAnimation->Stop();
    if (instant) return m_AppearAnimation->Object().SetLocalScale(ONE);

    ChangeMaterialColor(true);
    m_DisappearAnimation->Object().SetLocalScale(Vec3(0));
    m_AppearAnimation->Play();
    ShowHideFX(true);
}

void RingNeck::Disappear(bool instant) {
    // Waves are cancelled even for a ring that is already hidden. One still waiting would
    // otherwise call `Appear` on arrival and bring the ring back.
    for (const auto& wave : m_MexicanWaveRoutines) StopRoutine(wave);
    m_MexicanWaveRoutines.clear();

    if (!m_IsShown) return;
    m_IsShown = false;
    m_ObjectToActive->SetActive(false);
    if (m_Optimized) return m_Ring->SetLocalScale(Vec3(0));

    m_AppearAnimation->Stop();
    ChangeMaterialColor(false);
    // The animated hide starts from full size, while an instant one goes straight to nothing and
    // skips the animation and effects.
    m_DisappearAnimation->Object().SetLocalScale(instant ? Vec3(0) : ONE);
    if (instant) return;
    m_DisappearAnimation->Play();
    ShowHideFX(false);
}

void RingNeck::ChangeMaterialColor(bool start, std::optional<engine::Color> color, std::optional<float> duration) {
    for (const auto& renderer : m_Renderers) {
        if (!start) {
            engine::tween::Kill(renderer->Object());
            continue;
        }
        // A new shared material drops this copy, and so cuts the flash short.
        const std::shared_ptr<engine::Material> own = renderer->OwnMaterial();
        // The callback shares ownership of the copy, which keeps the material alive while the
        // flash runs. The first flash to finish puts the shared material back on all renderers;
        // that suits the others too, since they started together with the same duration.
        engine::tween::Between(*this, own->GetColor(), color.value_or(m_YoyoColor),
                               duration.value_or(m_YoyoColorDuration),
                               [own](const engine::Color& flash) { own->SetColor(flash); })
            .Eased(m_YoyoColorCurve)
            .WhenCompleted([this] { SetMaterial(); });
    }
}

void RingNeck::ShowHideFX(bool show) {
    const Library& library = *Library::Instance();
    // The effects take the runner's present colour, not `m_CurrentColor`, and the library must
    // have a pair for it.
    const ColorPair shades = library.GetColorPairByGameplayColor(CharacterModel::Instance()->Color()).value();
    if (show) {
        m_ShowFX->SetStartColor(shades.Color1, shades.Color2);
        m_ShowFX->Play();
    } else {
        m_HitFX->SetStartColor(shades.Color1, shades.Color2);
        m_HideFXRenderer->m_Mesh = library.GetLoadedRingSkin().m_MeshBreak;
        m_HideFXRenderer->SetSharedMaterial(library.GetMaterialByCharacterColor());
        m_HideFX->Play();
    }
}

void RingNeck::TriggerMexicanWave(int index, bool instant) {
    // A wave that comes while the ring is still closed to waves is dropped, not queued.
    if (!m_ShowMexicanWave) return;
    StartRoutine(Co_ShowMexicanWave());

    // Each ring waits in proportion to its index, which makes the wave climb. With a step of 0.05
    // seconds, index 4 waits 0.2 seconds; an instant wave waits 0 at any index.
    const float delay = instant ? 0 : Library::Instance()->m_MexicanWaveDelay * static_cast<float>(index);
    // Finished waves are dropped here so that the list does not grow, and those still waiting stay
    // within reach of `Disappear`.
    std::erase_if(m_MexicanWaveRoutines, [](const engine::RoutineHandle& wave) { return !wave.IsRunning(); });
    m_MexicanWaveRoutines.push_back(StartRoutine(Co_MexicanWave(delay)));
}

engine::Routine RingNeck::Co_ShowMexicanWave() {
    m_ShowMexicanWave = false;
    co_await engine::Seconds(Library::Instance()->m_StartMexicanWaveDalay);
    m_ShowMexicanWave = true;
}

engine::Routine RingNeck::Co_MexicanWave(float delay) {
    co_await engine::Seconds(delay);
    // Whether the ring is hidden is checked on arrival, not when the wave was triggered, because
    // it may have been shown in the meantime.
    if (!m_IsShown) {
        Appear(false);
    } else if (!m_Optimized) {
        ChangeMaterialColor(false);
        ChangeMaterialColor(true, m_MexicanWaveYoyoColor, m_ChangeMaterialColorDuration);
    }
}

}  // namespace sablewing::QXJ
