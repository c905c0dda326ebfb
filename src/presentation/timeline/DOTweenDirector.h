#pragma once

#include "engine/animation/Timeline.h"

namespace Brackenmill::Animation::Tweening {

/// A track of tween and trigger clips. They last a quarter of a second unless told otherwise.
class DOTweenPlayableTrack final : public engine::PlayableTrack {
public:
    /// Throws `std::bad_cast` for a clip of another kind.
    void HandleCreateMixer() override;

private:
    void HandleCreateClip(engine::TimelineClip& clip) override { clip.length = 0.25; }
};

class DOTweenTimelineAsset final : public engine::TimelineAsset {
public:
    static void Describe(engine::TypeInfo<DOTweenTimelineAsset>& type);

    bool ShouldDisableInput = true;
};

/// Plays the timeline of the player beside it on request, and holds the player's input back meanwhile.
/// gallery/timeline.yaml is an example.
class DOTweenDirector final : public engine::Component {
public:
    static constexpr std::string_view INPUT_LOCK = "DOTweenDirectorLock";

    /// On the first frame after a played timeline has ended or been stopped.
    static inline engine::Event<> OnSequenceCompleted;

    static void Describe(engine::TypeInfo<DOTweenDirector>& type);

    void Play();
    void Stop() { Director().Stop(); }
    void Evaluate() { Director().Evaluate(); }
    /// For editing tools.
    void HandleEdit();

    engine::TimelinePlayer& Director() const { return *GetComponent<engine::TimelinePlayer>(); }
    /// Empty when the player has another kind of timeline.
    std::shared_ptr<DOTweenTimelineAsset> PlayableAsset() const;

private:
    /// How many directors hold input back.
    static inline engine::Static<int> s_InputLock;

    void HandleCreate() override;
    void HandleDisable() override { ReleaseInput(); }
    void HandleDestroy() override;
    void Update() override;

    void OnEnd() { SetEnabled(false); }
    void HoldInput();
    void ReleaseInput();
    /// From the next frame, so that the press that started or ended the timeline runs its course.
    void SetInputSystemActive();
    void SwitchEventSystem();

    bool m_HoldsInput = false;
    bool m_OwesSwitch = false;
};

}  // namespace Brackenmill::Animation::Tweening
