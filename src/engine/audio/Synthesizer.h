#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace engine {

enum class Wave { Sine, Triangle, Square, Saw, Noise };
enum class FilterKind { None, LowPass, BandPass, HighPass };

/// A resonant filter whose cutoff sweeps over the length of each note.
struct SoundFilter {
    FilterKind kind = FilterKind::None;
    float from = 1000;       ///< Hz.
    float to = 0;            ///< Hz; 0 stays at `from`.
    float resonance = 0.7f;  ///< Q: 0.7 is flat, 5 whistles.
};

/// One instrument playing a short run of notes.
struct SoundLayer {
    Wave wave = Wave::Sine;
    std::vector<float> notes{440};  ///< Hz. Noise has no pitch, and strikes once for each.
    /// Frequency ratio and level of partials above the note. The higher they are the sooner they die, as on a bar.
    std::vector<Vec2> overtones;
    float gain = 1;

    float start = 0;  ///< Seconds before the first note.
    float step = 0;   ///< Seconds from note to note; 0 makes a chord.
    /// Above 0, this many notes are drawn from `notes` and strewn over `scatterTime`, dying away: sparkles, claps.
    int scatter = 0;
    float scatterTime = 0.5f;

    float length = 0.25f;   ///< Seconds that each note lasts.
    float attack = 0.004f;  ///< Seconds of fade-in.
    float decay = 0;        ///< Seconds in which the level falls to 1/e; 0 holds it.
    float release = 0.03f;  ///< Seconds of fade-out at the end of `length`.

    float slide = 0;  ///< Semitones that the note glides over its length.
    Vec2 vibrato;     ///< Rate in Hz, depth in semitones.
    SoundFilter filter;
};

struct SoundRecipe {
    std::vector<SoundLayer> layers;
    float loudness = 0.12f;  ///< RMS of the loudest 50 ms; the same figure makes two sounds level.
    float playedAt = 1;      ///< The source pitch at which it sounds as written.
    Vec2 echo;               ///< Delay in seconds, and the level of each of three repeats against the one before.
    float loop = 0;          ///< Above 0, the length in seconds; what rings past it wraps round to the start.
};

/// "A4", "F#5" or "Bb3" in Hz; empty for anything else.
std::optional<float> NoteFrequency(std::string_view name);

/// Seconds that the result of `Synthesize` lasts at pitch 1.
float Duration(const SoundRecipe& recipe);

/// The same recipe always gives the same samples, and they never clip.
Waveform Synthesize(const SoundRecipe& recipe);

}  // namespace engine
