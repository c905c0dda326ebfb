#pragma once

#include "engine/scene/Component.h"

namespace sablewing::QXJ {

/// Keeps its object over the runner's head as the run camera shows it, so that what floats from its children starts
/// beside the runner whatever the length of the neck. It stays inside a band of the screen, and far enough from its
/// sides for what floats to stay whole; from the finish line on, where the camera swings away, it goes back to its own
/// place.
///
///     OverHead: {m_Band: [0.2, 0.5], m_Reach: 200}
class OverHead final : public engine::Component {
public:
    static void Describe(engine::TypeInfo<OverHead>& type);

    engine::Vec2 m_Band{0.2f, 0.75f};  ///< The lowest and highest that it goes, in shares of the screen's height.
    float m_Reach = 0;                 ///< Canvas units to either side that its texts take up.

private:
    void HandleCreate() override;
    void HandleEnable() override;
    void HandleDisable() override;
    void LateUpdate() override;

    void StopFollowing();

    engine::Vec3 m_Place;  ///< Its own local position.
    bool m_IsFollowing = false;
};

}  // namespace sablewing::QXJ
