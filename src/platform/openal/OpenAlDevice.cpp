/*
 * Plays waveforms through OpenAL, either on the default sound output or into memory on request.
 * Both kinds of device hold an output, which owns the context and one buffer for each waveform,
 * and each voice owns one source. OpenAL calls act on whichever context is current, so the output
 * is made current before sources or buffers are touched. Starting a voice creates its source,
 * attaches the buffer and applies the settings, and applying them is also what sets it playing.
 */
#include "platform/openal/OpenAlDevice.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

namespace platform {
namespace {

using engine::Waveform;

/// +20 dB, the top of the mixer's range.
constexpr float MAX_GAIN = 10;

/// An open device with its context and buffers. Voices share it, so it closes after the last of them.
class Output {
public:
    /// Takes `device` over. Empty when it is null or refuses the attributes.
    static std::shared_ptr<Output> Open(ALCdevice* device, const ALCint* attributes) {
        if (!device) return nullptr;
        ALCcontext* context = alcCreateContext(device, attributes);
        if (!context) {
            alcCloseDevice(device);
            return nullptr;
        }
        return std::make_shared<Output>(device, context);
    }

    Output(ALCdevice* device, ALCcontext* context) : m_Device(device), m_Context(context) {
        MakeCurrent();
        // Without a distance model a source's position gives its direction alone, and its loudness
        // comes from the gain.
        alDistanceModel(AL_NONE);
    }
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;
    // No source uses the buffers by now, since a voice deletes its source before it lets go of its
    // share of the output. The context has to be current to delete them, and is released before it
    // is destroyed.
    ~Output() {
        MakeCurrent();
        for (const auto& [waveform, buffer] : m_Buffers) alDeleteBuffers(1, &buffer);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(m_Context);
        alcCloseDevice(m_Device);
    }

    ALCdevice* Device() const { return m_Device; }

    void MakeCurrent() const {
        if (alcGetCurrentContext() != m_Context) alcMakeContextCurrent(m_Context);
    }

    // Uploads a waveform the first time it is asked for and finds the buffer again after that. The
    // map shares ownership of the waveform, so its address cannot pass to another one while the
    // entry stands. The context must be current already.
    ALuint Buffer(const std::shared_ptr<const Waveform>& waveform) {
        const auto [entry, isNew] = m_Buffers.try_emplace(waveform);
        if (isNew) {
            alGenBuffers(1, &entry->second);
            alBufferData(entry->second, AL_FORMAT_MONO_FLOAT32, waveform->samples.data(),
                         static_cast<ALsizei>(waveform->samples.size() * sizeof(float)), waveform->sampleRate);
        }
        return entry->second;
    }

private:
    ALCdevice* m_Device;
    ALCcontext* m_Context;
    std::map<std::shared_ptr<const Waveform>, ALuint> m_Buffers;
};

class OpenAlVoice final : public engine::Voice {
public:
    static std::unique_ptr<Voice> Start(const std::shared_ptr<Output>& output,
                                        const std::shared_ptr<const Waveform>& waveform,
                                        const engine::VoiceSettings& settings) {
        output->MakeCurrent();
        // Clears an error left by earlier calls, so that the check below speaks for the new source
        // alone. When the mixer has no source left, the sound is dropped and the caller gets null.
        alGetError();
        ALuint source = 0;
        alGenSources(1, &source);
        if (alGetError() != AL_NO_ERROR) return nullptr;

        alSourcei(source, AL_BUFFER, static_cast<ALint>(output->Buffer(waveform)));
        // Positions are taken from the listener's own place, so a direction can serve as one.
        alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
        // OpenAL's default maximum is 1, which would cut a gain of 2 back to 1.
        alSourcef(source, AL_MAX_GAIN, MAX_GAIN);
        auto voice = std::make_unique<OpenAlVoice>(output, source);
        voice->Apply(settings);
        return voice;
    }

    OpenAlVoice(std::shared_ptr<Output> output, ALuint source) : m_Output(std::move(output)), m_Source(source) {}
    OpenAlVoice(const OpenAlVoice&) = delete;
    OpenAlVoice& operator=(const OpenAlVoice&) = delete;
    ~OpenAlVoice() override {
        m_Output->MakeCurrent();
        alDeleteSources(1, &m_Source);
    }

    void Apply(const engine::VoiceSettings& settings) override {
        m_Output->MakeCurrent();
        alSourcef(m_Source, AL_GAIN, settings.gain);
        alSourcef(m_Source, AL_PITCH, settings.pitch);
        alSourcei(m_Source, AL_LOOPING, settings.loop);
        // OpenAL is right-handed, and widens a source by the angle under which its radius is seen.
        const engine::Vec3 direction = engine::Normalized(settings.direction);
        alSource3f(m_Source, AL_POSITION, direction.x, direction.y, -direction.z);
        // With the source at distance 1, the spread is the share of the full circle it fills. A
        // spread of 0.25 gives a radius of sin(45°), about 0.71, which is seen under 90°. Both
        // formulas give 1 at 0.5, where the source reaches the listener; beyond that 0.75 gives 2,
        // and the floor of 0.001 keeps a spread of 1 from dividing by zero.
        alSourcef(m_Source, AL_SOURCE_RADIUS,
                  settings.spread <= 0.5f ? std::sin(settings.spread * engine::PI)
                                          : 0.5f / std::max(1 - settings.spread, 0.001f));

        // A new source is AL_INITIAL, so the first call starts it unless it is paused. One that
        // has played to its end is AL_STOPPED and matches neither line, so later settings do not
        // start it again.
        ALint state = 0;
        alGetSourcei(m_Source, AL_SOURCE_STATE, &state);
        if (settings.paused && state == AL_PLAYING) alSourcePause(m_Source);
        if (!settings.paused && (state == AL_INITIAL || state == AL_PAUSED)) alSourcePlay(m_Source);
    }

private:
    std::shared_ptr<Output> m_Output;
    ALuint m_Source;
};

// The interface is a parameter so that the plain device and the loopback one share this code,
// though the second adds a method of its own.
template <class Interface>
class OpenAlDevice : public Interface {
public:
    explicit OpenAlDevice(std::shared_ptr<Output> output) : m_Output(std::move(output)) {}

    std::unique_ptr<engine::Voice> Start(const std::shared_ptr<const Waveform>& waveform,
                                         const engine::VoiceSettings& settings) override {
        return OpenAlVoice::Start(m_Output, waveform, settings);
    }

protected:
    std::shared_ptr<Output> m_Output;
};

class OpenAlLoopback final : public OpenAlDevice<LoopbackAudioDevice> {
public:
    using OpenAlDevice::OpenAlDevice;

    std::vector<engine::Vec2> Mix(float seconds) override {
        // At 44100 frames a second, 1/60 s gives 735 frames. Each call rounds by itself and
        // carries no remainder over, and a negative time gives no frames.
        const int frameCount = std::max(0, engine::RoundToInt(seconds * SAMPLE_RATE));
        std::vector<engine::Vec2> frames(static_cast<std::size_t>(frameCount));
        if (frameCount > 0) alcRenderSamplesSOFT(m_Output->Device(), frames.data(), frameCount);
        return frames;
    }
};

}  // namespace

std::shared_ptr<engine::AudioDevice> MakeOpenAlDevice() {
    // The limiter keeps a pile-up of sounds from clipping.
    constexpr ALCint ATTRIBUTES[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0};
    auto output = Output::Open(alcOpenDevice(nullptr), ATTRIBUTES);
    if (!output) return nullptr;
    return std::make_shared<OpenAlDevice<engine::AudioDevice>>(std::move(output));
}

// A loopback device has no format of its own, so the attributes name one. Stereo floats match the
// two floats of an engine::Vec2, which Mix hands over as the buffer to fill.
std::shared_ptr<LoopbackAudioDevice> MakeLoopbackAudioDevice() {
    // clang-format off
    constexpr ALCint ATTRIBUTES[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
                                     ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                                     ALC_FREQUENCY, LoopbackAudioDevice::SAMPLE_RATE,
                                     ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE,
                                     ALC_HRTF_SOFT, ALC_FALSE,
                                     0};
    // clang-format on
    auto output = Output::Open(alcLoopbackOpenDeviceSOFT(nullptr), ATTRIBUTES);
    if (!output) throw std::runtime_error("OpenAL cannot mix into memory");
    return std::make_shared<OpenAlLoopback>(std::move(output));
}

}  // namespace platform
