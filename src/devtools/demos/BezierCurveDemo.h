#pragma once

#include "engine/scene/Component.h"

namespace Tarnwell::Bezier::Demo {

/// Strings evenly spaced beads along the path on its object: `gallery bezier`.
class BezierCurveDemo final : public engine::Component {
public:
    static void Describe(engine::TypeInfo<BezierCurveDemo>& type);

private:
    void Start() override;

    float m_Spacing = 0.1f;  ///< A bead is half as wide.
    float m_Resolution = 10;
};

}  // namespace Tarnwell::Bezier::Demo
