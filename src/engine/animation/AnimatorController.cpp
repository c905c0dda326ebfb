/*
 * Reads a controller from its content form, and holds the sampling and condition tests that the
 * animator uses while playing. Parameters are read first, then clips, states and transitions,
 * because later entries look up names in the earlier lists and store indices. The parts aren't
 * listed in the content; they are gathered from the tracks as the clips are read. Bad content ends
 * in a Fail call on the value concerned.
 */
#include "engine/animation/AnimatorController.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/text/Numbers.h"
#include "engine/text/Strings.h"

namespace engine {
namespace {

using Controller = AnimatorController;
using Test = Controller::Condition::Test;

// An axis without a curve keeps the rest value, which is 0 for position and rotation and 1 for
// scale, and so leaves the authored pose unchanged.
Vec3 Evaluate(const AnimationClip::Track::Curves& curves, float time, float rest) {
    Vec3 value(rest);
    for (int axis = 0; axis < 3; ++axis) {
        if (curves[axis]) value[axis] = curves[axis]->Evaluate(time);
    }
    return value;
}

// If two items share a name, the first one is found.
template <class Named>
size_t IndexOf(const std::vector<Named>& list, std::string_view name, const Value& where, std::string_view kind) {
    const auto found = std::ranges::find(list, name, &Named::name);
    if (found == list.end()) where.Fail(fmt::format("there is no {} '{}'", kind, name));
    return found - list.begin();
}

/// A missing key counts as no items, and a single value as one.
std::vector<Value> ItemsOf(const Value& map, std::string_view key) {
    const auto value = map.Find(key);
    if (!value) return {};
    return value->IsList() ? value->Items() : std::vector{*value};
}

std::vector<Value> EntriesOf(const Value& map, std::string_view key) {
    const auto value = map.Find(key);
    return value ? value->Entries() : std::vector<Value>();
}

AnimatorParameter ReadParameter(const Value& entry) {
    // The forms are "jump: trigger" and, with a default, "pace: {float: 2}", where the key of the
    // single entry is the type.
    if (entry.IsMap() && entry.Entries().size() != 1) entry.Fail("expected a type, or {type: default}");
    const std::optional<Value> preset = entry.IsMap() ? std::optional(entry.Entries().front()) : std::nullopt;
    const std::string& type = preset ? preset->Key() : entry.Text();

    AnimatorParameter parameter{entry.Key(), Animator::Id(entry.Key())};
    if (type == "float" || type == "int") {
        parameter.type = type == "int" ? AnimatorParameterType::Int : AnimatorParameterType::Float;
        if (preset) parameter.defaultValue = preset->As<float>();
    } else if (type == "bool" || type == "trigger") {
        parameter.type = type == "bool" ? AnimatorParameterType::Bool : AnimatorParameterType::Trigger;
        if (preset) parameter.defaultValue = preset->As<bool>() ? 1 : 0;
    } else {
        entry.Fail("expected float, int, bool or trigger");
    }
    return parameter;
}

/// A looping clip runs through its seam instead of slowing down there.
Curve ReadChannel(const Value& value, bool loops) {
    std::vector<CurveKey> keys = value.As<Curve>().Keys();
    if (loops && value.IsList() && keys.size() > 2 && keys.front().value == keys.back().value) {
        const CurveKey& last = keys[keys.size() - 2];
        // Both end keys get the same tangent, worked out as if the last key but one came just
        // before the first. With keys at 0, 0.25, 0.75 and 1, the neighbours of the seam lie at
        // -0.25 and 0.25.
        keys.front().outTangent = keys.back().inTangent = SmoothTangent(
            {last.time - keys.back().time, last.value}, {0, keys.front().value}, {keys[1].time, keys[1].value});
    }
    return Curve(std::move(keys));
}

AnimationClip::Track ReadTrack(Controller& controller, const Value& entry, bool loops) {
    entry.AllowOnly({"x", "y", "z", "rx", "ry", "rz", "sx", "sy", "sz", "scale", "phase", "optional"});
    // Tracks that name the same path share one part, whichever clips they belong to.
    auto part = std::ranges::find(controller.parts, entry.Key(), &Controller::Part::path);
    if (part == controller.parts.end()) part = controller.parts.insert(part, {entry.Key()});
    // A part starts as optional and stays so only while every track that names it says so. One
    // track without the key makes it required.
    part->isOptional &= entry.Get("optional", false);

    // The part is kept as an index because the list can still grow and move its items.
    AnimationClip::Track track{static_cast<size_t>(part - controller.parts.begin()), entry.Get("phase", 0.0f)};
    const auto read = [&](const std::string& key, std::optional<Curve>& curve) {
        if (const auto value = entry.Find(key)) curve = ReadChannel(*value, loops);
        return curve.has_value();
    };
    for (int axis = 0; axis < 3; ++axis) {
        const std::string name(1, "xyz"[axis]);
        // The flags collect what any clip keys on this part, and the animator writes only those
        // channels.
        part->moves |= read(name, track.position[axis]);
        part->turns |= read("r" + name, track.rotation[axis]);
        // The common scale is read first, so that a curve for a single axis replaces it. The flag
        // on the next line still covers both, since the reader reports whether the curve is set,
        // not whether this key set it.
        read("scale", track.scale[axis]);
        part->scales |= read("s" + name, track.scale[axis]);
    }
    return track;
}

AnimationClip ReadClip(Controller& controller, const Value& entry) {
    entry.AllowOnly({"length", "loop", "tracks", "events"});
    AnimationClip clip{entry.Key(), entry.Get("length", 1.0f), entry.Get("loop", false)};
    // Put as a negation so that NaN fails too. The animator divides by this length.
    if (!(clip.length > 0)) entry.Fail("a clip's length must be above 0");
    for (const Value& track : EntriesOf(entry, "tracks")) {
        clip.tracks.push_back(ReadTrack(controller, track, clip.loops));
    }
    for (const Value& event : ItemsOf(entry, "events")) {
        event.AllowOnly({"at", "call", "on"});
        // The time is a fraction of the clip, not seconds: 0.5 in a 2-second clip is one second
        // in.
        clip.events.push_back({event["at"].As<float>(), event["call"].Text(), event.Get<std::string>("on", ".")});
        if (clip.events.back().at != Clamp01(clip.events.back().at)) event["at"].Fail("expected a time from 0 to 1");
    }
    return clip;
}

Controller::State ReadState(const Controller& controller, const Value& entry) {
    const auto clip = [&](const Value& name) { return IndexOf(controller.clips, name.Text(), name, "clip"); };
    const auto parameter = [&](std::string_view key) -> std::optional<size_t> {
        const auto name = entry.Find(key);
        if (!name) return std::nullopt;
        return IndexOf(controller.parameters, name->Text(), *name, "parameter");
    };
    // The short form names just a clip, which becomes a single motion at threshold 0.
    if (entry.IsScalar()) return {entry.Key(), {{0, clip(entry)}}};

    entry.AllowOnly({"clip", "clips", "blend", "speed", "speedBy", "behaviours"});
    Controller::State state{entry.Key(), {}, parameter("blend"), parameter("speedBy"), entry.Get("speed", 1.0f)};
    state.behaviours = entry.Get("behaviours", state.behaviours);
    if (!state.blendParameter) {
        state.motions.push_back({0, clip(entry["clip"])});
        return state;
    }
    for (const Value& item : entry["clips"].Items()) {
        const std::vector<Value> pair = item.Items();
        if (pair.size() != 2) item.Fail("expected [value, clip]");
        state.motions.push_back({pair[0].As<float>(), clip(pair[1])});
    }
    // The animator reads the first motion without checking that there is one.
    if (state.motions.empty()) entry.Fail("a blend needs a clip");
    // MixOf stops at the first threshold that isn't below the value, which works only in rising
    // order. A stable sort keeps equal thresholds as authored.
    std::ranges::stable_sort(state.motions, {}, &Controller::State::Motion::threshold);
    return state;
}

Controller::Condition ReadCondition(const Controller& controller, const Value& value) {
    const auto parameter = [&](std::string_view name) {
        return IndexOf(controller.parameters, Trim(name), value, "parameter");
    };
    const std::string_view text = value.Text();
    // This has to be tested before the plain name below, which would otherwise look for a
    // parameter called "not ..." and fail.
    if (text.starts_with("not ")) return {parameter(text.substr(4)), Test::Unset};

    // "pace > 0.5" splits into the name, Greater and 0.5. Text without a sign is just a name, and
    // holds when its value isn't 0.
    const size_t sign = text.find_first_of("<>=");
    if (sign == text.npos) return {parameter(text), Test::Set};
    const auto threshold = TryParseNumber<float>(Trim(text.substr(sign + 1)));
    if (!threshold) value.Fail("expected a number to compare with");
    const Test test = text[sign] == '>' ? Test::Greater : text[sign] == '<' ? Test::Less : Test::Equal;
    return {parameter(text.substr(0, sign)), test, *threshold};
}

Controller::Transition ReadTransition(const Controller& controller, const Value& item) {
    item.AllowOnly({"from", "to", "when", "after", "fade"});
    const auto state = [&](const Value& name) { return IndexOf(controller.states, name.Text(), name, "state"); };

    Controller::Transition transition{.to = state(item["to"]), .after = item.Get("after", 0.0f)};
    transition.fade = item.Get("fade", transition.fade);
    for (const Value& name : ItemsOf(item, "from")) transition.from.push_back(state(name));
    // Without sources, the transition applies from every state but its target, since it would
    // otherwise restart the target as long as its conditions held. A state can still lead to
    // itself if it is named as a source.
    if (transition.from.empty()) {
        for (size_t other = 0; other < controller.states.size(); ++other) {
            if (other != transition.to) transition.from.push_back(other);
        }
    }
    // With no conditions the transition depends on its source and waiting time alone.
    for (const Value& text : ItemsOf(item, "when")) transition.conditions.push_back(ReadCondition(controller, text));
    return transition;
}

void Read(Controller& controller, const Value& map) {
    map.AllowOnly({"type", "base", "parameters", "clips", "states", "transitions"});
    for (const Value& entry : EntriesOf(map, "parameters")) controller.parameters.push_back(ReadParameter(entry));
    for (const Value& entry : EntriesOf(map, "clips")) controller.clips.push_back(ReadClip(controller, entry));
    for (const Value& entry : EntriesOf(map, "states")) controller.states.push_back(ReadState(controller, entry));
    // The animator enters state 0 without a check.
    if (controller.states.empty()) map.Fail("a controller needs a state");
    for (const Value& item : ItemsOf(map, "transitions")) {
        controller.transitions.push_back(ReadTransition(controller, item));
    }
}

}  // namespace

PoseOffset PoseOffset::Blend(const PoseOffset& from, const PoseOffset& to, float weight) {
    return {Lerp(from.position, to.position, weight), Lerp(from.rotation, to.rotation, weight),
            Lerp(from.scale, to.scale, weight)};
}

PoseOffset AnimationClip::Track::Sample(float time) const {
    // The angles are evaluated one by one before they become a quaternion, so a curve can run
    // through more than a full turn.
    return {Evaluate(position, time, 0), FromEuler(Evaluate(rotation, time, 0)), Evaluate(scale, time, 1)};
}

void AnimationClip::Sample(double cycles, std::span<PoseOffset> parts) const {
    for (const Track& track : tracks) {
        // A phase of 0.25 makes the track lag by a quarter of the clip. At 0.1 cycles that gives
        // -0.15, which a loop wraps to 0.85, while a clip that doesn't loop passes it to the
        // curves as it is.
        const double time = cycles - track.phase;
        parts[track.part] = track.Sample(static_cast<float>(loops ? time - std::floor(time) : time));
    }
}

bool AnimatorController::Condition::Holds(float value) const {
    switch (test) {
        case Test::Set:
            return value != 0;
        case Test::Unset:
            return value == 0;
        case Test::Greater:
            return value > threshold;
        case Test::Less:
            return value < threshold;
        // The comparison is exact, which suits whole numbers: a float holds them without error up
        // to 16,777,216.
        case Test::Equal:
            return value == threshold;
    }
    return false;
}

void AnimatorController::Describe(TypeInfo<AnimatorController>& type) {
    type.Reader(&Read);
}

}  // namespace engine
