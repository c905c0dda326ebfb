/*
 * Turns the content of a sound file into a checked `SoundRecipe`, and that recipe into samples the
 * first time they are asked for. Control runs from the reader in `Describe` down through the
 * recipe, its layers and their filters, with numbers held to a `Range` on the way. The length is
 * worked out while reading, so a source can keep time before a waveform exists.
 */
#include "engine/audio/AudioClip.h"

#include <fmt/format.h>

#include "engine/content/TypeInfo.h"

namespace engine {

ENGINE_ENUM(Wave, Sine, Triangle, Square, Saw, Noise)
ENGINE_ENUM(FilterKind, None, LowPass, BandPass, HighPass)

namespace {

/// Wide enough for any sound, and narrow enough that making one takes bounded time and memory and stays finite.
struct Range {
    float min;
    float max;
};
constexpr Range SECONDS{0, 60};
// Above zero, because `AddPartial` divides by the length of its layer.
constexpr Range LENGTH{0.001f, SECONDS.max};
constexpr Range HERTZ{0.01f, 50'000};
constexpr Range SEMITONES{-120, 120};
constexpr Range GAIN{-100, 100};
// Above zero, because resonance, overtone ratios and `playedAt` all end up as divisors in the
// synthesizer.
constexpr Range RATIO{0.01f, 100};
constexpr Range SCATTER{0, 500};

float Within(Range range, float number, const Value& source) {
    if (number < range.min || number > range.max) {
        source.Fail(fmt::format("expected a number from {} to {}", range.min, range.max));
    }
    return number;
}

float Read(const Value& value, Range range) {
    return Within(range, value.As<float>(), value);
}

Vec2 Read(const Value& value, Range first, Range second) {
    const auto pair = value.As<Vec2>();
    return {Within(first, pair.x, value), Within(second, pair.y, value)};
}

// A missing key leaves `target` alone, so the defaults of the recipe structs stay in force.
void ReadIfGiven(const Value& map, std::string_view key, Range range, float& target) {
    if (const auto value = map.Find(key)) target = Read(*value, range);
}

SoundFilter ReadFilter(const Value& value) {
    value.AllowOnly({"kind", "from", "to", "resonance"});
    SoundFilter filter{.kind = value["kind"].As<FilterKind>(), .from = Read(value["from"], HERTZ)};
    ReadIfGiven(value, "to", HERTZ, filter.to);
    ReadIfGiven(value, "resonance", RATIO, filter.resonance);
    return filter;
}

SoundLayer ReadLayer(const Value& value) {
    value.AllowOnly({"wave", "notes", "overtones", "gain", "start", "step", "scatter", "scatterTime", "length",
                     "attack", "decay", "release", "slide", "vibrato", "filter"});
    SoundLayer layer;
    layer.wave = value.Get("wave", layer.wave);
    if (const auto notes = value.Find("notes")) {
        // A given list replaces the default notes. An empty one leaves the layer silent, since
        // `AddLayer` then returns at once.
        layer.notes.clear();
        for (const Value& note : notes->Items()) {
            // Names are tried first: `C5` becomes about 523 Hz, while `880` is no note name and is
            // read as a number of hertz.
            const auto named = NoteFrequency(note.Text());
            layer.notes.push_back(named ? *named : Read(note, HERTZ));
        }
    }
    if (const auto overtones = value.Find("overtones")) {
        for (const Value& overtone : overtones->Items()) layer.overtones.push_back(Read(overtone, RATIO, GAIN));
    }
    if (const auto scatter = value.Find("scatter")) layer.scatter = RoundToInt(Read(*scatter, SCATTER));
    ReadIfGiven(value, "gain", GAIN, layer.gain);
    ReadIfGiven(value, "start", SECONDS, layer.start);
    ReadIfGiven(value, "step", SECONDS, layer.step);
    ReadIfGiven(value, "scatterTime", LENGTH, layer.scatterTime);
    ReadIfGiven(value, "length", LENGTH, layer.length);
    ReadIfGiven(value, "attack", SECONDS, layer.attack);
    ReadIfGiven(value, "decay", SECONDS, layer.decay);
    ReadIfGiven(value, "release", SECONDS, layer.release);
    ReadIfGiven(value, "slide", SEMITONES, layer.slide);
    // The pair is rate in hertz, which may be 0, and depth in semitones.
    if (const auto vibrato = value.Find("vibrato")) layer.vibrato = Read(*vibrato, {0, HERTZ.max}, SEMITONES);
    if (const auto filter = value.Find("filter")) layer.filter = ReadFilter(*filter);
    return layer;
}

SoundRecipe ReadRecipe(const Value& value) {
    value.AllowOnly({"type", "base", "layers", "loudness", "playedAt", "echo", "loop"});
    SoundRecipe recipe;
    for (const Value& layer : value["layers"].Items()) recipe.layers.push_back(ReadLayer(layer));
    // The delay counts three times towards the ringing time, so an echo of 21 s passes this range
    // but adds 63 s and fails the check below.
    if (const auto echo = value.Find("echo")) recipe.echo = Read(*echo, SECONDS, GAIN);
    // Ahead of `loop` and `playedAt`, which hide how many samples there are to make.
    if (Duration(recipe) > SECONDS.max) value.Fail(fmt::format("a sound can ring for {} s at most", SECONDS.max));
    ReadIfGiven(value, "loudness", {0.0001f, 100}, recipe.loudness);
    ReadIfGiven(value, "playedAt", RATIO, recipe.playedAt);
    // The shortest loop, 0.001 s, is still 44 samples, so a loop that is given never rounds down
    // to none.
    ReadIfGiven(value, "loop", LENGTH, recipe.loop);
    return recipe;
}

}  // namespace

void AudioClip::Describe(TypeInfo<AudioClip>& type) {
    type.Reader([](AudioClip& clip, const Value& value) {
        clip.m_Recipe = ReadRecipe(value);
        clip.m_Length = Duration(clip.m_Recipe);
    });
}

const std::shared_ptr<const Waveform>& AudioClip::Samples() {
    // Later calls share this one buffer, and a voice that holds the pointer keeps the samples
    // alive by itself.
    if (!m_Samples) m_Samples = std::make_shared<Waveform>(Synthesize(m_Recipe));
    return m_Samples;
}

}  // namespace engine
