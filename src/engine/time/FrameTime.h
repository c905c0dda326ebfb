#pragma once

namespace engine {

/// The state behind `Time`. Sums are doubles, so that short waits stay exact after hours of play.
struct FrameTime {
    double now = 0;
    double real = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    int frameCount = 0;
};

}  // namespace engine
