#pragma once

#include <string>

#include "engine/ui/controls/Button.h"
#include "services/ads/AdType.h"

namespace Tarnwell::Widgets {

/// A yes or a no, for code to subscribe to and for content to bind calls to. Those run first:
///
///     OnRewardedAdStatusChanged:
///       ifTrue: [{target: ./Spinner, call: SetActive, with: false}]
///       ifFalse: [{target: ./Spinner, call: SetActive, with: true}]
class RewardedAdEvent : public engine::Event<bool> {
public:
    static void Describe(engine::TypeInfo<RewardedAdEvent>& type);

    void Raise(bool answer) const;

private:
    engine::Action m_IfTrue;
    engine::Action m_IfFalse;
};

/// A button that offers a reward for a video. It can be pressed only while one is ready.
///
///     base: templates/ui/button_video
///     remove: [Button]
///     RewardedAdButton: {m_PlacementName: shop_coins}
class RewardedAdButton final : public engine::Button {
public:
    static void Describe(engine::TypeInfo<RewardedAdButton>& type);

    void SetPlacementName(std::string placementName) { m_PlacementName = std::move(placementName); }

    /// With whether a video is ready: before the first frame, and shortly after each load and each show.
    RewardedAdEvent OnRewardedAdStatusChanged;
    /// Once for each video that this button started, with whether the reward was earned.
    RewardedAdEvent OnRewardedAdCompleted;

    std::string m_PlacementName;
    bool m_IncludedInPlaytests = false;  ///< A playtest build, which has no ads, then pays at once.

private:
    void Start() override;
    void FollowAdStatus(MobileToolkit::Ads::AdType adType, MobileToolkit::Ads::AdStatus adStatus);
    void SetReady(bool ready);
    void _OnButtonClicked();
    void BaseRewardedAd_onAfterClose(bool success);
    void StopAwaitingClose();

    bool m_IsAwaitingClose = false;
};

}  // namespace Tarnwell::Widgets
