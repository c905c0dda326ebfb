/*
 * Steers the pet towards an anchor plus an offset. SetTarget picks one of four places and Aim
 * stores it; Update then works from the stored place, limiting the move across and in height, and
 * turns the pet to face its anchor.
 */
#include "run/pet/PetSmoothFollow.h"

namespace sablewing::QXJ {

using engine::Vec2;
using engine::Vec3;

void FollowData::Describe(engine::TypeInfo<FollowData>& type) {
    type.Field("Target", &FollowData::Target);
    type.Field("Offset", &FollowData::Offset);
}

void PetSmoothFollow::Describe(engine::TypeInfo<PetSmoothFollow>& type) {
    type.Field("m_SmoothPosition", &PetSmoothFollow::m_SmoothPosition);
    type.Field("m_DefaultFollowData", &PetSmoothFollow::m_DefaultFollowData);
    type.Field("m_ZiplineFollowData", &PetSmoothFollow::m_ZiplineFollowData);
    type.Field("m_PoolFollowData", &PetSmoothFollow::m_PoolFollowData);
    type.Field("m_BumperFollowData", &PetSmoothFollow::m_BumperFollowData);
}

void PetSmoothFollow::InitializePosition() {
    Aim(m_DefaultFollowData);
    Object().SetPosition(m_Target->Position() + m_Offset);
}

void PetSmoothFollow::SetTarget(FollowType type) {
    // Listed in the order of FollowType, since the enum value is the index: Pool is 2 and takes
    // the third place.
    const std::array places{m_DefaultFollowData, m_ZiplineFollowData, m_PoolFollowData, m_BumperFollowData};
    Aim(places.at(static_cast<std::size_t>(type)));
    // Bumper keeps the setting of the place before it: after Zipline the pitch stays locked, after
    // Default it stays free.
    if (type != FollowType::Bumper) m_LockRotationX = type != FollowType::Default;
}

void PetSmoothFollow::Aim(const FollowData& place) {
    m_Target = place.Target;
    m_Offset = place.Offset;
}

void PetSmoothFollow::Update() {
    if (!m_Target) return;
    const Vec3 anchor = m_Target->Position();
    const Vec3 goal = anchor + m_Offset;
    const float step = m_SmoothPosition * engine::Time::Delta();
    // At a speed of 0.125 a frame of 0.02 seconds moves the pet at most 0.0025 units across and
    // up; z has no such limit.
    Object().SetPosition({engine::MoveTowards(Vec2(Object().Position()), Vec2(goal), step), goal.z});

    // Looking at goal.x and not anchor.x keeps a sideways offset from turning the pet once it has
    // settled.
    Object().LookAt({goal.x, anchor.y, anchor.z}, Object().Up());
    const Vec3 angles = Object().EulerAngles();
    Object().SetEulerAngles({m_LockRotationX ? 0 : angles.x, angles.y, 0});
}

}  // namespace sablewing::QXJ
