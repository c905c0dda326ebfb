#pragma once

#include <vector>

#include "geometry/levels/LevelBrickRandomizer.h"

namespace Tarnwell::LevelBuilder {

/// A link in the chain of a level. The next one starts at its end marker, and is turned as that is.
///
///     LevelBuilder.LevelBrick: {m_LevelBrickTypeIndex: 1, m_EndBrickTransform: ./End, m_LevelBrickRandomizers: [.]}
class LevelBrick final : public engine::Component {
public:
    using Randomizers = std::vector<engine::Ref<Tarnwell::LevelBuilder::LevelBrickRandomizer>>;

    static void Describe(engine::TypeInfo<LevelBrick>& type);

    /// In world space.
    void SetEndBrickPosition(const engine::Vec3& position) { m_EndBrickTransform->SetPosition(position); }
    void SetEndBrickRotation(const engine::Quat& rotation) { m_EndBrickTransform->SetRotation(rotation); }

    /// Takes the randomizers of the object and its active descendants, in place of the authored ones.
    void FindLevelBrickRandomizers();
    void Randomize(SeededRandom::LehmerRandom* lehmerRandom);

    int LevelBrickTypeIndex() const { return m_LevelBrickTypeIndex; }
    engine::Ref<engine::SceneObject> EndBrickTransform() const { return m_EndBrickTransform; }
    bool IncludeInProceduralGeneration() const { return m_IncludeInProceduralGeneration; }
    const Randomizers& LevelBrickRandomizer() const { return m_LevelBrickRandomizers; }

    int m_LevelBrickTypeIndex = 0;  ///< Bricks of one type can stand in for each other.
    engine::Ref<engine::SceneObject> m_EndBrickTransform;
    bool m_IncludeInProceduralGeneration = true;
    Randomizers m_LevelBrickRandomizers;  ///< Applied in this order.
};

using LevelBrickList = std::vector<engine::Ref<LevelBrick>>;

}  // namespace Tarnwell::LevelBuilder
