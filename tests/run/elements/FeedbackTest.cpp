/*
 * Checks that rings, walls and gates answer a touch with sound, particles and motion. The run goes
 * on until a case's own predicate sees the touch, and the particle and tween counts from just
 * before it are compared with those two frames later.
 */
#include <functional>

#include <gmock/gmock.h>

#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "presentation/audio/AudioManager.h"
#include "run/Track.h"
#include "run/flow/AudioEvents.h"

namespace sablewing::QXJ {
namespace {

// Sums over all the particle systems that the search finds, so a burst counts whichever of them
// throws it.
int LiveParticles() {
    int count = 0;
    for (const auto& system : engine::FindComponents<engine::ParticleSystem>()) count += system->ParticleCount();
    return count;
}

// Within two frames of the touch, the thing is seen to move, throws particles and is heard.
TEST(Feedback, EveryPickUpHitAndGateAnswersAtOnce) {
    // Each predicate reads the effect on the game, a changed ring count or runner colour, to find
    // the moment of the touch.
    const struct {
        std::string_view thing;
        AudioEvents sound;
        std::function<bool()> touched;
    } cases[] = {
        {"{base: test/ring_green}", AudioEvents::Ring_Collect, [] { return Track::Rings() > Track::START_RINGS; }},
        {"{base: test/ring_red}", AudioEvents::Ring_WrongColor, [] { return Track::Rings() < Track::START_RINGS; }},
        {"{base: templates/obstacles/wall}", AudioEvents::Obstacle_LostRings,
         [] { return Track::Rings() < Track::START_RINGS; }},
        {"{base: templates/gates/red}", AudioEvents::ColorChangerTrigger,
         [] { return Track::Runner().Color() == GameplayColors::Red; }},
    };
    Track game;
    for (const auto& [thing, sound, touched] : cases) {
        SCOPED_TRACE(thing);
        game.Lay(
            fmt::format("{{name: Test, base: templates/bricks/plain_20, children: [{{name: Layout, position: [0, 0, "
                        "10], children: [{}]}}]}}",
                        thing));
        game.StartAt(0);
        int particles = 0, tweens = 0;
        // The counts are refreshed on each frame without a touch. On the touching frame the
        // predicate returns before it stores them, so they keep the values of the frame before.
        ASSERT_TRUE(game.RunUntil([&] {
            if (touched()) return true;
            particles = LiveParticles();
            tweens = engine::tween::ActiveCount();
            return false;
        }));
        game.Step(2);
        EXPECT_TRUE(Tarnwell::Audio::AudioManager::IsPlaying(sound));
        // A strict comparison, since effects that were already running before the touch prove
        // nothing.
        EXPECT_GT(LiveParticles(), particles);
        EXPECT_GT(engine::tween::ActiveCount(), tweens);
    }
}

}  // namespace
}  // namespace sablewing::QXJ
