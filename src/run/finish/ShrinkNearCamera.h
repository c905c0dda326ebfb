#pragma once

#include "engine/scene/Component.h"

namespace sablewing::QXJ {

/// Shrinks its object away just before the camera comes through it. A camera that passes over it leaves it whole.
class ShrinkNearCamera final : public engine::Component {
public:
    static void Describe(engine::TypeInfo<ShrinkNearCamera>& type);

    /// Shrinks it away, too, before `runner` comes under it, and keeps it gone behind: a board that a head passes
    /// under stands between the camera and the neck from then on, across the neck, with the head above it.
    void MakeWayFor(engine::Ref<engine::SceneObject> runner) { m_Runner = runner; }

    float m_WholeDistance = 7;  ///< Along the track: from here on it shrinks,
    float m_GoneDistance = 3;   ///< and here it is gone.
    float m_Reach = 0;          ///< How far the object stands up over its origin.
    float m_WholeAhead = 2.5f;  ///< How far ahead of a runner that it makes way for it starts to shrink,
    float m_GoneAhead = 0.4f;   ///< and where it is gone, before the front of the head is under it.

private:
    void LateUpdate() override;

    engine::Ref<engine::SceneObject> m_Runner;
};

}  // namespace sablewing::QXJ
