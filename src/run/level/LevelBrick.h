#pragma once

#include <vector>

#include "core/random/LehmerRandom.h"
#include "engine/scene/Component.h"
#include "run/level/LevelBrickType.h"

namespace sablewing::QXJ {

/// A piece of track: where the next one starts, and which of its parts the generator may vary.
class LevelBrick final : public engine::Component {
public:
    using LehmerRandom = Tarnwell::SeededRandom::LehmerRandom;

    static void Describe(engine::TypeInfo<LevelBrick>& type);

    /// Shows one part if asked to; then, for every second brick, applies the other variations it allows.
    void Flip(LehmerRandom& lehmerRandom);
    void SetEnable(LehmerRandom& lehmerRandom);
    void SetRotate();
    void SetNegativeScale();
    void SetInverse(LehmerRandom& lehmerRandom);
    void SetInverseX(LehmerRandom& lehmerRandom);

    QXJ::LevelBrickType LevelBrickType() const { return m_LevelBrickType; }
    const std::vector<engine::Ref<engine::SceneObject>>& TransformsToFlip() const { return m_TransformsToFlip; }
    const engine::Vec3& EndBrickPosition() const { return m_EndBrickPosition; }
    /// The same offset along the brick's own axes.
    engine::Vec3 GetEndBrickPosition() const { return Object().TransformDirection(m_EndBrickPosition); }

    QXJ::LevelBrickType m_LevelBrickType = QXJ::LevelBrickType::Start;
    engine::Vec3 m_EndBrickPosition;  ///< From this brick's origin to the next one's.
    engine::Vec3 m_EndBrickRotation;  ///< A note for authors: bricks are never turned.
    bool m_UseRotate = false;         ///< Turn the parts around.
    bool m_UseNegativeScale = false;  ///< Mirror them.
    bool m_UseInverse = false;        ///< Let them trade places.
    bool m_UseInverseX = false;       ///< Let them trade lanes.
    bool m_UseEnable = false;         ///< Show only one of them.
    std::vector<engine::Ref<engine::SceneObject>> m_TransformsToFlip;
};

}  // namespace sablewing::QXJ
