#pragma once

#include <memory>

#include "engine/base/Enum.h"
#include "engine/math/Curve.h"

namespace engine {

// clang-format off
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
    InExpo, OutExpo, InOutExpo, InCirc, OutCirc, InOutCirc, InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack, InBounce, OutBounce, InOutBounce,
};
ENGINE_ENUM(Ease,
    Linear,
    InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
    InExpo, OutExpo, InOutExpo, InCirc, OutCirc, InOutCirc, InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack, InBounce, OutBounce, InOutBounce)
// clang-format on

/// Maps the share of a tween's time that has passed to the share of its way. The result may leave [0, 1].
class Easing {
public:
    Easing(Ease ease = Ease::OutQuad) : m_Ease(ease) {}
    /// An elastic ease. Amplitudes below 1 count as 1; the period is a share of the tween's duration.
    Easing(Ease ease, float amplitude, float period) : m_Ease(ease), m_Amplitude(amplitude), m_Period(period) {}
    /// The curve is stretched so that its last key falls on the end of the tween.
    Easing(const Curve& curve) : m_Curve(std::make_shared<const Curve>(curve)) {}

    float operator()(float time) const;

private:
    Ease m_Ease = Ease::Linear;
    float m_Amplitude = 1;
    float m_Period = 0.3f;
    std::shared_ptr<const Curve> m_Curve;
};

}  // namespace engine
