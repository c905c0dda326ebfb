/*
 * Turns pointer input into a hand image that pops in, follows and fades away. Once AddControllable
 * has put the object on the control hub, a press runs FadeIn and Move, moves and holds run Move,
 * and a release runs FadeOut. The image's alpha and its object's scale are animated by separate
 * tweens, while Move places the parent object, so following and fading do not disturb one another.
 * The hiding that ends a fade is a delayed call, which the next press has to cancel.
 */
#include "presentation/widgets/FollowingHandUI.h"

#include "core/controls/ControlManager.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"

namespace Tarnwell::Widgets {

namespace tween = engine::tween;
using Controls::ControlManager;
using engine::Vec2;

void FollowingHandUI::Describe(engine::TypeInfo<FollowingHandUI>& type) {
    type.Field("m_AutoActive", &FollowingHandUI::m_AutoActive);
    type.Field("m_CanBeUsedOnUI", &FollowingHandUI::m_CanBeUsedOnUI);
    type.Field("m_FreezeXPosition", &FollowingHandUI::m_FreezeXPosition);
    type.Field("m_FreezeYPosition", &FollowingHandUI::m_FreezeYPosition);
    type.Field("m_SelfUpdate", &FollowingHandUI::m_SelfUpdate);
    type.Field("m_SizeFadeInDuration", &FollowingHandUI::m_SizeFadeInDuration);
    type.Field("m_SizeFadeInEasing", &FollowingHandUI::m_SizeFadeInEasing);
    type.Field("m_SizeFadeOutDuration", &FollowingHandUI::m_SizeFadeOutDuration);
    type.Field("m_SizeFadeOutEasing", &FollowingHandUI::m_SizeFadeOutEasing);
    type.Field("m_AlphaFadeInDuration", &FollowingHandUI::m_AlphaFadeInDuration);
    type.Field("m_AlphaFadeOutDuration", &FollowingHandUI::m_AlphaFadeOutDuration);
    type.Field("m_HandParentTransform", &FollowingHandUI::m_HandParentTransform);
    type.Field("m_HandImage", &FollowingHandUI::m_HandImage);
}

void FollowingHandUI::ActiveFollowingHand(bool active) {
    const auto hand = Instance();
    if (!hand) return;
    if (active) {
        hand->AddControllable();
    } else {
        hand->RemoveControllable();
    }
}

void FollowingHandUI::AddControllable() {
    ControlManager::Instance().AddControllable(*this);
}

void FollowingHandUI::RemoveControllable() {
    ControlManager::Instance().RemoveControllable(*this);
}

void FollowingHandUI::Start() {
    if (m_AutoActive) AddControllable();
}

void FollowingHandUI::Update() {
    if (m_SelfUpdate) ControlManager::Instance().ManualUpdate();
}

// The hand may be off the hub by now, through ActiveFollowingHand(false), or may not have been
// added at all with m_AutoActive off, so it asks before removing.
void FollowingHandUI::HandleDestroy() {
    if (ControlManager::Instance().IsRegistered(*this)) RemoveControllable();
}

void FollowingHandUI::NotifyInputPressed(int, Vec2 position, float) {
    if (!m_CanBeUsedOnUI && ControlManager::IsPointerOverUIObject(position)) return;
    // FadeIn has to come first, since it stores the frozen coordinates that Move reads. With
    // m_FreezeXPosition on, a press at (300, 500) dragged to (420, 650) shows the hand at (300,
    // 650).
    FadeIn(position);
    Move(position);
}

void FollowingHandUI::Move(const Vec2& position) {
    m_HandParentTransform->SetPosition(
        {m_FreezeXPosition ? m_FixedXPosition : position.x, m_FreezeYPosition ? m_FixedYPosition : position.y, 0});
}

void FollowingHandUI::FadeIn(const Vec2& position) {
    KillTweens();
    // A release less than a fade ago still has its Disable pending. With the default 0.2 seconds,
    // a press 0.1 seconds after the release would lose its hand 0.1 seconds later.
    CancelAllInvokes();
    Enable();
    if (m_FreezeXPosition) m_FixedXPosition = position.x;
    if (m_FreezeYPosition) m_FixedYPosition = position.y;

    m_HandImage->Object().SetLocalScale({});
    m_HandImage->SetAlpha(0);
    tween::Scale(m_HandImage->Object(), 1.0f, m_SizeFadeInDuration).Eased(m_SizeFadeInEasing);
    tween::Fade(*m_HandImage, 1, m_AlphaFadeInDuration);
}

void FollowingHandUI::FadeOut() {
    KillTweens();
    tween::Scale(m_HandImage->Object(), 0.0f, m_SizeFadeOutDuration).Eased(m_SizeFadeOutEasing);
    tween::Fade(*m_HandImage, 0, m_AlphaFadeOutDuration);
    // Waits for the longer of the two fades, so that neither is cut off: 0.2 seconds for size and
    // 0.5 for alpha hide the image after 0.5.
    Invoke("Disable", std::max(m_AlphaFadeOutDuration, m_SizeFadeOutDuration), [this] { Disable(); });
}

void FollowingHandUI::KillTweens() {
    // The alpha tween runs on the image and the scale tween on its object, so both targets must be
    // killed, or an old fade would work against the new one.
    tween::Kill(m_HandImage);
    tween::Kill(m_HandImage->Object());
}

void FollowingHandUI::Enable() {
    m_HandImage->SetEnabled(true);
}

void FollowingHandUI::Disable() {
    m_HandImage->SetEnabled(false);
}

}  // namespace Tarnwell::Widgets
