#pragma once

#include "engine/scene/Component.h"

namespace sablewing::QXJ {

/// Moves the fog nearer or farther.
class FogChanger final : public engine::Component {
public:
    static constexpr float FOG_TRANSITION_DURATION = 1;  ///< Seconds.

    void SetFogValue(float startDistance, float endDistance);
};

}  // namespace sablewing::QXJ
