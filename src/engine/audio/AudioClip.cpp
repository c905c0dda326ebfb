#include "engine/audio/AudioClip.h"

#include "engine/content/TypeInfo.h"

namespace engine {

ENGINE_ENUM(Wave, Sine, Triangle, Square, Saw, Noise)
ENGINE_ENUM(FilterKind, None, LowPass, BandPass, HighPass)

namespace {

float ReadPositive(const Value& value) {
    const auto number = value.As<float>();
    if (!(number > 0)) value.Fail("expected a number above 0");
    return number;
}

float ReadPositive(const Value& map, std::string_view key, float fallback) {
    const auto value = map.Find(key);
    return value ? ReadPositive(*value) : fallback;
}

SoundFilter ReadFilter(const Value& value) {
    value.AllowOnly({"kind", "from", "to", "resonance"});
    SoundFilter filter{.kind = value["kind"].As<FilterKind>(), .from = ReadPositive(value["from"])};
    filter.to = ReadPositive(value, "to", filter.to);
    filter.resonance = ReadPositive(value, "resonance", filter.resonance);
    return filter;
}

SoundLayer ReadLayer(const Value& value) {
    value.AllowOnly({"wave", "notes", "overtones", "gain", "start", "step", "scatter", "scatterTime", "length",
                     "attack", "decay", "release", "slide", "vibrato", "filter"});
    SoundLayer layer;
    layer.wave = value.Get("wave", layer.wave);
    if (const auto notes = value.Find("notes")) {
        layer.notes.clear();
        for (const Value& note : notes->Items()) {
            const auto named = NoteFrequency(note.Text());
            layer.notes.push_back(named ? *named : ReadPositive(note));
        }
    }
    layer.overtones = value.Get("overtones", layer.overtones);
    layer.gain = value.Get("gain", layer.gain);
    layer.start = value.Get("start", layer.start);
    layer.step = value.Get("step", layer.step);
    layer.scatter = value.Get("scatter", layer.scatter);
    layer.scatterTime = ReadPositive(value, "scatterTime", layer.scatterTime);
    layer.length = ReadPositive(value, "length", layer.length);
    layer.attack = value.Get("attack", layer.attack);
    layer.decay = value.Get("decay", layer.decay);
    layer.release = value.Get("release", layer.release);
    layer.slide = value.Get("slide", layer.slide);
    layer.vibrato = value.Get("vibrato", layer.vibrato);
    if (const auto filter = value.Find("filter")) layer.filter = ReadFilter(*filter);
    return layer;
}

SoundRecipe ReadRecipe(const Value& value) {
    value.AllowOnly({"type", "base", "layers", "loudness", "playedAt", "echo", "loop"});
    SoundRecipe recipe;
    for (const Value& layer : value["layers"].Items()) recipe.layers.push_back(ReadLayer(layer));
    recipe.loudness = ReadPositive(value, "loudness", recipe.loudness);
    recipe.playedAt = ReadPositive(value, "playedAt", recipe.playedAt);
    recipe.echo = value.Get("echo", recipe.echo);
    recipe.loop = ReadPositive(value, "loop", recipe.loop);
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
    if (!m_Samples) m_Samples = std::make_shared<Waveform>(Synthesize(m_Recipe));
    return m_Samples;
}

}  // namespace engine
