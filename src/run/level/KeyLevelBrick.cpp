/*
 * Moves the key sideways when the brick is created, keeping its height and its place along the
 * track. HandleCreate takes the lane from GetPosition, or from GetRandomPosition, which draws a
 * lane and asks GetPosition for its x.
 */
#include "run/level/KeyLevelBrick.h"

#include "engine/math/Random.h"

namespace sablewing::QXJ {

void KeyLevelBrick::Describe(engine::TypeInfo<KeyLevelBrick>& type) {
    type.Field("m_PositionType", &KeyLevelBrick::m_PositionType);
    type.Field("m_TransformToMove", &KeyLevelBrick::m_TransformToMove);
    type.Field("m_PositionOffset", &KeyLevelBrick::m_PositionOffset);
}

void KeyLevelBrick::HandleCreate() {
    engine::Vec3 position = m_TransformToMove->Position();
    position.x = m_PositionType == PositionType::Random ? GetRandomPosition() : GetPosition(m_PositionType);
    m_TransformToMove->SetPosition(position);
}

float KeyLevelBrick::GetPosition(PositionType positionType) const {
    if (positionType == PositionType::Left) return -m_PositionOffset;
    return positionType == PositionType::Right ? m_PositionOffset : 0;
}

float KeyLevelBrick::GetRandomPosition() const {
    // For example, 80 gives the left lane, 50 the middle and 10 the right, about a third each.
    const float percent = engine::Random().Range(0.0f, 100.0f);
    if (percent >= 66) return GetPosition(PositionType::Left);
    return GetPosition(percent >= 33 ? PositionType::Middle : PositionType::Right);
}

}  // namespace sablewing::QXJ
