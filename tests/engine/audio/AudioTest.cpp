/*
 * Checks sound from the written recipe to what a listener hears. The first tests call the
 * synthesizer directly or load faulty recipes; the later ones play a one-second A4 through an
 * AudioSource. Timing is checked without an output device, while position, pausing and destruction
 * are judged through Ears, which measures the level and frequency of the output.
 */
#include "engine/RegisterEngine.h"
#include "engine/audio/AudioSource.h"
#include "support/Ears.h"

namespace {

using namespace engine;

constexpr std::string_view TONE = "clip: {layers: [{notes: [A4], length: 1}]}";

AudioSource& SpawnTone(support::TestApp& app, std::string_view fields = "loop: false") {
    // Doubled braces are literal ones for fmt, and the caller's fields are pasted in last.
    return *app.Spawn(fmt::format("AudioSource: {{{}, playOnEnable: true, {}}}", TONE, fields))
                .GetComponent<AudioSource>();
}

TEST(Synthesizer, NamesNotes) {
    EXPECT_NEAR(*NoteFrequency("C4"), 261.63f, 0.01f);
    EXPECT_EQ(NoteFrequency("F#5"), NoteFrequency("Gb5"));
    // A name needs a letter from A to G, at most a sharp or flat, and an octave.
    for (const char* name : {"", "H4", "C", "Cx4", " 4", "440"}) EXPECT_FALSE(NoteFrequency(name)) << name;
}

TEST(Synthesizer, LastsAsAnnouncedAndNeverClips) {
    for (const Wave wave : {Wave::Sine, Wave::Triangle, Wave::Square, Wave::Saw, Wave::Noise}) {
        // Without attack and release nothing in the layer itself softens its edges, so the checks
        // for a silent start and end depend on the synthesizer.
        const SoundLayer layer{.wave = wave, .notes = {220, 330}, .step = 0.1f, .attack = 0, .release = 0};
        // The excessive loudness and the echo push the sum beyond full scale, which the limits of
        // -1 and 1 below must still contain.
        const SoundRecipe recipe{.layers = {layer}, .loudness = 5, .playedAt = 0.5f, .echo = {0.05f, 0.5f}};
        const Waveform sound = Synthesize(recipe);
        EXPECT_NEAR(static_cast<float>(sound.samples.size()) / static_cast<float>(sound.sampleRate), Duration(recipe),
                    1e-4f);
        EXPECT_LT(std::ranges::max(sound.samples), 1);
        EXPECT_GT(std::ranges::min(sound.samples), -1);
        EXPECT_EQ(sound.samples.front(), 0);
        EXPECT_NEAR(sound.samples.back(), 0, 0.01f);
    }
}

TEST(AudioClip, RefusesFaultyRecipes) {
    support::TestApp app(RegisterEngine);
    int count = 0;
    // In turn an unknown note, a length of zero, a misspelt field and a recipe without layers.
    for (const char* recipe :
         {"layers: [{notes: [H4]}]", "layers: [{length: 0}]", "layers: [{lenght: 1}]", "loudness: 1"}) {
        const std::string path = fmt::format("sounds/faulty_{}", count++);
        app.AddFile(path + ".yaml", recipe);
        EXPECT_THROW(LoadAsset<AudioClip>(path), ContentError) << recipe;
    }
}

TEST(AudioSource, EndsOnTimeWithoutADevice) {
    support::TestApp app(RegisterEngine);
    Time::SetScale(4);
    AudioSource& source = SpawnTone(app, "pitch: 2");
    const AudioSource& looping = SpawnTone(app, "loop: true");
    app.Run(0.3f);
    source.Pause();
    app.Run(1);
    source.UnPause();
    // At pitch 2 the one-second tone lasts half a second. So far 0.3 + 0.15 = 0.45 seconds have
    // played, as the pause does not count; another 0.12 pass the end. The time scale of 4 has no
    // effect on this.
    app.Run(0.15f);
    EXPECT_TRUE(source.IsPlaying());
    app.Run(0.12f);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(looping.IsPlaying());
}

TEST(AudioSource, IsHeardFromWhereItStands) {
    support::Ears ears(RegisterEngine);
    SceneObject& listener = ears.app.Spawn("AudioListener:");
    AudioSource& source = SpawnTone(
        ears.app, "loop: true, spatial: {blend: 1, dopplerLevel: 0, rolloff: Linear, minDistance: 0, maxDistance: 20}");

    source.Object().SetPosition({5, 0, 0});
    const Vec2 near = ears.ListenSettled().Levels();
    // The source stands to the right, so y is the level of the right ear.
    EXPECT_GT(near.y, 4 * near.x);

    listener.SetEulerAngles({0, 180, 0});
    source.Object().SetPosition({15, 0, 0});
    const Vec2 far = ears.ListenSettled().Levels();
    // Linear rolloff over 20 units leaves 0.75 at distance 5 and 0.25 at 15, a ratio of one third.
    // The listener has turned round, so the left ear now takes the place of the right.
    EXPECT_NEAR(far.x / near.y, 1 / 3.0f, 0.03f);

    // Just beyond maxDistance, where the linear rolloff has reached zero.
    source.Object().SetPosition({21, 0, 0});
    EXPECT_LT(ears.ListenSettled().Peak(), 1e-4f);
}

TEST(AudioSource, FallsSilentWhileTheApplicationIsPausedAndWhenDestroyed) {
    support::Ears ears(RegisterEngine);
    AudioSource& source = SpawnTone(ears.app, "loop: true");
    // Heard first, so that the silence after losing focus cannot come from a source that never
    // played.
    EXPECT_NEAR(ears.ListenSettled().Frequency(), 440, 6);
    ears.app.SetFocus(false);
    EXPECT_LT(ears.ListenSettled().Peak(), 1e-3f);
    ears.app.SetFocus(true);
    EXPECT_GT(ears.ListenSettled().Peak(), 0.05f);
    Destroy(source.Object());
    EXPECT_LT(ears.ListenSettled().Peak(), 1e-3f);
}

}  // namespace
