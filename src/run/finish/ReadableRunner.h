#pragma once

#include "engine/scene/Component.h"

namespace sablewing::QXJ {

/// From the landing of the finish's rings until the next menu, widens the neck and the head as the camera backs away
/// from a tall runner, so that the neck keeps a width that reads and the face shows at the payoff. The runner's height,
/// which the monuments are measured against, stays as it is: the head grows down into the neck.
class ReadableRunner final : public engine::Component {
public:
    static void Describe(engine::TypeInfo<ReadableRunner>& type);

    float m_NeckWidth = 0.05f;   ///< The least width of the neck on the screen, in shares of the screen's width.
    float m_RingWidth = 0.68f;   ///< Of a ring, in metres.
    float m_HeadRadius = 0.42f;  ///< How far the head reaches above its middle, in metres.
    float m_HeadGrowth = 1.3f;   ///< The head widens this much faster than the neck, so that the face stands out.
    float m_MostWidening = 16;
    float m_Speed = 6;  ///< The share of the way to the widening that it covers in a second.

private:
    void HandleCreate() override;
    void LateUpdate() override;
    void Widen(float widening) const;

    bool m_IsOn = false;
    float m_Widening = 1;
};

}  // namespace sablewing::QXJ
