#pragma once

#include "engine/scene/Component.h"

namespace Tarnwell::JellyPhysics {

/// Presses on whichever jelly is under the mouse while the left button is held.
class JellyToucher final : public engine::Component {
public:
    void JellyRayCasting();

private:
    void Update() override;
};

namespace Demo {

/// Turns its object about the world's up axis.
class Rotator final : public engine::Component {
    static constexpr float DEGREES_A_SECOND = 50;

    void Update() override {
        Object().Rotate(engine::UP * DEGREES_A_SECOND * engine::Time::Delta(), engine::Space::World);
    }
};

}  // namespace Demo
}  // namespace Tarnwell::JellyPhysics
