/*
 * Plays named events through the static AudioManager calls and judges them by what comes out:
 * level, peak and frequency of the sound heard, plus the number of idle pooled sources. The
 * fixture writes two sounds and a preset, then spawns a manager whose events refer to them. Tests
 * alternate calls with stretches of listening, and listening is also what lets time pass. Two
 * tests build their own app, because they need a manager that is created late or not at all.
 */
#include "engine/audio/AudioSource.h"
#include "presentation/RegisterPresentation.h"
#include "presentation/audio/AudioManager.h"
#include "support/Ears.h"

namespace {

using namespace Tarnwell::Audio;
using engine::SceneObject;

// Has to equal m_InitialSourceCount in the fixture's scene, since the idle counts are compared
// with it.
constexpr int POOL_SIZE = 4;
constexpr float SILENT = 1e-3f;

class AudioManagerTest : public testing::Test, protected support::Ears {
protected:
    AudioManagerTest() : Ears(Tarnwell::RegisterPresentation) {
        // Tone lasts 2 s at 400 Hz and blip 0.3 s at 800 Hz; the waits and expected frequencies
        // below are worked out from these numbers.
        app.AddFile("sounds/tone.yaml", "layers: [{notes: [400], length: 2}]");
        app.AddFile("sounds/blip.yaml", "layers: [{notes: [800], length: 0.3}]");
        // These values differ from the ones expected without a preset (priority 128, reverb mix
        // 1), so a leftover shows up on a reused source.
        app.AddFile("templates/preset.yaml",
                    "AudioSource: {priority: 3, effects: {reverbZoneMix: 0.5}, spatial: {blend: 0.5, maxDistance: 7}}");
        app.Spawn(R"(
base: templates/audio/audio_manager
AudioManager:
  m_InitialSourceCount: 4
  m_AudioEventFile:
    m_Events:
      Tone: {Clips: [sounds/tone]}
      Limited: {Clips: [sounds/blip], MaxSoundCount: 2}
      Climbing: {Clips: [sounds/tone], AutoPitchEnabled: true, PitchIncrement: 0.1, MaxPitch: 1.25}
      Wind: {Clips: [sounds/tone], SoundType: Ambience, Preset3D: templates/preset}
      Old: {Clips: [sounds/tone], Clip: sounds/blip}
      Hollow: {Clips: [~]}
)");
    }

    static int Idle() { return AudioManager::Instance()->AvailableSourceCount(); }
};

/// Applies a saved "sound off" from its creation hook, as the game's manager does.
class Muter final : public engine::Component {
    // The call has to work with no manager around, because the muter is spawned as the first
    // child, ahead of the manager.
    void HandleCreate() override { AudioManager::SetAudioEnabled(false); }
};

void RegisterWithMuter(engine::Registry& registry) {
    Tarnwell::RegisterPresentation(registry);
    registry.Add<Muter>();
}

TEST(AudioManagerCreation, KeepsASwitchSetBeforeItsOwnCreation) {
    support::TestApp app(RegisterWithMuter);
    app.Spawn("children: [{Muter: ~}, {base: templates/audio/audio_manager}]");
    EXPECT_FALSE(AudioManager::IsAudioEnable());
    // The scene gives no source count here, so this is the pool size that comes without an
    // override.
    EXPECT_EQ(AudioManager::Instance()->AvailableSourceCount(), 32);
}

TEST(AudioManagerAbsent, IgnoresEveryCall) {
    support::TestApp app(Tarnwell::RegisterPresentation);
    AudioManager::SetAudioEnabled(false);
    AudioManager::VolumeOff();
    AudioManager::Stop("Tone");
    EXPECT_FALSE(AudioManager::Play("Tone"));
    EXPECT_FALSE(AudioManager::IntToMainEnum(1));
}

// Pitch grows by 0.1 per quick repeat and is capped: after 1.2 comes 1.25, not 1.3, which is 500
// Hz. The play right at the start already counts as a repeat and gives 1.1, while the one after a
// 2.5 s pause starts over at 1.
TEST_F(AudioManagerTest, QuickRepeatsClimbInPitch) {
    const std::pair<float, float> waitAndPitch[] = {{0, 1.1f},     {0.2f, 1.2f}, {0.2f, 1.25f},
                                                    {0.2f, 1.25f}, {2.5f, 1},    {0.2f, 1.1f}};
    for (const auto& [wait, pitch] : waitAndPitch) {
        Listen(wait);
        AudioManager::Play("Climbing");
        EXPECT_NEAR(ListenSettled(0.3f).Frequency(), 400 * pitch, 5);
        // A fade of 0 ends the sound at once, so the next round hears a single play.
        AudioManager::Stop("Climbing", 0);
    }
}

TEST_F(AudioManagerTest, RefusesPlaysOverTheLimitUntilOneEnds) {
    AudioManager::Play("Limited");
    const float one = ListenSettled(0.1f).Level();
    // The blip lasts 0.3 s, so the first play is over here and no longer counts towards the limit
    // of two.
    Listen(0.3f);

    EXPECT_TRUE(AudioManager::Play("Limited"));
    EXPECT_TRUE(AudioManager::Play("Limited"));
    EXPECT_FALSE(AudioManager::Play("Limited"));
    EXPECT_FALSE(AudioManager::Play("Limited", {.loop = true}));
    // Two equal blips started together add up to twice the level of one; a third that slipped
    // through would give about 3.
    EXPECT_NEAR(ListenSettled(0.1f).Level() / one, 2, 0.1f);

    Listen(0.3f);
    EXPECT_EQ(Idle(), POOL_SIZE);
    EXPECT_TRUE(AudioManager::Play("Limited"));
}

// The fade in runs from 0.3 s to 0.8 s, so the window from 0.5 s to 0.6 s is centred on its
// midpoint and gives half the level. The fade out is measured the same way, 0.2 s to 0.3 s into
// its 0.5 s.
TEST_F(AudioManagerTest, DelaysAndFades) {
    AudioManager::Play("Tone", {.timeToFadeIn = 0.5f, .delay = 0.3f});
    EXPECT_LT(Listen(0.25f).Peak(), SILENT);
    Listen(0.25f);
    const float halfIn = Listen(0.1f).Level();
    Listen(0.3f);
    const float full = Listen(0.1f).Level();
    EXPECT_NEAR(halfIn / full, 0.5f, 0.1f);

    AudioManager::Stop("Tone", 0.5f);
    // A fading event no longer counts as playing, yet its source stays out of the pool until the
    // fade ends.
    EXPECT_FALSE(AudioManager::IsPlaying("Tone"));
    Listen(0.2f);
    EXPECT_NEAR(Listen(0.1f).Level() / full, 0.5f, 0.1f);
    EXPECT_EQ(Idle(), POOL_SIZE - 1);
    Listen(0.25f);
    EXPECT_LT(Listen(0.1f).Peak(), SILENT);
    EXPECT_EQ(Idle(), POOL_SIZE);
}

TEST_F(AudioManagerTest, KeepsInstancesApart) {
    const auto older = AudioManager::Play("Tone", {.pitch = 0.5f});
    const auto quick = AudioManager::Play("Tone", {.pitch = 3});
    const auto stopped = AudioManager::Play("Tone");
    AudioManager::Stop("Tone", stopped);
    // At pitch 3 the 2 s tone is over after about 0.67 s, while at pitch 0.5 it would last 4 s.
    Listen(0.8f);
    EXPECT_TRUE(older->IsPlaying());
    EXPECT_FALSE(quick->IsPlaying() || stopped->IsPlaying());

    const auto loop = AudioManager::Play("Tone", {.loop = true});
    Listen(0.3f);
    // Starting the loop ends the older instance, which was just 1.1 s into its 4 s.
    EXPECT_FALSE(older->IsPlaying());
    Listen(2.5f);
    EXPECT_TRUE(loop->IsPlaying());
    EXPECT_EQ(Idle(), POOL_SIZE - 1);
}

TEST_F(AudioManagerTest, GrowsAnEmptyPoolWithAWarning) {
    // The loop runs five times for a pool of four, so the last play finds no idle source. The
    // added source stays in the pool afterwards.
    for (int i = 0; i <= POOL_SIZE; ++i) EXPECT_TRUE(AudioManager::Play("Tone"));
    EXPECT_TRUE(app.Logged("Not enough sources available!"));
    AudioManager::Stop("Tone", 0);
    EXPECT_EQ(Idle(), POOL_SIZE + 1);
}

TEST_F(AudioManagerTest, VolumesActOnTheirGroups) {
    AudioManager::Play("Wind", {.loop = true});
    const float full = ListenSettled().Level();
    AudioManager::SetVolume(0.6f);  // -20 dB
    AudioManager::VolumeOff();
    EXPECT_LT(ListenSettled().Peak(), SILENT);
    AudioManager::VolumeOn();
    // The volume set while muted comes back, not full volume: -20 dB is a tenth of the amplitude.
    EXPECT_NEAR(ListenSettled().Level() / full, 0.1f, 0.01f);

    AudioManager::AmbienceVolumeOff();
    EXPECT_LT(ListenSettled().Peak(), SILENT);
    // Doubled pitch puts Tone at 800 Hz, apart from Wind at 400 Hz, so the frequency tells which
    // of the two is heard.
    AudioManager::Play("Tone", {.pitch = 2});
    EXPECT_NEAR(ListenSettled().Frequency(), 800, 6);
    AudioManager::Stop("Tone", 0);
    AudioManager::AmbienceVolumeOn();
    EXPECT_NEAR(ListenSettled().Frequency(), 400, 6);
}

TEST_F(AudioManagerTest, SwitchingOffStopsAndRefuses) {
    AudioManager::Play("Wind", {.loop = true});
    AudioManager::SetAudioEnabled(false);
    AudioManager::SetAudioEnabled(false, SoundType::Ambience);
    EXPECT_FALSE(AudioManager::Play("Tone"));
    Listen(0.3f);
    AudioManager::SetAudioEnabled(true);
    // Wind loops and could not have run out by itself, so silence shows that switching off stopped
    // it instead of muting it.
    EXPECT_LT(ListenSettled().Peak(), SILENT);
    EXPECT_EQ(Idle(), POOL_SIZE);

    // Ambience was switched off by type, but switching on without a type brought it back too.
    EXPECT_TRUE(AudioManager::Play("Wind"));
    EXPECT_TRUE(AudioManager::Play("Tone"));
    AudioManager::SetAudioEnabled(false, SoundType::Ambience);
    EXPECT_FALSE(AudioManager::IsPlaying("Wind") || AudioManager::Play("Wind"));
    EXPECT_TRUE(AudioManager::IsPlaying("Tone"));
    EXPECT_THROW(AudioManager::IsAudioEnable(static_cast<SoundType>(5)), std::out_of_range);
}

TEST_F(AudioManagerTest, PausedSoundsWaitAndFocusResumesThemAll) {
    AudioManager::Play("Wind");
    Listen(0.1f);
    AudioManager::Pause(SoundType::Ambience);
    EXPECT_FALSE(AudioManager::Play("Wind"));
    // Three seconds is longer than the whole sound, so hearing it later shows that it was held in
    // place.
    EXPECT_LT(ListenSettled(3).Peak(), SILENT);

    app.SetFocus(false);
    EXPECT_FALSE(AudioManager::Play("Tone"));
    app.SetFocus(true);
    // Regaining focus also lifts the pause that was set by hand before focus was lost.
    EXPECT_FALSE(AudioManager::IsAudioPause(SoundType::Ambience));
    EXPECT_NEAR(ListenSettled().Frequency(), 400, 6);
}

TEST_F(AudioManagerTest, CarriersReuseTheirSourcesAndTakeThemAlong) {
    SceneObject& carrier = engine::CreateObject("Carrier");
    const auto first = AudioManager::Play("Wind", carrier);
    EXPECT_EQ(first->spatial.maxDistance, 7);
    AudioManager::StopSoundsOnTransform(carrier);
    Listen(0.3f);
    EXPECT_EQ(AudioManager::Play("Tone", carrier), first);
    EXPECT_EQ(first->spatial.maxDistance, AudioManager::PRESET_AUDIO_SOURCE_MAX_DISTANCE);

    // The carrier now holds Tone, still playing, and Wind, which is a tenth into its fade when the
    // carrier goes. Both have to fall silent, and the pool has to be back at four.
    AudioManager::Play("Wind", carrier);
    AudioManager::Stop("Wind", 1);
    Listen(0.1f);
    engine::Destroy(carrier);
    EXPECT_LT(ListenSettled(1).Peak(), SILENT);
    EXPECT_FALSE(AudioManager::IsPlaying("Tone"));
    EXPECT_EQ(Idle(), POOL_SIZE);
}

TEST_F(AudioManagerTest, AReusedSourceKeepsNothingOfAnEarlierPreset) {
    SceneObject& carrier = app.Spawn("name: Carrier");
    const auto source = AudioManager::Play("Wind", carrier);
    EXPECT_EQ(source->priority, 3);
    EXPECT_EQ(source->effects.reverbZoneMix, 0.5f);
    AudioManager::Stop("Wind", 0);

    // The checks below mean something only if the same source is reused, hence the assertion.
    ASSERT_EQ(AudioManager::Play("Tone", carrier), source);
    EXPECT_EQ(source->priority, 128);
    EXPECT_EQ(source->effects.reverbZoneMix, 1);
}

TEST_F(AudioManagerTest, OnlyAMoreImportantSoundTakesAVoiceFromAFullDevice) {
    // The muted sources use up the device's voices without being heard. A source of equal priority
    // then stays silent, while priority 0, the most important, gets a voice.
    for (int i = 0; i < 300; ++i) app.Spawn("AudioSource: {clip: sounds/tone, playOnEnable: true, mute: true}");
    app.Spawn("AudioSource: {clip: sounds/tone, playOnEnable: true}");
    EXPECT_LT(ListenSettled(0.1f).Peak(), SILENT);
    app.Spawn("AudioSource: {clip: sounds/tone, playOnEnable: true, priority: 0}");
    EXPECT_GT(ListenSettled(0.1f).Peak(), 10 * SILENT);
}

TEST_F(AudioManagerTest, FaultyPlaysAreReportedAndLeaveNothingBehind) {
    EXPECT_FALSE(AudioManager::Play("None"));
    EXPECT_TRUE(app.TakeErrors().empty());

    EXPECT_FALSE(AudioManager::Play("Unknown"));
    EXPECT_FALSE(AudioManager::Play("Tone", engine::Ref<SceneObject>()));
    EXPECT_TRUE(AudioManager::Play("Hollow"));
    // One error comes from the unknown event, one from the null carrier and one from the empty
    // clip. The last still returns a handle, but gives its source back.
    EXPECT_EQ(app.TakeErrors().size(), 3u);
    EXPECT_FALSE(AudioManager::IsPlaying("Hollow"));
    EXPECT_EQ(Idle(), POOL_SIZE);
}

TEST_F(AudioManagerTest, DrawsTheDeprecatedClipWithTheOthers) {
    std::map<std::string, int> drawn;
    for (int i = 0; i < 100; ++i) {
        ++drawn[AudioManager::Play("Old")->clip->Name()];
        AudioManager::Stop("Old", 0);
    }
    // With two equally likely clips, 100 draws have a standard deviation of 5, so a margin of 20
    // hardly ever fails by chance.
    EXPECT_NEAR(drawn["blip"], 50, 20);
    EXPECT_TRUE(app.Logged("Use of the Clip field is deprecated"));
}

}  // namespace
