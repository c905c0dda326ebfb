#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/scene/Component.h"

namespace engine {

class Animator;

/// Code that belongs to a state. It is registered like a component, and each animator has its own instance.
class StateBehaviour : public Trackable {
public:
    virtual void HandleStateEnter(Animator&) {}
    virtual void HandleStateUpdate(Animator&) {}
    virtual void HandleStateExit(Animator&) {}
};

/// Plays a controller on the objects beneath it (see docs/animation.md).
///
///     Animator: {controller: animations/runner, speed: 1}
class Animator final : public Component {
public:
    /// A parameter's name or its `Id`.
    struct ParameterKey {
        constexpr ParameterKey(int id) : id(id) {}
        constexpr ParameterKey(std::string_view name) : id(Id(name)) {}
        constexpr ParameterKey(const char* name) : id(Id(name)) {}
        ParameterKey(const std::string& name) : id(Id(name)) {}

        int id;
    };

    static void Describe(TypeInfo<Animator>& type);

    /// The number that stands for a parameter's name.
    static constexpr int Id(std::string_view name) {
        std::uint32_t hash = 2166136261u;
        for (char letter : name) hash = (hash ^ static_cast<unsigned char>(letter)) * 16777619u;
        return static_cast<int>(hash);
    }

    // A parameter that the controller lacks is ignored and reads 0, so that figures can share the code that drives
    // them.

    void SetFloat(ParameterKey parameter, float value);
    void SetInt(ParameterKey parameter, int value) { SetFloat(parameter, static_cast<float>(value)); }
    void SetBool(ParameterKey parameter, bool value) { SetFloat(parameter, value ? 1 : 0); }
    /// Stays set until a transition uses it.
    void SetTrigger(ParameterKey parameter) { SetBool(parameter, true); }
    float GetFloat(ParameterKey parameter) const;
    int GetInt(ParameterKey parameter) const { return RoundToInt(GetFloat(parameter)); }
    bool GetBool(ParameterKey parameter) const { return GetFloat(parameter) != 0; }
    std::span<const AnimatorParameter> Parameters() const;

    /// Goes to a state at once, or over `fade` seconds. Throws for an unknown name.
    void Play(std::string_view state, float fade = 0);
    /// Empty before the first step.
    std::string_view StateName() const;
    /// Those of all states, in authored order.
    std::vector<Ref<StateBehaviour>> Behaviours() const;

    /// Looks the animated objects up again, after some have been replaced.
    void Rebind();

    const std::shared_ptr<const AnimatorController>& Controller() const { return m_Controller; }
    /// Puts the objects back at rest, and starts the new controller from its first state.
    void SetController(std::shared_ptr<const AnimatorController> controller);

    float speed = 1;

private:
    friend class AnimationSystem;

    struct BoundPart {
        Ref<SceneObject> object;
        const AnimatorController::Part* source = nullptr;
        Vec3 restPosition;
        Quat restRotation;
        Vec3 restScale;
    };

    /// A state that is playing, fading in over those before it.
    struct Layer {
        size_t state = 0;
        double cycles = 0;
        float weight = 1;
        float fade = 0;
        bool isNew = true;
    };

    /// The two clips that a state is between.
    struct Mix {
        const AnimationClip& first;
        const AnimationClip& second;
        float weight;
    };

    void HandleEnable() override;
    void HandleDisable() override;

    void ResetParameters();
    size_t IndexOf(ParameterKey parameter) const;
    void CreateBehaviours() const;

    void Step(float seconds);
    void FollowTransitions();
    void Enter(size_t state, float fade);
    void Notify(size_t state, void (StateBehaviour::*handler)(Animator&));
    void Advance(Layer& layer, float seconds) const;
    Mix MixOf(const Layer& layer) const;
    void WritePose();
    static void WritePart(const BoundPart& part, const PoseOffset& offset);
    void RaiseEvents(const Layer& before, double cycles);

    std::shared_ptr<const AnimatorController> m_Controller;
    std::vector<float> m_Values;                                                           ///< One for each parameter.
    mutable std::vector<std::pair<size_t, std::shared_ptr<StateBehaviour>>> m_Behaviours;  ///< With their states.
    std::vector<PoseOffset> m_Offsets;  ///< Working space, kept to spare allocations.
    std::vector<BoundPart> m_Parts;
    std::vector<Layer> m_Layers;  ///< The last is the current state.
};

}  // namespace engine
