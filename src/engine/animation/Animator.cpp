/*
 * Plays a state machine of clips on the scene objects beneath the animator. Each step enters the
 * first state if none is playing, follows at most one transition, advances the layers, blends them
 * into one offset for each part, writes these on top of the rest pose and then raises clip events.
 * The layers are a stack of fading states with the current one last. Parameter values and bound
 * parts share their indices with the controller's lists, so they have to be rebuilt whenever the
 * controller changes.
 */
#include "engine/animation/Animator.h"

#include <algorithm>

#include "engine/animation/AnimationSystem.h"
#include "engine/content/Registry.h"
#include "engine/host/Application.h"

namespace engine {
namespace {

/// Beyond this many interrupted fades, the oldest is too faint to matter.
constexpr size_t MAX_LAYERS = 4;

/// Follows "../A/B"; a plain name may also lie deeper.
Ref<SceneObject> FindPart(SceneObject& root, std::string_view path) {
    if (path == "." || path.empty()) return root;
    if (path.starts_with("./")) return root.Find(path.substr(2));
    if (path.starts_with("..")) {
        // "../A/B" loses three characters and goes on from the parent as "A/B". The minimum covers
        // a bare "..", which leaves an empty path and so means the parent itself.
        return root.Parent() ? FindPart(*root.Parent(), path.substr(std::min<size_t>(path.size(), 3))) : nullptr;
    }
    if (const auto found = root.Find(path)) return found;
    // The children are tried depth first, so the first match in that order wins when a name occurs
    // more than once.
    for (SceneObject* child : root.Children()) {
        if (const auto found = FindPart(*child, path)) return found;
    }
    return {};
}

std::unique_ptr<StateBehaviour> CreateBehaviour(const std::string& name) {
    const Type* type = App().GetRegistry().FindType(name);
    std::unique_ptr<Trackable> created(type ? type->Create() : nullptr);
    // The object is owned while its type is tested, so one of the wrong type is freed as the error
    // is thrown. An unknown name leaves the pointer null and fails the same test.
    if (!dynamic_cast<StateBehaviour*>(created.get())) throw ContentError("'" + name + "' is not a state behaviour");
    return std::unique_ptr<StateBehaviour>(static_cast<StateBehaviour*>(created.release()));
}

}  // namespace

void Animator::Describe(TypeInfo<Animator>& type) {
    type.Field("controller", &Animator::m_Controller);
    type.Field("speed", &Animator::speed);
    type.AfterLoad(&Animator::ResetParameters);
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    // An empty offset puts a part back at rest. This has to come before the old controller is
    // released, because the bound parts point into it.
    for (const BoundPart& part : m_Parts) WritePart(part, {});
    m_Parts.clear();
    m_Layers.clear();
    m_Behaviours.clear();
    m_Controller = std::move(controller);
    ResetParameters();
}

void Animator::ResetParameters() {
    m_Values.clear();
    for (const AnimatorParameter& parameter : Parameters()) m_Values.push_back(parameter.defaultValue);
}

std::span<const AnimatorParameter> Animator::Parameters() const {
    return m_Controller ? std::span(m_Controller->parameters) : std::span<const AnimatorParameter>();
}

size_t Animator::IndexOf(ParameterKey parameter) const {
    const auto parameters = Parameters();
    // An unknown parameter gives the length of the list, which callers recognise as out of range
    // for the values.
    return std::ranges::find(parameters, parameter.id, &AnimatorParameter::id) - parameters.begin();
}

void Animator::SetFloat(ParameterKey parameter, float value) {
    if (const size_t index = IndexOf(parameter); index < m_Values.size()) {
        // Values that aren't finite become 0, since they would otherwise spread into clip times
        // and blend weights.
        m_Values[index] = std::isfinite(value) ? value : 0;
    }
}

float Animator::GetFloat(ParameterKey parameter) const {
    const size_t index = IndexOf(parameter);
    return index < m_Values.size() ? m_Values[index] : 0;
}

// Naming the current state starts it again from the beginning. Without a controller, every name
// throws.
void Animator::Play(std::string_view state, float fade) {
    for (size_t index = 0; m_Controller && index < m_Controller->states.size(); ++index) {
        if (m_Controller->states[index].name == state) return Enter(index, fade);
    }
    throw std::invalid_argument(fmt::format("the animator of {} has no state '{}'", Object().Path(), state));
}

std::string_view Animator::StateName() const {
    return m_Layers.empty() ? std::string_view() : m_Controller->states[m_Layers.back().state].name;
}

std::vector<Ref<StateBehaviour>> Animator::Behaviours() const {
    CreateBehaviours();
    std::vector<Ref<StateBehaviour>> all;
    for (const auto& [state, behaviour] : m_Behaviours) all.emplace_back(*behaviour);
    return all;
}

void Animator::CreateBehaviours() const {
    // Instances are made once and kept until SetController clears them, so they outlast switching
    // the animator off and on.
    if (!m_Controller || !m_Behaviours.empty()) return;
    for (size_t state = 0; state < m_Controller->states.size(); ++state) {
        for (const std::string& name : m_Controller->states[state].behaviours) {
            m_Behaviours.emplace_back(state, CreateBehaviour(name));
        }
    }
}

void Animator::Rebind() {
    if (!m_Controller) return;
    m_Parts.resize(m_Controller->parts.size());
    for (size_t i = 0; i < m_Parts.size(); ++i) {
        const AnimatorController::Part& part = m_Controller->parts[i];
        const Ref<SceneObject> object = FindPart(Object(), part.path);
        if (!object) {
            // The source is cleared as well, so WritePose doesn't take this part for a lost one
            // and search for it again in every frame.
            m_Parts[i] = {};
            if (!part.isOptional) log::Error("The animator of {} finds no object '{}'", Object().Path(), part.path);
        } else if (object != m_Parts[i].object) {
            // The present transform is taken as the rest pose, which is why an object that is
            // still bound is left alone: reading it again in mid-animation would add its offset
            // twice.
            m_Parts[i] = {object, &part, object->LocalPosition(), object->LocalRotation(), object->LocalScale()};
        }
    }
}

void Animator::HandleEnable() {
    System<AnimationSystem>().Add(*this);
}

void Animator::HandleDisable() {
    // The next enabling starts from the first state with default values. State behaviours get no
    // exit call here, and the objects stay in their last pose.
    m_Layers.clear();
    ResetParameters();
}

void Animator::Step(float seconds) {
    // This copy keeps the clips and states alive until the step ends, even if a callback or an
    // event sets another controller.
    const auto controller = m_Controller;
    if (!controller) return;
    // Behaviours and events are game code: they may switch the animator off, or give it another controller.
    const auto isInterrupted = [&] { return !IsActiveAndEnabled() || m_Controller != controller || m_Layers.empty(); };

    if (m_Layers.empty()) Enter(0, 0);
    // The test for empty layers also catches an animator that a callback switched off and on
    // again, since disabling clears them.
    if (!isInterrupted()) FollowTransitions();
    if (!isInterrupted()) Notify(m_Layers.back().state, &StateBehaviour::HandleStateUpdate);
    if (isInterrupted()) return;

    // Copied before the advance, so that RaiseEvents knows where this step's stretch of cycles
    // began.
    const Layer before = m_Layers.back();
    // A negative speed counts as 0, which holds clips and fades still instead of running them
    // backwards.
    for (Layer& layer : m_Layers) Advance(layer, seconds * std::max(speed, 0.0f));
    // Once the current state has full weight it hides the older layers, so they can go.
    if (m_Layers.back().weight >= 1) m_Layers.erase(m_Layers.begin(), m_Layers.end() - 1);
    WritePose();
    RaiseEvents(before, m_Layers.back().cycles);
}

void Animator::FollowTransitions() {
    const Layer& current = m_Layers.back();
    const auto holds = [this](const auto& condition) { return condition.Holds(m_Values[condition.parameter]); };
    for (const AnimatorController::Transition& transition : m_Controller->transitions) {
        // The time to wait is in clip lengths: 0.5 on a 2-second clip at speed 1 is one second.
        if (std::ranges::count(transition.from, current.state) == 0 || current.cycles < transition.after) continue;
        if (!std::ranges::all_of(transition.conditions, holds)) continue;
        for (const auto& condition : transition.conditions) {
            // Only the transition that is taken uses up its triggers. They are cleared before
            // Enter, so a handler called there can set them afresh.
            if (Parameters()[condition.parameter].type == AnimatorParameterType::Trigger) {
                m_Values[condition.parameter] = 0;
            }
        }
        return Enter(transition.to, transition.fade);
    }
}

void Animator::Enter(size_t state, float fade) {
    const std::optional<size_t> left = m_Layers.empty() ? std::nullopt : std::optional(m_Layers.back().state);
    if (m_Layers.size() == MAX_LAYERS) m_Layers.erase(m_Layers.begin());
    // The first state, and one without a fade, begins at full weight. This also keeps Advance from
    // dividing by a fade of 0.
    m_Layers.push_back({.state = state, .weight = left && fade > 0 ? 0.0f : 1.0f, .fade = fade});

    CreateBehaviours();
    // The new layer is already in place, so StateName gives the new state even during the exit
    // call.
    if (left) Notify(*left, &StateBehaviour::HandleStateExit);
    Notify(state, &StateBehaviour::HandleStateEnter);
}

void Animator::Notify(size_t state, void (StateBehaviour::*handler)(Animator&)) {
    for (size_t i = 0; i < m_Behaviours.size(); ++i) {
        // The pair is copied so that the behaviour survives its own handler, which may set another
        // controller and so empty this list.
        const auto [owner, behaviour] = m_Behaviours[i];
        if (owner == state) (*behaviour.*handler)(*this);
    }
}

void Animator::Advance(Layer& layer, float seconds) const {
    const AnimatorController::State& state = m_Controller->states[layer.state];
    const Mix mix = MixOf(layer);
    const float rate = state.speed * (state.speedParameter ? m_Values[*state.speedParameter] : 1);
    // Both clips share one count of cycles, which keeps them in step while their rates are
    // blended. Halfway between lengths of 1 and 0.5 seconds, the rate is 1.5 cycles a second.
    layer.cycles += seconds * std::max(rate, 0.0f) * Lerp(1 / mix.first.length, 1 / mix.second.length, mix.weight);
    if (layer.weight < 1) layer.weight = Clamp01(layer.weight + seconds / layer.fade);
    layer.isNew = false;
}

Animator::Mix Animator::MixOf(const Layer& layer) const {
    const AnimatorController::State& state = m_Controller->states[layer.state];
    const float value = state.blendParameter ? m_Values[*state.blendParameter] : 0;
    size_t next = 0;
    while (next + 1 < state.motions.size() && state.motions[next].threshold < value) ++next;

    // With thresholds 0, 2 and 6 and a value of 3, the search stops at the third motion, so the
    // mix is the second and third with weight 0.25. At or below the first threshold both are the
    // same clip.
    const auto& low = state.motions[next > 0 ? next - 1 : 0];
    const auto& high = state.motions[next];
    return {m_Controller->clips[low.clip], m_Controller->clips[high.clip],
            InverseLerp(low.threshold, high.threshold, value)};
}

void Animator::WritePose() {
    const auto isLost = [](const BoundPart& part) { return part.source && !part.object; };
    // Binding waits for the first pose, and is repeated when a bound object has gone, so that a
    // replacement is picked up.
    if (m_Parts.empty() || std::ranges::any_of(m_Parts, isLost)) Rebind();

    const size_t count = m_Parts.size();
    m_Offsets.resize(2 * count);
    const auto pose = std::span(m_Offsets).first(count);
    const auto sample = std::span(m_Offsets).last(count);

    // A running weighted mean of every clip in play. Each layer covers its share of all those before it.
    float total = 0;
    const auto add = [&](const AnimationClip& clip, double cycles, float weight) {
        if (weight <= 0) return;
        // A clip writes just the parts it keys, so the others must be reset to rest or they would
        // keep the previous clip's sample.
        std::ranges::fill(sample, PoseOffset());
        clip.Sample(cycles, sample);
        total += weight;
        for (size_t i = 0; i < count; ++i) {
            // The first clip is copied, because the pose still holds old offsets. Later ones blend
            // by their part of the total so far: weights 0.5, 0.3 and 0.2 blend by 1, 0.375 and
            // 0.2.
            pose[i] = weight == total ? sample[i] : PoseOffset::Blend(pose[i], sample[i], weight / total);
        }
    };
    float uncovered = 1;
    for (size_t i = m_Layers.size(); i-- > 0;) {
        const Layer& layer = m_Layers[i];
        // From the newest layer down, each takes its part of what is left and the oldest takes the
        // remainder, so the shares add up to 1. Three layers whose newer two are at 0.5 get 0.25,
        // 0.25 and 0.5.
        const float share = i == 0 ? uncovered : uncovered * glm::smoothstep(0.0f, 1.0f, layer.weight);
        const Mix mix = MixOf(layer);
        add(mix.first, layer.cycles, share * (1 - mix.weight));
        add(mix.second, layer.cycles, share * mix.weight);
        uncovered -= share;
    }
    for (size_t i = 0; i < count; ++i) WritePart(m_Parts[i], pose[i]);
}

void Animator::WritePart(const BoundPart& part, const PoseOffset& offset) {
    SceneObject* object = part.object.Get();
    if (!object) return;
    // Channels that no clip keys are left untouched, so other code can set them.
    if (part.source->moves) object->SetLocalPosition(part.restPosition + offset.position);
    if (part.source->turns) object->SetLocalRotation(offset.rotation * part.restRotation);
    if (part.source->scales) object->SetLocalScale(part.restScale * offset.scale);
}

void Animator::RaiseEvents(const Layer& before, double cycles) {
    const Mix mix = MixOf(before);
    // Only the heavier clip raises events, so one keyed in both clips isn't raised twice.
    const AnimationClip& clip = mix.weight < 0.5f ? mix.first : mix.second;
    for (const AnimationClip::Event& event : clip.events) {
        // The latest time at which the event fell due. At 0.25 with 2.1 cycles played, this is
        // 1.25, and the event is raised if the step began before that.
        const double lastDue = clip.loops ? std::max(std::floor(cycles - event.at), 0.0) + event.at : event.at;
        // A new layer begins at 0 cycles, so without its flag an event at 0 would be missed the
        // first time.
        if (lastDue > cycles || (lastDue <= before.cycles && !before.isNew) || !IsAlive()) continue;
        const Ref<SceneObject> receiver = FindPart(Object(), event.receiver);
        if (!receiver || !receiver->SendMessage(event.operation)) {
            log::Error("The animation event '{}' of {} has no receiver", event.operation, Object().Path());
        }
    }
}

}  // namespace engine
