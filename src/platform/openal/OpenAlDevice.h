#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace platform {

/// The default sound output; empty when the machine has none.
std::shared_ptr<engine::AudioDevice> MakeOpenAlDevice();

/// The same mixer, writing into memory when asked instead of to a sound card.
class LoopbackAudioDevice : public engine::AudioDevice {
public:
    static constexpr int SAMPLE_RATE = 44100;

    /// The next `seconds` of sound, left in x and right in y. Nothing limits it, so an overload shows as more than 1.
    virtual std::vector<engine::Vec2> Mix(float seconds) = 0;
};

/// Needs no sound card. Throws when the library cannot mix into memory.
std::shared_ptr<LoopbackAudioDevice> MakeLoopbackAudioDevice();

}  // namespace platform
