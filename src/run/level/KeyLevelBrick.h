#pragma once

#include "engine/scene/Component.h"

namespace sablewing::QXJ {

/// Puts a brick's key on one of three lanes.
class KeyLevelBrick final : public engine::Component {
public:
    enum class PositionType { Left, Middle, Right, Random };

    static void Describe(engine::TypeInfo<KeyLevelBrick>& type);

    /// The lane's x; 0 for `Random`.
    float GetPosition(PositionType positionType) const;
    /// Not part of the level's layout: it differs from one attempt to the next.
    float GetRandomPosition() const;

    PositionType m_PositionType = PositionType::Middle;
    engine::Ref<engine::SceneObject> m_TransformToMove;
    float m_PositionOffset = 5;  ///< Of the side lanes.

private:
    void HandleCreate() override;
};
ENGINE_ENUM(KeyLevelBrick::PositionType, Left, Middle, Right, Random)

}  // namespace sablewing::QXJ
