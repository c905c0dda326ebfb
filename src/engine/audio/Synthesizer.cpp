/*
 * Renders a recipe into one channel of samples. Each layer is split into notes, and each note into
 * partials that are added into a shared buffer sized by `RingingTime`. Echoes, the loop's wrap and
 * the loudness then work on the whole buffer, in that order. One noise generator with a fixed seed
 * runs through all layers, so a recipe gives the same sound each time, but reordering the draws
 * changes it.
 */
#include "engine/audio/Synthesizer.h"

#include <algorithm>
#include <cstdint>
#include <span>

namespace engine {
namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr float SAMPLE_TIME = 1.0f / SAMPLE_RATE;
// Stays below half the sample rate, where pitches would alias and the tangent in `SweptFilter`
// would blow up.
constexpr float HIGHEST_FREQUENCY = 0.45f * SAMPLE_RATE;
constexpr int ECHO_COUNT = 3;
constexpr float LOUDNESS_WINDOW = 0.05f;
constexpr float MAX_PEAK = 0.9f;
/// Pitch, cutoff and envelope move slowly, so they are worked out once for this many samples.
constexpr std::size_t BLOCK = 16;

std::size_t ToSamples(float seconds) {
    // A negative count would turn into a huge one in the cast.
    return static_cast<std::size_t>(std::max(0, RoundToInt(seconds * SAMPLE_RATE)));
}

/// Its own generator, so that making a sound never disturbs the game's chance.
class Noise {
public:
    float Next01() {
        m_State = m_State * 1664525u + 1013904223u;
        // The top 24 bits fit a float exactly, so the result stays below 1 and can pick an index.
        return static_cast<float>(m_State >> 8) / (1 << 24);
    }
    float NextSigned() { return Next01() * 2 - 1; }

private:
    std::uint32_t m_State = 1;
};

/// Rounds the jump of a square or saw wave, which would otherwise alias into a whine.
float SoftenJump(float phase, float increment) {
    // Within one sample of the wrap, a parabola replaces the edge. It reaches -1 just after the
    // jump and 1 just before, and fades to 0 one sample away; a saw thus passes through 0 instead
    // of leaping from 1 to -1.
    if (phase < increment) {
        const float t = phase / increment;
        return 2 * t - t * t - 1;
    }
    if (phase > 1 - increment) {
        const float t = (phase - 1) / increment;
        return t * t + 2 * t + 1;
    }
    return 0;
}

float Oscillate(Wave wave, float phase, float increment, Noise& noise) {
    switch (wave) {
        case Wave::Sine:
            return std::sin(2 * PI * phase);
        case Wave::Triangle:
            return 1 - 4 * std::abs(phase - 0.5f);
        case Wave::Square:
            // The wave jumps up at phase 0 and down at 0.5, so the second correction is subtracted
            // and shifted by half a period.
            return (phase < 0.5f ? 1.0f : -1.0f) + SoftenJump(phase, increment) -
                   SoftenJump(phase < 0.5f ? phase + 0.5f : phase - 0.5f, increment);
        case Wave::Saw:
            return 2 * phase - 1 - SoftenJump(phase, increment);
        case Wave::Noise:
            return noise.NextSigned();
    }
    return 0;
}

/// A state-variable filter, in the form that stays stable while its cutoff moves.
class SweptFilter {
public:
    explicit SweptFilter(const SoundFilter& settings)
        : m_Settings(settings), m_Damping(1 / std::max(settings.resonance, 0.1f)) {}

    // Must be called before `Process`, as the gain starts at 0. The cutoff moves by equal ratios:
    // from 2400 to 800 Hz it stands at about 1386 Hz halfway.
    void SetProgress(float progress) {
        const float from = std::max(m_Settings.from, 1.0f);
        const float cutoff = m_Settings.to > 0 ? from * std::pow(m_Settings.to / from, progress) : from;
        m_Gain = std::tan(PI * std::min(cutoff, HIGHEST_FREQUENCY) * SAMPLE_TIME);
    }

    float Process(float input) {
        if (m_Settings.kind == FilterKind::None) return input;
        const float band = (m_Band + m_Gain * (input - m_Low)) / (1 + m_Gain * (m_Gain + m_Damping));
        const float low = m_Low + m_Gain * band;
        // The state carries over from sample to sample, so each partial needs a filter of its own,
        // fed in order.
        m_Band = 2 * band - m_Band;
        m_Low = 2 * low - m_Low;
        if (m_Settings.kind == FilterKind::LowPass) return low;
        return m_Settings.kind == FilterKind::BandPass ? band : input - m_Damping * band - low;
    }

private:
    SoundFilter m_Settings;
    float m_Damping;
    float m_Gain = 0;
    float m_Band = 0;
    float m_Low = 0;
};

// `decay` is a parameter because overtones fade faster than their layer says. It is the time to
// fall to about 37%, and 0 means no decay.
float Envelope(const SoundLayer& layer, float time, float decay) {
    // However short the recipe asks them to be, both ends are ramps: a step would click.
    const float rise = Clamp01(time / std::max(layer.attack, 0.001f));
    const float fall = Clamp01((layer.length - time) / std::max(layer.release, 0.002f));
    return rise * fall * (decay > 0 ? std::exp(-time / decay) : 1);
}

/// Adds one partial of one note to `out`, which is as long as the note.
void AddPartial(const SoundLayer& layer, float frequency, float gain, float decay, Noise& noise, std::span<float> out) {
    SweptFilter filter(layer.filter);
    float phase = 0;
    for (std::size_t first = 0; first < out.size(); first += BLOCK) {
        const float time = static_cast<float>(first) * SAMPLE_TIME;
        const float progress = time / layer.length;
        // Both bends are in semitones, so a slide of 12 ends at twice the frequency.
        const float semitones = layer.slide * progress + layer.vibrato.y * std::sin(2 * PI * layer.vibrato.x * time);
        const float increment = std::min(frequency * std::exp2(semitones / 12), HIGHEST_FREQUENCY) * SAMPLE_TIME;
        filter.SetProgress(progress);

        float level = gain * Envelope(layer, time, decay);
        // Moves the level in a straight line to the next block's envelope, since holding it for 16
        // samples would make audible steps.
        const float levelStep = (gain * Envelope(layer, time + BLOCK * SAMPLE_TIME, decay) - level) / BLOCK;
        for (float& sample : out.subspan(first, std::min(BLOCK, out.size() - first))) {
            sample += level * filter.Process(Oscillate(layer.wave, phase, increment, noise));
            level += levelStep;
            phase += increment;
            // One subtraction is enough, because the capped increment is at most 0.45.
            if (phase >= 1) phase -= 1;
        }
    }
}

void AddNote(const SoundLayer& layer, float frequency, float start, float gain, Noise& noise, std::span<float> out) {
    // Notes are cut to the buffer, as rounding may put their end past it; a start beyond the end
    // leaves an empty span.
    const std::size_t first = std::min(ToSamples(start), out.size());
    const auto note = out.subspan(first, std::min(ToSamples(layer.length), out.size() - first));
    AddPartial(layer, frequency, gain, layer.decay, noise, note);
    for (const Vec2& overtone : layer.overtones) {
        // An overtone at ratio 2 with a layer decay of 0.1 s fades in 0.05 s.
        AddPartial(layer, frequency * overtone.x, gain * overtone.y, layer.decay / overtone.x, noise, note);
    }
}

void AddLayer(const SoundLayer& layer, Noise& noise, std::span<float> out) {
    if (layer.notes.empty()) return;
    if (layer.scatter <= 0) {
        float start = layer.start;
        for (const float frequency : layer.notes) {
            AddNote(layer, frequency, start, layer.gain, noise, out);
            start += layer.step;
        }
        return;
    }
    for (int i = 0; i < layer.scatter; ++i) {
        // Each note falls at random within its own slice, which spreads them evenly: of 4, the
        // second lands between 0.25 and 0.5 of `scatterTime`.
        const float progress = (static_cast<float>(i) + noise.Next01()) / static_cast<float>(layer.scatter);
        const auto pick = static_cast<std::size_t>(noise.Next01() * static_cast<float>(layer.notes.size()));
        // Later notes are quieter, down to three quarters at halfway, before the random factor
        // from 0.4 to 1.
        const float gain = layer.gain * (1 - progress * progress) * Lerp(0.4f, 1.0f, noise.Next01());
        AddNote(layer, layer.notes.at(pick), layer.start + progress * layer.scatterTime, gain, noise, out);
    }
}

void AddEchoes(const Vec2& echo, std::span<float> samples) {
    const std::size_t delay = ToSamples(echo.x);
    // Without a delay the inner loop would never advance.
    if (delay == 0) return;
    // Backwards, so that every echo reads the dry sound.
    for (std::size_t i = samples.size(); i-- > 0;) {
        // A gain of 0.5 gives echoes of 0.5, 0.25 and 0.125.
        float gain = echo.y;
        for (std::size_t back = delay; back <= std::min(i, ECHO_COUNT * delay); back += delay) {
            samples[i] += gain * samples[i - back];
            gain *= echo.y;
        }
    }
}

void WrapRound(std::size_t length, std::vector<float>& samples) {
    // What rings on past the loop point is laid over the beginning, as it would sound on repeat. A
    // loop longer than the sound is padded with silence by the resize.
    for (std::size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
}

void Normalize(float loudness, std::span<float> samples) {
    const std::size_t window = ToSamples(LOUDNESS_WINDOW);
    double energy = 0;
    double mostEnergy = 0;
    float peak = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // A running sum over the last 0.05 s, so loudness is judged by the loudest moment and a
        // long quiet tail does not count against it.
        energy += samples[i] * samples[i];
        if (i >= window) energy -= samples[i - window] * samples[i - window];
        mostEnergy = std::max(mostEnergy, energy);
        peak = std::max(peak, std::abs(samples[i]));
    }
    // Silence stays as it is; both divisions below would be by zero.
    if (mostEnergy <= 0) return;
    const auto loudest = static_cast<float>(std::sqrt(mostEnergy / static_cast<double>(window)));
    // The peak limit wins over the loudness: with a peak of 3 the gain is at most 0.3.
    const float gain = std::min(loudness / loudest, MAX_PEAK / peak);
    for (float& sample : samples) sample *= gain;
}

/// Seconds until the last echo of the last note has ended.
float RingingTime(const SoundRecipe& recipe) {
    float end = 0;
    for (const SoundLayer& layer : recipe.layers) {
        // From the first note's start to the last one's: three notes with a step of 0.05 s make
        // 0.1 s.
        const float run = layer.step * (static_cast<float>(layer.notes.size()) - 1);
        end = std::max(end, layer.start + (layer.scatter > 0 ? layer.scatterTime : run) + layer.length);
    }
    return end + ECHO_COUNT * recipe.echo.x;
}

}  // namespace

std::optional<float> NoteFrequency(std::string_view name) {
    // The position of a letter is its distance from C in semitones, and the spaces hold the places
    // of the sharps.
    constexpr std::string_view SCALE = "C D EF G A B";
    if (name.size() < 2 || name.size() > 3 || name[0] == ' ') return std::nullopt;
    const std::size_t letter = SCALE.find(name[0]);
    const int octave = name.back() - '0';
    if (letter == std::string_view::npos || octave < 0 || octave > 9) return std::nullopt;

    // A stands at 9, so A4 gives 0 and C5 gives 0 - 9 + 12 = 3.
    int aboveA4 = static_cast<int>(letter) - 9 + 12 * (octave - 4);
    if (name.size() == 3) {
        if (name[1] != '#' && name[1] != 'b') return std::nullopt;
        aboveA4 += name[1] == '#' ? 1 : -1;
    }
    return 440 * std::exp2(static_cast<float>(aboveA4) / 12);
}

float Duration(const SoundRecipe& recipe) {
    // Matches the sample rate set in `Synthesize`: at a `playedAt` of 0.5, the sound takes half
    // the time.
    return (recipe.loop > 0 ? recipe.loop : RingingTime(recipe)) * recipe.playedAt;
}

Waveform Synthesize(const SoundRecipe& recipe) {
    // Samples are computed at the usual rate and only labelled with another: a `playedAt` of 0.5
    // declares 88200, which sounds an octave higher.
    Waveform result{std::vector<float>(ToSamples(RingingTime(recipe))), RoundToInt(SAMPLE_RATE / recipe.playedAt)};
    Noise noise;
    for (const SoundLayer& layer : recipe.layers) AddLayer(layer, noise, result.samples);
    AddEchoes(recipe.echo, result.samples);
    // After the echoes, so that they wrap too, and before the loudness, which the overlap changes.
    if (const std::size_t length = ToSamples(recipe.loop); length > 0) WrapRound(length, result.samples);
    Normalize(recipe.loudness, result.samples);
    return result;
}

}  // namespace engine
