#pragma once

#include "engine/scene/Component.h"

namespace sablewing::QXJ {

/// Shrinks its object away just before the camera comes through it. A camera that passes over it leaves it whole.
class ShrinkNearCamera final : public engine::Component {
public:
    static void Describe(engine::TypeInfo<ShrinkNearCamera>& type);

    float m_WholeDistance = 7;  ///< Along the track: from here on it shrinks,
    float m_GoneDistance = 3;   ///< and here it is gone.
    float m_Reach = 0;          ///< How far the object stands up over its origin.

private:
    void LateUpdate() override;
};

}  // namespace sablewing::QXJ
