/*
 * Runs the overlay from three events and a late update. Monuments register labels with their
 * anchors; the rings added at the finish line switch the overlay on, and from then on each late
 * update projects the anchors and the runner to the screen. The camera's framed height decides
 * when the bars fade in. A state change that lands in the main menu destroys the labels and resets
 * the bubble and the bars, so that the next level starts afresh.
 */
#include "run/finish/SizeUIManager.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "run/camera/CameraManager.h"
#include "run/character/CharacterModel.h"
#include "run/finish/Objective.h"
#include "run/finish/SizeObjectiveAsset.h"
#include "run/finish/SizeUI.h"
#include "run/flow/GameManager.h"
#include "run/flow/Library.h"
#include "run/hud/GiveWay.h"

namespace sablewing::QXJ {

using engine::SceneObject;
using engine::Vec3;

namespace {

Vec3 ScreenPoint(const Vec3& world) {
    return {engine::Vec2(CameraManager::Instance()->Camera().WorldToScreenPoint(world)), 0};
}

void SetScreenPosition(const Vec3& world, SceneObject& screenObject) {
    screenObject.SetPosition(ScreenPoint(world));
}

/// Moves a label in the overlay back inside the screen, so that it reads whole when what it follows runs off the top
/// or out at a side.
void KeepInside(const SizeUI& ui) {
    // Needs the label at its new place already, since the rectangle is measured from where it now
    // stands.
    const auto box = ScreenRectOf(*ui.m_HeightText);
    if (!box) return;
    const engine::Vec2 screen(engine::Screen::Width(), engine::Screen::Height());
    // At most one term counts per axis when the label fits the screen. On a screen 1000 wide, a
    // box from -30 to 170 moves by +30, and one from 900 to 1040 by -40.
    const engine::Vec2 shift = glm::max(-box->min, engine::Vec2(0)) - glm::max(box->Max() - screen, engine::Vec2(0));
    ui.Object().SetPosition(ui.Object().Position() + Vec3(shift, 0));
}

}  // namespace

void SizeUIManager::Describe(engine::TypeInfo<SizeUIManager>& type) {
    type.Field("m_MainCanvas", &SizeUIManager::m_MainCanvas);
    type.Field("m_Canvas", &SizeUIManager::m_Canvas);
    type.Field("m_SizeObjectiveUITemplate", &SizeUIManager::m_SizeObjectiveUITemplate);
    type.Field("m_SizeCharacterUI", &SizeUIManager::m_SizeCharacterUI);
    type.Field("m_CharacterFakeUI", &SizeUIManager::m_CharacterFakeUI);
    type.Field("m_ShowCharacterFakeUICameraHeight", &SizeUIManager::m_ShowCharacterFakeUICameraHeight);
    type.Field("m_FloorFakeUI", &SizeUIManager::m_FloorFakeUI);
    type.Field("m_ShowFloorFakeUICameraHeight", &SizeUIManager::m_ShowFloorFakeUICameraHeight);
    type.Field("m_BubbleCharacterInDanger", &SizeUIManager::m_BubbleCharacterInDanger);
}

void SizeUIManager::HandleCreate() {
    StateManager::Instance()->UpdateStateChange.Subscribe(this, &SizeUIManager::StateManager_UpdateStateChange);
    CharacterModel::OnFinishLineRingsAdded.Subscribe(this, &SizeUIManager::CharacterModel_OnFinishLineRingsAdded);
    CameraManager::OnChangeCameraHeight.Subscribe(this, &SizeUIManager::CameraManager_OnChangeCameraHeight);
    Active(false);
}

void SizeUIManager::Active(bool active) {
    // The flag stops the late update and the canvas hides the picture; they change together so
    // that nothing is projected for a hidden overlay.
    m_NeedUpdate = active;
    m_Canvas->SetEnabled(active);
}

SizeObjectiveUI& SizeUIManager::AddObjectiveUI(const Objective& objective, SceneObject& anchor) {
    SizeObjectiveUI& label = engine::Instantiate(*m_SizeObjectiveUITemplate, {.parent = Object()});
    label.Initialise(objective.SizeObjectiveAsset().RealHeightByScaleAndPositionYOffsetByScale());
    m_ObjectiveUITransormDictionary.push_back({label, anchor});
    return label;
}

void SizeUIManager::SetBubbleCharacterInDanger(SceneObject& anchor) {
    // The flag, not the anchor, tells whether a level has had its bubble: it stays set after
    // HideBubble, so a later anchor cannot bring the bubble back before the main menu.
    if (std::exchange(m_CharacterInDangerInitialized, true)) return;
    m_CharacterInDanger = anchor;
    // Placed at once, because the bubble is otherwise moved only by FollowCharacter, which waits
    // for the overlay to be active and a runner to exist.
    SetScreenPosition(anchor.Position(), *m_BubbleCharacterInDanger);
    m_BubbleCharacterInDanger->SetActive(true);
}

void SizeUIManager::HideBubble(const SceneObject& anchor) {
    if (m_CharacterInDanger.Get() == &anchor) m_BubbleCharacterInDanger->SetActive(false);
}

void SizeUIManager::StateManager_UpdateStateChange() {
    if (!GameManager::Instance()->IsInMainMenu()) return;
    // The list holds references to the labels, so their objects are destroyed before it is
    // cleared.
    for (const auto& entry : m_ObjectiveUITransormDictionary) engine::Destroy(entry.label->Object());
    m_ObjectiveUITransormDictionary.clear();
    Active(false);
    // Hidden without a fade. This also turns the bars' flags to false, without which the next call
    // to show them would be ignored.
    m_CharacterFakeUI->ShowFakeSizeUI(false, true);
    m_FloorFakeUI->ShowFakeSizeUI(false, true);
    m_BubbleCharacterInDanger->SetActive(false);
    m_CharacterInDanger = nullptr;
    m_CharacterInDangerInitialized = false;
}

void SizeUIManager::CharacterModel_OnFinishLineRingsAdded(float height) {
    m_SizeCharacterUI->SetHeight(height);
    Active(true);
    // Colours are taken afresh at each finish, with zero alpha, so the bars stay unseen until the
    // camera height calls for them.
    m_CharacterFakeUI->Initialization();
    m_FloorFakeUI->Initialization();
    // Drawn over the labels of the monuments.
    m_SizeCharacterUI->Object().SetAsLastSibling();
}

void SizeUIManager::CameraManager_OnChangeCameraHeight(float height) {
    // There is no branch that hides: a bar stays once the threshold is met, even if the framed
    // height falls again. With a threshold of 180, a height of 180 already shows it.
    if (height >= m_ShowCharacterFakeUICameraHeight) m_CharacterFakeUI->ShowFakeSizeUI(true, false);
    if (height >= m_ShowFloorFakeUICameraHeight) m_FloorFakeUI->ShowFakeSizeUI(true, false);
}

void SizeUIManager::LateUpdate() {
    if (!m_NeedUpdate) return;
    for (const auto& [label, anchor] : m_ObjectiveUITransormDictionary)
        SetScreenPosition(anchor->Position(), label->Object());
    if (const auto character = CharacterModel::Instance()) FollowCharacter(character->Object().Position());
}

void SizeUIManager::FollowCharacter(const Vec3& feet) {
    const Vec3 bottom = ScreenPoint(feet);
    const Vec3 top = ScreenPoint(feet + engine::UP * Library::GetPlayerHeight());
    m_SizeCharacterUI->Object().SetPosition(top);
    KeepInside(*m_SizeCharacterUI);
    // The bubble follows its anchor even while it is inactive.
    if (m_CharacterInDanger) SetScreenPosition(m_CharacterInDanger->Position(), *m_BubbleCharacterInDanger);

    // Screen points are in pixels but bar lengths in canvas units. With feet at 200, head at 500
    // and a factor of 2, the runner's bar is 150 units long.
    const float scale = m_MainCanvas->ScaleFactor();
    m_CharacterFakeUI->SetPosition(bottom);
    m_CharacterFakeUI->SetSizeDelta(std::abs(top.y - bottom.y) / scale);
    // Twice the screen's width, so that it reaches both edges from wherever the runner stands.
    m_FloorFakeUI->SetPosition(bottom);
    m_FloorFakeUI->SetSizeDelta(2 * engine::Screen::Width() / scale);
}

}  // namespace sablewing::QXJ
