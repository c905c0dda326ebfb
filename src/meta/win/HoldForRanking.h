#pragma once

#include "engine/scene/Component.h"

namespace engine {
class CanvasGroup;
}
namespace Tarnwell::DOTweeners {
class DOTweener;
}

namespace sablewing::QXJ {

/// Keeps the payout out of sight, and its needle still, while the ranking is up: the ranking would come down over a
/// needle that the player is timing.
class HoldForRanking final : public engine::Component {
public:
    static void Describe(engine::TypeInfo<HoldForRanking>& type);

    engine::Ref<engine::SceneObject> m_Ranking;  ///< Active from the win until the ranking is closed; may be none.
    engine::Ref<engine::CanvasGroup> m_Group;
    engine::Ref<Tarnwell::DOTweeners::DOTweener> m_Needle;
    float m_FadeDuration = 0.2f;  ///< Seconds, once the ranking is gone.

private:
    void HandleEnable() override;
    void Update() override;

    bool m_IsHeld = false;
};

}  // namespace sablewing::QXJ
