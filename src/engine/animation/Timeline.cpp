/*
 * Moves a time along a timeline and tells the behaviour of each clip when it is entered and left.
 * RebuildGraph creates the behaviours, Step advances the time, and Sweep compares it with the span
 * of each clip. Callbacks may pause, stop or rebuild the player, so each walk over the graph holds
 * its own reference to it.
 */
#include "engine/animation/Timeline.h"

#include "engine/animation/AnimationSystem.h"
#include "engine/host/System.h"

namespace engine {

void PlayableTrack::Describe(TypeInfo<PlayableTrack>& type) {
    type.Shorthand("clips", [](PlayableTrack& track, const Value& list) {
        track.clips.clear();
        for (const Value& item : list.Items()) {
            item.AllowOnly({"start", "length", "asset"});
            auto asset = item["asset"].As<std::shared_ptr<PlayableAsset>>();
            if (!asset) item.Fail("a clip needs an asset");
            TimelineClip& clip = track.CreateClip(std::move(asset), item.Get("start", 0.0));
            // Without a length in the content, the clip keeps the default that CreateClip took
            // from the asset.
            clip.length = item.Get("length", clip.length);
        }
    });
}

TimelineClip& PlayableTrack::CreateClip(std::shared_ptr<PlayableAsset> asset, double start) {
    clips.push_back({start, asset->DefaultLength(), asset->Name(), asset});
    HandleCreateClip(clips.back());
    return clips.back();
}

double TimelineAsset::Duration() const {
    // A timeline without clips lasts 0 seconds, so its player stops in its first step.
    double end = 0;
    for (const auto& track : tracks) {
        if (!track) continue;
        for (const TimelineClip& clip : track->clips) end = std::max(end, clip.start + clip.length);
    }
    return end;
}

void TimelinePlayer::Describe(TypeInfo<TimelinePlayer>& type) {
    type.Field("timeline", &TimelinePlayer::timeline);
    type.Field("playOnCreate", &TimelinePlayer::playOnCreate);
    type.Field("references", &TimelinePlayer::references);
    type.Operation("Play", &TimelinePlayer::Play);
    type.Operation("Pause", &TimelinePlayer::Pause);
    type.Operation("Stop", &TimelinePlayer::Stop);
}

void TimelinePlayer::Start() {
    if (playOnCreate) Play();
}

void TimelinePlayer::HandleEnable() {
    System<AnimationSystem>().Add(*this);
}

void TimelinePlayer::HandleDisable() {
    if (m_IsPlaying) Stop();
}

void TimelinePlayer::Play() {
    if (m_IsPlaying) return;
    if (!m_Graph) RebuildGraph();
    LeaveAll();  // Clips that an evaluation has entered have not been played yet.
    // Tested after LeaveAll, whose callbacks may have changed any of this. Without a timeline
    // there is no graph, and nothing plays.
    m_IsPlaying = m_Graph && Enabled() && Object().ActiveInHierarchy();
}

void TimelinePlayer::Pause() {
    // Cleared first, so that a Sweep whose callback led here sees the change and ends. The time
    // and graph are kept for Play to resume from.
    m_IsPlaying = false;
    LeaveAll();
}

void TimelinePlayer::Stop() {
    Pause();
    m_Graph.reset();
    m_Time = 0;
}

void TimelinePlayer::Evaluate() {
    if (!m_Graph) RebuildGraph();
    Sweep(m_Time, m_IsPlaying);
}

void TimelinePlayer::RebuildGraph() {
    // The old behaviours must hear that their clips are left before their graph is dropped.
    LeaveAll();
    m_Graph.reset();
    if (!timeline) return;

    const auto graph = std::make_shared<Graph>();
    for (const auto& track : timeline->tracks) {
        if (!track) continue;
        track->HandleCreateMixer();
        for (const TimelineClip& clip : track->clips) {
            graph->push_back({clip.start, clip.length, clip.asset->CreateBehaviour(*this)});
        }
    }
    m_Graph = graph;
    // Walks the local graph, which stays alive even if one of these handlers stops the player.
    for (const Playable& playable : *graph) log::Guard("a timeline", [&] { playable.behaviour->HandleGraphStart(); });
}

Ref<SceneObject> TimelinePlayer::Resolve(const std::string& key) const {
    const auto found = references.find(key);
    return found == references.end() ? nullptr : found->second;
}

void TimelinePlayer::Step(float seconds) {
    if (!m_IsPlaying) return;
    const double from = std::exchange(m_Time, m_Time + seconds);
    Sweep(from, true);
    if (!timeline || m_Time >= timeline->Duration()) Stop();
}

void TimelinePlayer::Sweep(double from, bool isPlayback) {
    const auto graph = m_Graph;
    if (!graph) return;
    for (Playable& playable : *graph) {
        if (m_Graph != graph || m_IsPlaying != isPlayback) return;
        const double end = playable.start + playable.length;
        // A clip counts as touched even if the step jumps right over it: from 0.9 to 1.1, one at
        // 1.0 of length 0.05 is entered and left in the same sweep. The second comparison lets in
        // a clip of length 0.
        const bool isTouched = m_Time >= playable.start && (from < end || from <= playable.start);
        if (isTouched && !playable.isEntered) Notify(playable, true, isPlayback);
        if (playable.isEntered && (m_Time < playable.start || m_Time >= end)) Notify(playable, false, isPlayback);
    }
}

void TimelinePlayer::LeaveAll() {
    const auto graph = m_Graph;
    if (!graph) return;
    for (Playable& playable : *graph) {
        if (playable.isEntered) Notify(playable, false, true);
    }
}

void TimelinePlayer::Notify(Playable& playable, bool enters, bool isPlayback) {
    // Set before the callback, because a callback that pauses the player reaches LeaveAll, which
    // would otherwise leave this clip twice or miss it.
    playable.isEntered = enters;
    // The time is local to the clip and held within it, so leaving late reports its full length
    // and no more.
    const PlayableInfo info{Clamp(m_Time - playable.start, 0.0, playable.length), playable.length, isPlayback};
    const auto handler = enters ? &PlayableBehaviour::HandlePlay : &PlayableBehaviour::HandlePause;
    log::Guard("a timeline", [&] { (*playable.behaviour.*handler)(info); });
}

}  // namespace engine
