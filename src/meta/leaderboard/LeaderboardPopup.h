#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Image;
}

namespace Tarnwell::DOTweeners {
class DOTweener;
}

namespace Tarnwell::Leaderboard {

/// Shows the list over everything else until its Next button is pressed. It is authored hidden, on an object that is
/// always active.
class LeaderboardPopup final : public engine::Component {
public:
    static void Describe(engine::TypeInfo<LeaderboardPopup>& type);

    /// With `withTransition` the player climbs, and the Next button waits for the end of that.
    void Show(bool instant, bool withTransition);
    /// For a menu's button: at once, with a click and without a climb.
    void Open();
    void Next();
    /// Puts back the look that the tweeners start from.
    void Hide();

private:
    void HandleCreate() override;
    engine::Routine CO_Show(bool instant, bool withTransition);

    engine::Ref<engine::SceneObject> m_Container;
    engine::Ref<engine::SceneObject> m_Leaderboard;
    engine::Ref<engine::SceneObject> m_NextButton;
    engine::Ref<engine::Image> m_Background;
    std::vector<engine::Ref<DOTweeners::DOTweener>> m_DOTweeners;  ///< Bring in the panel and the background.
    engine::Ref<DOTweeners::DOTweener> m_NextButtonDoTweener;
    float m_Delay = 0;       ///< Seconds before it appears.
    float m_DelayClimb = 1;  ///< Seconds from then to the climb.
};

}  // namespace Tarnwell::Leaderboard
