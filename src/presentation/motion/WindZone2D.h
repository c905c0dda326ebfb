#pragma once

#include "engine/physics/Physics2D.h"

namespace Tarnwell::Widgets {

/// Pushes the 2D bodies that are inside the trigger of its object.
class WindZone2D final : public engine::Component {
public:
    static void Describe(engine::TypeInfo<WindZone2D>& type) {
        type.Field("m_Angle", &WindZone2D::m_Angle);
        type.Field("m_Strength", &WindZone2D::m_Strength);
    }

private:
    void HandleTriggerStay2D(engine::Collider2D& other) override {
        const auto body = other.GetComponent<engine::Rigidbody2D>();
        const float radians = m_Angle * engine::DEG_TO_RAD;
        if (body) body->AddForce(engine::Vec2(std::cos(radians), std::sin(radians)) * m_Strength);
    }

    float m_Angle = 0;  ///< Degrees counter-clockwise from +x.
    float m_Strength = 0;
};

}  // namespace Tarnwell::Widgets
