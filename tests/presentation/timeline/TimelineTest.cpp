/*
 * Plays one-second timeline clips through DOTweenDirector and checks what they do to their
 * subject, which sounds they start and how long they hold back input. The Director helper builds a
 * scene from a clip's fields and the subject's components, and tests then play, pause or cut it
 * while running the app for known times. Held input shows in two shared places: the ControlManager
 * is locked and there is no current EventSystem.
 */
#include "core/controls/ControlManager.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/events/EventSystem.h"
#include "presentation/RegisterPresentation.h"
#include "presentation/audio/AudioManager.h"
#include "presentation/timeline/DOTweenDirector.h"
#include "presentation/tweening/TweenWidgets.h"
#include "support/Near.h"
#include "support/TestApp.h"

namespace Tarnwell {
namespace {

using namespace engine;
using namespace Brackenmill::Animation::DOTweenWidgets;
using Brackenmill::Animation::Tweening::DOTweenDirector;
using support::NearPoint;

// Scenes give these sounds as numbers, so the order matters: 1 is Win and 2 is Lose.
enum class Sound { None, Win, Lose };
ENGINE_ENUM(Sound, None, Win, Lose)

class TimelineTest : public testing::Test {
protected:
    /// Plays one clip of a second on the child "Subject".
    DOTweenDirector& Director(const std::string& clip, const std::string& subject = "Image: ~") {
        // Doubled braces come out of fmt as single ones. The clip's fields land inside a YAML map,
        // and the names subject and goal in them are resolved through the player's references.
        return *app.Spawn(fmt::format(R"(
DOTweenDirector:
TimelinePlayer:
  references: {{subject: ./Subject, goal: ./Goal}}
  timeline: {{type: DOTweenTimelineAsset, tracks: [{{type: DOTweenPlayableTrack, clips: [{{length: 1, asset: {{{}}}}}]}}]}}
children: [{{name: Subject, {}}}, {{name: Goal, position: [4, 0, 0]}}])",
                                      clip, subject))
                    .GetComponent<DOTweenDirector>();
    }
    static bool IsInputHeld() { return Controls::ControlManager::Instance().Locked(); }

    // Ends in a comma so that further fields can be appended.
    static inline const std::string CLIP = "type: DOTweenTimelineClip, m_AffectedTransform: subject, ";
    // Grows the subject from scale 1 to 3 in a second, so it is at 2 halfway.
    static inline const std::string GROW = CLIP + "m_AnimationType: Scale, m_TargetVector3Parameter: 3";

    support::TestApp app{RegisterPresentation};
};

TEST_F(TimelineTest, TimelineClipsOfEachKindPlayOnRequest) {
    const std::string fromInitial = "m_BooleanParameter: true, m_SetInitialValuesAtStart: true, ";
    auto& moved = Director(CLIP + "m_AnimationType: TranslateTo, m_TargetTransformParameter: goal", "scale: 1");
    auto& turned = Director(CLIP + "m_AnimationType: Rotate, m_TargetVector3Parameter: [0, 90, 0]");
    auto& faded = Director(CLIP + R"(m_AnimationType: Color, m_TargetColorParameter: "#00000000")", "CanvasGroup: ~");
    auto& filled = Director(CLIP + fromInitial + "m_AnimationType: Fill, m_TargetFloatParameter: 0.5");
    auto& sparked = Director("type: DOTweenTimelineParticleTriggerClip, m_ParticleSystem: subject",
                             "ParticleSystem: {playOnEnable: false, loop: true}");
    const auto subject = [](const DOTweenDirector& director) { return director.Object().Find("Subject"); };

    turned.Evaluate();
    app.Run(0.5f);
    // Evaluating a director must not start its tween, or clips would run without being asked to.
    EXPECT_EQ(tween::ActiveCount(), 0);
    // This clip sets its initial value at the start, so the image is already empty before Play.
    EXPECT_EQ(subject(filled)->GetComponent<Image>()->FillAmount(), 0);

    for (auto* director : {&moved, &turned, &faded, &filled, &sparked}) director->Play();
    app.Run(1.1f);
    EXPECT_EQ(subject(moved)->Position(), Vec3(4, 0, 0));
    // A turn of 90 degrees about y carries the forward direction over to the right.
    EXPECT_TRUE(NearPoint(subject(turned)->Forward(), RIGHT));
    EXPECT_EQ(subject(faded)->GetComponent<CanvasGroup>()->Alpha(), 0);
    EXPECT_EQ(subject(filled)->GetComponent<Image>()->FillAmount(), 0.5f);
    // The effect loops, so it outlasts the clip that started it.
    EXPECT_TRUE(subject(sparked)->GetComponent<ParticleSystem>()->IsPlaying());
}

TEST_F(TimelineTest, ClipsAndAppearancesPlayTheirSoundsOnTime) {
    // Marking the enum lets the plain numbers in the scenes below stand for its sounds.
    Audio::AudioEnumAttribute::Mark<Sound>();
    app.Spawn("base: templates/audio/audio_manager");
    app.Spawn("DoTweenAppear: {m_PlaySound: true, m_AudioEvent: 1, m_Delay: 0.2}");
    Director("type: DOTweenTimelineAudioTriggerClip, m_AudioEvent: 2").Play();
    app.Run(0.1f);
    // After 0.1 s the clip's sound is on, but the appearance still waits for its 0.2 s delay; at
    // 0.25 s that has passed.
    EXPECT_TRUE(Audio::AudioManager::IsPlaying(Sound::Lose));
    EXPECT_FALSE(Audio::AudioManager::IsPlaying(Sound::Win));
    app.Run(0.15f);
    EXPECT_TRUE(Audio::AudioManager::IsPlaying(Sound::Win));
}

TEST_F(TimelineTest, PausingATimelinePausesItsTween) {
    DOTweenDirector& director = Director(GROW);
    const SceneObject& subject = director.Object().Child(0);
    director.Play();
    app.Run(0.5f);
    director.Director().Pause();
    app.Run(1);
    // The second spent paused must not count, so the scale is still the halfway value of 1 + 2 *
    // 0.5 = 2.
    EXPECT_NEAR(subject.LocalScale().x, 2, 0.05);
    director.Play();
    // Half a second of the clip is left, and the extra 0.05 s makes sure that it ends.
    app.Run(0.55f);
    EXPECT_EQ(subject.LocalScale(), Vec3(3));
}

TEST_F(TimelineTest, InputIsHeldUntilTheLastTimelineEnds) {
    int completions = 0;
    DOTweenDirector::OnSequenceCompleted.Subscribe(ApplicationLifetime(), [&] { ++completions; });
    DOTweenDirector& first = Director(GROW);
    first.Play();
    app.Run(0.5f);
    // Playing a running timeline again neither restarts it nor adds another hold. The first still
    // ends at 1 s and the second at 1.5 s, so at 1.2 s there is one completion and input is still
    // held.
    first.Play();
    Director(GROW).Play();
    app.Run(0.7f);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(IsInputHeld() && !EventSystem::Current());
    app.Run(0.5f);
    EXPECT_EQ(completions, 2);
    EXPECT_TRUE(!IsInputHeld() && EventSystem::Current());
}

TEST_F(TimelineTest, InputComesBackHoweverATimelineIsCutShort) {
    // A cut timeline does not run to its end, so each of these ways has to release input and end
    // the tween itself.
    const std::function<void(DOTweenDirector&)> cuts[] = {
        [](DOTweenDirector& director) { director.Stop(); },
        [](DOTweenDirector& director) { director.Object().SetActive(false); },
        [](DOTweenDirector& director) { Destroy(director.Object()); },
    };
    for (const auto& cut : cuts) {
        DOTweenDirector& director = Director(GROW);
        director.Play();
        app.Step(3);
        ASSERT_TRUE(IsInputHeld() && !EventSystem::Current());
        cut(director);
        // The director may be destroyed by now, so the checks after this look at shared state and
        // leave the reference alone.
        app.Step(3);
        EXPECT_TRUE(!IsInputHeld() && EventSystem::Current());
        EXPECT_EQ(tween::ActiveCount(), 0);
    }
}

}  // namespace
}  // namespace Tarnwell
