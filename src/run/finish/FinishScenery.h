#pragma once

#include <optional>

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

/// Moves the fog back as the end camera backs away from the track, so that the tallest monument is as clear as the
/// first. The fog is put back with the level.
class FinishFog final : public engine::Component {
private:
    void HandleCreate() override;
    void HandleDestroy() override;
    void LateUpdate() override;

    std::optional<engine::Vec2> m_RunFog;  ///< Start and end, from the moment the camera leaves the runner's back.
};

}  // namespace sablewing::QXJ
