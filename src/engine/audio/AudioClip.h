#pragma once

#include <memory>

#include "engine/audio/Synthesizer.h"
#include "engine/content/Asset.h"

namespace engine {

/// A sound, made from its recipe when it is first heard. Files under sounds/ have the fields of `SoundRecipe`:
///
///     playedAt: 0.5
///     layers:
///       - {wave: Triangle, notes: [C5, E5, 880], step: 0.05, length: 0.3, decay: 0.1}
///       - {wave: Noise, length: 0.05, filter: {kind: BandPass, from: 2400, to: 800}}
class AudioClip final : public Asset {
public:
    static void Describe(TypeInfo<AudioClip>& type);

    /// Seconds at pitch 1.
    float Length() const { return m_Length; }
    const std::shared_ptr<const Waveform>& Samples();

private:
    SoundRecipe m_Recipe;
    float m_Length = 0;
    std::shared_ptr<const Waveform> m_Samples;
};

}  // namespace engine
