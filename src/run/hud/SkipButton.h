#pragma once

#include "engine/scene/Component.h"

namespace Tarnwell::DOTweeners {
class DOTweener;
}

namespace Tarnwell::Widgets {
class RewardedAdButton;
}

namespace sablewing::QXJ {

/// Shows whether the video that skips a level is ready, or still loading.
class SkipButton final : public engine::Component {
public:
    static void Describe(engine::TypeInfo<SkipButton>& type);

    void ChangeButtonAspect(bool isAvailable) { ActiveClaimAdsButton(isAvailable); }
    void ActiveClaimAdsButton(bool active);

    engine::Ref<engine::SceneObject> m_ClaimAds;    ///< Shown while a video is ready,
    engine::Ref<engine::SceneObject> m_NoClaimAds;  ///< and while none is.
    engine::Ref<Tarnwell::Widgets::RewardedAdButton> m_RewardedAdButton;
    engine::Ref<Tarnwell::DOTweeners::DOTweener> m_Loading;

private:
    void HandleCreate() override;
};

}  // namespace sablewing::QXJ
