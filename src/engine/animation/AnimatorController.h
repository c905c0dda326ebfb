#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/content/Type.h"
#include "engine/math/Curve.h"

namespace engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    int id = 0;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultValue = 0;  ///< 0 or 1 for a bool or a trigger.
};

/// How far an object is from the pose it was authored in.
struct PoseOffset {
    Vec3 position;
    Quat rotation;
    Vec3 scale = ONE;

    static PoseOffset Blend(const PoseOffset& from, const PoseOffset& to, float weight);
};

struct AnimationClip {
    struct Track {
        using Curves = std::array<std::optional<Curve>, 3>;

        /// `time` runs from 0 to 1 over the clip.
        PoseOffset Sample(float time) const;

        size_t part = 0;  ///< Index into the controller's parts.
        float phase = 0;
        Curves position;
        Curves rotation;
        Curves scale;
    };

    struct Event {
        float at = 0;
        std::string operation;
        std::string receiver;  ///< A path from the animator's object.
    };

    /// Writes the offsets of the parts that it keys. `cycles` counts lengths of the clip.
    void Sample(double cycles, std::span<PoseOffset> parts) const;

    std::string name;
    float length = 1;  ///< Seconds.
    bool loops = false;
    std::vector<Track> tracks;
    std::vector<Event> events;
};

/// Clips, and the states and transitions that choose between them. docs/animation.md shows the content form.
class AnimatorController final : public Asset {
public:
    /// An object that some clip moves.
    struct Part {
        std::string path;
        bool isOptional = true;
        bool moves = false;
        bool turns = false;
        bool scales = false;
    };

    struct State {
        struct Motion {
            float threshold = 0;  ///< The value of the blend parameter at which this clip plays alone.
            size_t clip = 0;
        };

        std::string name;
        std::vector<Motion> motions;  ///< At least one, by rising threshold.
        std::optional<size_t> blendParameter;
        std::optional<size_t> speedParameter;
        float speed = 1;
        std::vector<std::string> behaviours;  ///< Names of types.
    };

    struct Condition {
        enum class Test { Set, Unset, Greater, Less, Equal };

        bool Holds(float value) const;

        size_t parameter = 0;
        Test test = Test::Set;
        float threshold = 0;
    };

    struct Transition {
        std::vector<size_t> from;
        size_t to = 0;
        std::vector<Condition> conditions;
        float after = 0;     ///< Lengths of the state.
        float fade = 0.15f;  ///< Seconds.
    };

    static void Describe(TypeInfo<AnimatorController>& type);

    std::vector<AnimatorParameter> parameters;
    std::vector<Part> parts;
    std::vector<AnimationClip> clips;
    std::vector<State> states;  ///< At least one; the first is the entry.
    std::vector<Transition> transitions;
};

}  // namespace engine
