#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

class TimelinePlayer;

/// Where the play head is, as one clip sees it.
struct PlayableInfo {
    double time = 0;  ///< Seconds into the clip, held within its length.
    double length = 0;
    bool isPlayback = true;  ///< False when the timeline is only evaluated.
};

/// What a clip does in one player.
class PlayableBehaviour {
public:
    virtual ~PlayableBehaviour() = default;

    virtual void HandleGraphStart() {}
    /// The play head has entered the clip, or goes on inside it after a pause.
    virtual void HandlePlay(const PlayableInfo&) {}
    /// The play head has left the clip, or has halted inside it.
    virtual void HandlePause(const PlayableInfo&) {}
};

/// The authored settings of a clip.
class PlayableAsset : public Asset {
public:
    virtual std::unique_ptr<PlayableBehaviour> CreateBehaviour(const TimelinePlayer& player) const = 0;
    virtual double DefaultLength() const { return 1; }
};

struct TimelineClip {
    double start = 0;  ///< Seconds.
    double length = 0;
    std::string displayName;
    std::shared_ptr<PlayableAsset> asset;
};

/// In content a clip without a `length` gets the one that its track or its asset suggests.
class PlayableTrack : public Asset {
public:
    static void Describe(TypeInfo<PlayableTrack>& type);

    /// The reference lasts until the next clip is made.
    TimelineClip& CreateClip(std::shared_ptr<PlayableAsset> asset, double start);

    /// Called whenever a player builds its graph, before the behaviours are made.
    virtual void HandleCreateMixer() {}

    std::vector<TimelineClip> clips;

protected:
    virtual void HandleCreateClip(TimelineClip&) {}
};

///     type: TimelineAsset
///     tracks:
///       - type: PlayableTrack
///         clips:
///           - {start: 0.5, length: 1, asset: {type: SomeClip, someTarget: panel}}
class TimelineAsset : public Asset {
public:
    static void Describe(TypeInfo<TimelineAsset>& type) { type.Field("tracks", &TimelineAsset::tracks); }

    /// Seconds to the end of the last clip.
    double Duration() const;

    std::vector<std::shared_ptr<PlayableTrack>> tracks;
};

/// Plays a timeline once, in game time. Clips name scene objects by the keys of `references`.
///
///     TimelinePlayer: {timeline: timelines/intro, playOnCreate: true, references: {panel: ./Panel}}
class TimelinePlayer final : public Component {
public:
    static void Describe(TypeInfo<TimelinePlayer>& type);

    /// From the start, or on from a pause.
    void Play();
    void Pause();
    /// Rewinds and drops the graph.
    void Stop();
    /// Tells the clips where the play head is, without playing.
    void Evaluate();
    /// Makes the behaviours anew, and tells them that the graph starts.
    void RebuildGraph();

    bool IsPlaying() const { return m_IsPlaying; }
    double CurrentTime() const { return m_Time; }
    void SetCurrentTime(double seconds) { m_Time = seconds; }

    /// Empty for an unknown key.
    Ref<SceneObject> Resolve(const std::string& key) const;

    std::shared_ptr<TimelineAsset> timeline;
    bool playOnCreate = true;
    std::map<std::string, Ref<SceneObject>> references;

private:
    friend class AnimationSystem;

    struct Playable {
        double start;
        double length;
        std::unique_ptr<PlayableBehaviour> behaviour;
        bool isEntered = false;
    };
    using Graph = std::vector<Playable>;

    void Start() override;
    void HandleEnable() override;
    void HandleDisable() override;

    void Step(float seconds);
    /// Enters every clip that the play head touches between `from` and now, and leaves those that it is not in.
    void Sweep(double from, bool isPlayback);
    void LeaveAll();
    void Notify(Playable& playable, bool enters, bool isPlayback);

    std::shared_ptr<Graph> m_Graph;  ///< Shared, since a behaviour may stop the player while it is being called.
    double m_Time = 0;
    bool m_IsPlaying = false;
};

}  // namespace engine
