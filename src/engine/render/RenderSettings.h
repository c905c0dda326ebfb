#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Fog and light, for all cameras.
struct RenderSettings {
    static RenderSettings& Current();

    bool fog = false;
    Color fogColor = Color::FromHex(0xCFE6FF);  ///< Also the sky's colour at the horizon, with or without fog.
    float fogStart = 30;                        ///< Distance in front of the camera.
    float fogEnd = 120;                         ///< Whatever is further is not drawn under a sky.

    Vec3 sunDirection{0.42f, 0.76f, -0.5f};  ///< Towards the sun.
    /// The sun and the light from above add up to white, so that a level surface shows its own colour.
    Color sunColor{0.24f, 0.23f, 0.16f};
    Color ambientAbove{0.76f, 0.77f, 0.84f};
    Color ambientBelow{0.56f, 0.54f, 0.68f};
};

/// Makes its fields the current render settings when it is enabled:
/// `Atmosphere: {fog: true, fogColor: "#CFE6FF", fogStart: 30, fogEnd: 120}`.
class Atmosphere final : public Component, public RenderSettings {
public:
    static void Describe(TypeInfo<Atmosphere>& type);

private:
    void HandleEnable() override;
};

}  // namespace engine
