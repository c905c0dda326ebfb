#pragma once

#include "engine/scene/Component.h"

namespace engine {
class CanvasGroup;
}

namespace sablewing::QXJ {

/// Keeps the payout out of sight while the ranking is up: the ranking would come down over a needle that the player is
/// timing. The needle swings on unseen, as it does under any other panel.
class HoldForRanking final : public engine::Component {
public:
    static void Describe(engine::TypeInfo<HoldForRanking>& type);

    engine::Ref<engine::SceneObject> m_Ranking;  ///< Active from the win until the ranking is closed; may be none.
    engine::Ref<engine::CanvasGroup> m_Group;
    float m_FadeDuration = 0.2f;  ///< Seconds, once the ranking is gone.

private:
    void HandleEnable() override;
    void Update() override;

    bool m_IsHeld = false;
};

}  // namespace sablewing::QXJ
