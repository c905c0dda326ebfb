/*
 * Plays the game's sound events through the audio manager and measures what comes out. The ears
 * own the app and record one stretch of output at a time, so a test spawns the manager first, then
 * plays, then listens. One test takes the events singly for loudness and a proper end, another
 * compares their clips without playing them, and the last piles events up to look for clipping.
 * Both tests that play take their pitches from PitchOf.
 */
#include <map>

#include "common/RegisterShipped.h"
#include "presentation/audio/AudioEventsData.h"
#include "presentation/audio/AudioManager.h"
#include "run/flow/AudioEvents.h"
#include "support/Ears.h"

namespace {

using sablewing::QXJ::AudioEvents;
using Tarnwell::Audio::AudioManager;

/// The pitch that the game passes.
float PitchOf(AudioEvents event) {
    using enum AudioEvents;
    // An event that is not named here is played at 1. If the game passes another pitch for it, it
    // needs a case here, or the tests measure a sound that no player hears.
    if (event == Ring_Collect || event == ClickButton || event == BackButton) return 0.5f;
    return event == Diamonds_Collect ? 0.75f : 1;
}

TEST(Sounds, EveryEventIsAudibleLevelAndEnds) {
    support::Ears ears(RegisterShipped);
    ears.app.Spawn("base: templates/audio/audio_manager");
    // Read before anything plays, so this is the full pool. A smaller number after an event means
    // that a source was not given back.
    const int poolSize = AudioManager::Instance()->AvailableSourceCount();

    for (const auto& [name, number] : engine::EnumInfoOf<AudioEvents>().entries) {
        const auto event = static_cast<AudioEvents>(number);
        if (event == AudioEvents::None) continue;
        ASSERT_TRUE(AudioManager::Play(AudioManager::IntToMainEnum(number), {.pitch = PitchOf(event)})) << name;

        float loudest = 0;
        // At most 200 stretches of 0.05 seconds, so a sound has ten seconds to end. The loop stops
        // sooner once it has ended.
        for (int i = 0; i < 200 && AudioManager::IsPlaying(event); ++i) {
            const support::Recording moment = ears.Listen(0.05f);
            // The loudest stretch counts and not the average, so a long quiet tail does not make
            // an event seem too soft.
            loudest = std::max(loudest, moment.Level());
            EXPECT_LT(moment.Peak(), 0.7f) << name;
        }
        EXPECT_GT(loudest, 0.03f) << name;
        EXPECT_LT(loudest, 0.2f) << name;
        EXPECT_EQ(AudioManager::Instance()->AvailableSourceCount(), poolSize) << name;
        ears.Listen(0.05f);
    }
}

TEST(Sounds, EachEventHasARecipeOfItsOwn) {
    support::Ears ears(RegisterShipped);
    const auto events = engine::LoadAsset<Tarnwell::Audio::AudioEventsData>("assets/audio/events");
    std::map<const engine::AudioClip*, std::string> owners;
    for (const auto& [name, number] : engine::EnumInfoOf<AudioEvents>().entries) {
        if (static_cast<AudioEvents>(number) == AudioEvents::None) continue;
        const Tarnwell::Audio::AudioData& data = events->GetEvent(std::string(name));
        EXPECT_FALSE(data.Clips.empty()) << name;
        for (const auto& clip : data.Clips) {
            // A clip that is already there keeps its first owner, so the message can name both
            // events. Clips are compared by address, and one listed twice in the same event fails
            // as well.
            const auto [owner, isNew] = owners.emplace(clip.get(), name);
            EXPECT_TRUE(isNew) << name << " sounds like " << owner->second;
        }
    }
}

TEST(Sounds, TheBusiestMomentsDoNotClip) {
    using enum AudioEvents;
    support::Ears ears(RegisterShipped);
    ears.app.Spawn("base: templates/audio/audio_manager");

    const std::vector<AudioEvents> moments[] = {
        {Ring_Collect, Ring_Collect, Ring_Collect, FeverMode_Activation, ColorChangerTrigger},
        {Ring_WrongColor, Ring_WrongColorBreak, Obstacle_LostRings},
        {Win, Applause, CristalExplosion, Coin_Spawn, Coin_Collect}};
    for (const auto& events : moments) {
        // Fifteen rounds of 0.07 seconds make about one second. Sounds longer than a round overlap
        // with their own repeats, which is what drives the peak up.
        for (int repeat = 0; repeat < 15; ++repeat) {
            for (const AudioEvents event : events) AudioManager::Play(event, {.pitch = PitchOf(event)});
            EXPECT_LT(ears.Listen(0.07f).Peak(), 1) << engine::EnumName(events.front());
        }
        // Lets the sounds fade before the next group, so that each peak belongs to the events it
        // is reported for.
        ears.Listen(3);
    }
    // The results of Play are not checked above, so a pool that ran dry has to be found in the
    // log.
    EXPECT_FALSE(ears.app.Logged("Not enough sources"));
}

}  // namespace
