#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "platform/openal/OpenAlDevice.h"
#include "support/TestApp.h"

namespace support {

/// Stereo sound, with what a test wants to know of it.
struct Recording {
    std::vector<engine::Vec2> frames;

    float Peak() const {
        float peak = 0;
        for (const engine::Vec2& frame : frames) peak = std::max({peak, std::abs(frame.x), std::abs(frame.y)});
        return peak;
    }

    /// The root mean square of each side.
    engine::Vec2 Levels() const {
        engine::Vec2 energy;
        for (const engine::Vec2& frame : frames) energy += frame * frame;
        return glm::sqrt(energy / static_cast<float>(frames.size()));
    }
    float Level() const { return glm::length(Levels()); }

    /// In Hz, for a plain tone.
    float Frequency() const {
        int rises = 0;
        for (std::size_t i = 1; i < frames.size(); ++i) rises += frames[i - 1].x < 0 && frames[i].x >= 0;
        return static_cast<float>(rises) * platform::LoopbackAudioDevice::SAMPLE_RATE /
               static_cast<float>(frames.size());
    }
};

/// A test application whose sound is mixed into memory, in step with its frames.
class Ears {
public:
    Ears(void (*registerTypes)(engine::Registry&), platform::HeadlessOptions options = {})
        : app(registerTypes, WithDevice(std::move(options))) {}

    Recording Listen(float seconds) {
        constexpr float FRAME_TIME = 1.0f / 60;
        Recording heard;
        for (int i = 0; i < engine::RoundToInt(seconds / FRAME_TIME); ++i) {
            app.Step();
            const auto frames = device->Mix(FRAME_TIME);
            heard.frames.insert(heard.frames.end(), frames.begin(), frames.end());
        }
        return heard;
    }

    /// Once a change has had the time to arrive.
    Recording ListenSettled(float seconds = 0.2f) {
        Listen(0.05f);
        return Listen(seconds);
    }

    std::shared_ptr<platform::LoopbackAudioDevice> device = platform::MakeLoopbackAudioDevice();
    TestApp app;

private:
    platform::HeadlessOptions WithDevice(platform::HeadlessOptions options) const {
        options.audio = device;
        return options;
    }
};

}  // namespace support
