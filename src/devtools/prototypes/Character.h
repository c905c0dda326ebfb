#pragma once

#include <vector>

#include "engine/scene/Component.h"

/// The first sketch of the runner, steered by the arrow keys: `gallery keyboard-runner`. It moves the main camera too.
class Character final : public engine::Component {
public:
    static void Describe(engine::TypeInfo<Character>& type);

private:
    void Update() override;
    void SwayNeck();

    float m_TranslationSpeed = 2;  ///< Sideways, in units a second.
    float m_ForwardSpeed = 4;
    float m_DampingFactor = 5;  ///< Seconds that a neck part takes to catch up with the one below.
    std::vector<engine::Ref<engine::SceneObject>> m_NeckParts;  ///< From the bottom up; not children of the runner.
    engine::Vec3 m_LookAtOffset;
    engine::Vec3 m_CameraOffset;
    float m_XVelocity = 0;  ///< One for the whole neck, handed from part to part.
};
