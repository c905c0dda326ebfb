#pragma once

#include <memory>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

/// One channel of sound.
struct Waveform {
    std::vector<float> samples;  ///< Each in [-1, 1].
    int sampleRate = 44100;
};

/// How a voice is heard. Mixer groups and distance are already folded into it.
struct VoiceSettings {
    float gain = 1;   ///< Linear.
    float pitch = 1;  ///< Playback speed, above 0.
    bool loop = false;
    bool paused = false;
    Vec3 direction = FORWARD;  ///< Where it comes from, in the listener's space.
    float spread = 0;          ///< From 0, a point, to 1, all around the listener.
};

/// A sound on its way out. Destroying it stops the sound.
class Voice {
public:
    virtual ~Voice() = default;
    virtual void Apply(const VoiceSettings& settings) = 0;
};

/// The sound output. It only sounds: the engine keeps time for itself, so a game without a device behaves the same.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    /// Empty when the device has no voice left. The voice may outlive this object.
    virtual std::unique_ptr<Voice> Start(const std::shared_ptr<const Waveform>& waveform,
                                         const VoiceSettings& settings) = 0;
};

}  // namespace engine
