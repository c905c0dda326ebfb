#pragma once

#include "core/base/Singletons.h"
#include "core/controls/IControllable.h"
#include "engine/tween/Ease.h"

namespace engine {
class Image;
}

namespace Tarnwell::Widgets {

/// Shows a hand under the finger, for recordings. templates/widgets/following_hand is ready to use.
class FollowingHandUI final : public Core::Singletons::SceneSingleton<FollowingHandUI>, public Controls::IControllable {
public:
    static void Describe(engine::TypeInfo<FollowingHandUI>& type);

    /// Does nothing in a scene without a hand.
    static void ActiveFollowingHand(bool active);
    void AddControllable();
    void RemoveControllable();

    /// Positions are screen pixels.
    void FadeIn(const engine::Vec2& position);
    void FadeOut();
    void Move(const engine::Vec2& position);
    void Enable();
    void Disable();

    void ResetInputs() override {}
    void NotifyInputPressed(int inputId, engine::Vec2 position, float timeStamp) override;
    void NotifyInputMoved(int, engine::Vec2 position, engine::Vec2, float) override { Move(position); }
    void NotifyInputHeld(int, engine::Vec2 position, float) override { Move(position); }
    void NotifyInputReleased(int, engine::Vec2, float) override { FadeOut(); }
    void NotifyAttitudeChanged(engine::Quat, float) override {}

private:
    void Start() override;
    void Update() override;
    void HandleDestroy() override;
    void KillTweens();

    bool m_AutoActive = true;
    bool m_CanBeUsedOnUI = false;
    bool m_FreezeXPosition = false;  ///< Keeps the x at which the touch began.
    bool m_FreezeYPosition = false;
    bool m_SelfUpdate = false;          ///< Pumps the input hub, for scenes in which nothing else does.
    float m_SizeFadeInDuration = 0.2f;  ///< Seconds.
    engine::Ease m_SizeFadeInEasing = engine::Ease::OutBack;
    float m_SizeFadeOutDuration = 0.2f;
    engine::Ease m_SizeFadeOutEasing = engine::Ease::Linear;
    float m_AlphaFadeInDuration = 0.2f;
    float m_AlphaFadeOutDuration = 0.2f;
    engine::Ref<engine::SceneObject> m_HandParentTransform;
    engine::Ref<engine::Image> m_HandImage;

    float m_FixedXPosition = 0;
    float m_FixedYPosition = 0;
};

}  // namespace Tarnwell::Widgets
