#pragma once

#include <array>
#include <vector>

#include "core/random/LehmerRandom.h"
#include "engine/scene/Component.h"

namespace Tarnwell::LevelBuilder {

/// Varies some objects of a brick. A seed's level depends on the number and the order of the draws made here.
///
///     LevelBrickRandomizer: {m_Randomization: SetActive, m_ObjectsToRandomize: [./Left, ./Right]}
class LevelBrickRandomizer final : public engine::Component {
public:
    using Objects = std::vector<engine::Ref<engine::SceneObject>>;
    /// A main switch, then one each for x, y and z.
    using Switches = std::array<bool, 4>;

    enum class Randomization { None, Rotate, Inverse, SetActive, NegativeScale };

    static void Describe(engine::TypeInfo<LevelBrickRandomizer>& type);

    /// Rolls for the variation. Without a generator it always applies, and draws from one seeded by the clock.
    void Randomize(SeededRandom::LehmerRandom* lehmerRandom);

    void SetRotate();
    /// The objects trade places and rotations, by one shuffle.
    void SetInverse(SeededRandom::LehmerRandom& lehmerRandom);
    /// Toggles one object, swaps two, and of more picks the one that is active.
    void SetActive(SeededRandom::LehmerRandom& lehmerRandom);
    /// An object that has a box collider itself is flipped back: put colliders on its children.
    void SetNegativeScale();

    /// Each object takes the chosen axes from its counterpart in `shuffled`.
    void InversePosition(const Objects& shuffled);
    void InverseRotation(const Objects& shuffled);

    static void SetPositiveWorldScale(engine::SceneObject& transform);
    static engine::Vec3 GetPosition(const engine::SceneObject& transform, engine::Space space);
    static void SetPosition(engine::SceneObject& transform, engine::Space space, const engine::Vec3& position);
    /// In Euler angles.
    static engine::Vec3 GetRotation(const engine::SceneObject& transform, engine::Space space);
    static void SetRotation(engine::SceneObject& transform, engine::Space space, const engine::Vec3& degrees);

    Randomization GetRandomization() const { return m_Randomization; }
    const Objects& ObjectsToRandomize() const { return m_ObjectsToRandomize; }
    int ObjectsToRandomizeCount() const { return static_cast<int>(m_ObjectsToRandomize.size()); }

    Objects m_ObjectsToRandomize;
    Randomization m_Randomization = Randomization::None;
    engine::Space m_Space = engine::Space::Self;
    float m_RandomizationPercentage = 50;
    engine::Vec3 m_Rotation;  ///< Degrees, for `Rotate`.
    Switches m_UsePositions{true, true, true, true};
    Switches m_UseRotations{true, true, true, true};
    bool m_InverseSetActive = false;                 ///< Of three or more, pick the one that is inactive.
    Switches m_UseScale{true, false, false, false};  ///< The main switch is not read.
    bool m_KeepPositiveWorldScale = true;            ///< A flip moves the descendants, but does not mirror them.
};

ENGINE_ENUM(LevelBrickRandomizer::Randomization, None, Rotate, Inverse, SetActive, NegativeScale)

}  // namespace Tarnwell::LevelBuilder
