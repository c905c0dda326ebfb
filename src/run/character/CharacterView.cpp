/*
 * Passes the runner's state on to what shows it: animator parameters, the material shared by the
 * body renderers and the colour-change particles. The speed, jump and fly setters write values
 * that hold until the next call, while win, fall and lose fire triggers. SetMaterial swaps the
 * material and, unless it is an initialization, calls PlayOnChangeMaterialFx and restarts the
 * effect of the given colour. That burst takes its colour from CharacterModel rather than from the
 * argument, so the two match only if the model already holds the new colour.
 */
#include "run/character/CharacterView.h"

#include "engine/animation/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "run/character/CharacterModel.h"
#include "run/flow/Library.h"

namespace sablewing::QXJ {

void CharacterView::Describe(engine::TypeInfo<CharacterView>& type) {
    type.Field("m_Animator", &CharacterView::m_Animator);
    type.Field("m_Renderers", &CharacterView::m_Renderers);
    type.Field("m_OrangeFXChangeColor", &CharacterView::m_OrangeFXChangeColor);
    type.Field("m_GreenFXChangeColor", &CharacterView::m_GreenFXChangeColor);
    type.Field("m_BlueFXChangeColor", &CharacterView::m_BlueFXChangeColor);
    type.Field("m_MainOnChangeColorFx", &CharacterView::m_MainOnChangeColorFx);
    type.Field("m_SubOnChangeColorFx", &CharacterView::m_SubOnChangeColorFx);
}

void CharacterView::HandleCreate() {
    // The animator has to find the face now: the neck is about to carry the head off to its top ring.
    m_Animator->Rebind();
}

void CharacterView::SetSpeedAnimation(float speed) {
    m_Animator->SetFloat(ANIMATOR_SPEED_ID, speed);
}

void CharacterView::SetJumpAnimation(bool jump) {
    m_Animator->SetBool(ANIMATOR_JUMP_ID, jump);
}

void CharacterView::SetFlyingAnimation(bool fly) {
    m_Animator->SetBool(ANIMATOR_FLY_ID, fly);
}

void CharacterView::SetWinAnimation() {
    m_Animator->SetTrigger(ANIMATOR_WIN_ID);
}

void CharacterView::SetFallAnimation() {
    m_Animator->SetTrigger(ANIMATOR_FALL_ID);
}

void CharacterView::SetLoseAnimation() {
    m_Animator->SetTrigger(ANIMATOR_LOSE_ID);
}

void CharacterView::SetMaterial(GameplayColors color, const std::shared_ptr<engine::Material>& material,
                                bool initialization) {
    for (const auto& renderer : m_Renderers) renderer->SetSharedMaterial(material);
    if (initialization) return;

    PlayOnChangeMaterialFx();
    // The order of the array must follow IndexOf; an index past the third makes at() throw instead
    // of reading beyond the array.
    const auto effect = std::array{m_OrangeFXChangeColor, m_GreenFXChangeColor, m_BlueFXChangeColor}.at(IndexOf(color));
    effect->Stop();
    effect->Play();
}

void CharacterView::PlayOnChangeMaterialFx() {
    const Library& library = *Library::Instance();
    const GameplayColors color = CharacterModel::Instance()->Color();
    // A colour for which the library has no pair makes value() throw, before either particle
    // system has been touched.
    const ColorPair shades = library.GetColorPairByGameplayColor(color).value();
    m_MainOnChangeColorFx->SetStartColor(library.GetMainColorByGameplayColor(color));
    m_SubOnChangeColorFx->SetStartColor(shades.Color1, shades.Color2);
    m_MainOnChangeColorFx->Play();
}

}  // namespace sablewing::QXJ
