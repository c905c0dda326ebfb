#pragma once

#include "engine/scene/Component.h"

namespace sablewing::QXJ {

/// Shrinks its object away just before the camera comes through it.
class ShrinkNearCamera final : public engine::Component {
public:
    static void Describe(engine::TypeInfo<ShrinkNearCamera>& type);

    float m_WholeDistance = 7;  ///< Along the track: from here on it shrinks,
    float m_GoneDistance = 3;   ///< and here it is gone.

private:
    void LateUpdate() override;
};

}  // namespace sablewing::QXJ
