/*
 * Moves a column of followers along with this object, either rigidly through `Carry` or with a
 * springy lag through `Drag`. `Fill` or `Setup` must first measure the rest offsets, which
 * `ManualUpdate` then turns into places at each update. `Range` limits the work to the followers
 * that the neck controller has in use. Followers, rest offsets, velocities and places are parallel
 * lists that share one index, so a change to the followers has to go through a new measurement.
 */
#include "run/character/SmoothDamper.h"

#include <array>
#include <optional>

#include "engine/scene/ParentSpace.h"
#include "run/character/CharacterNeckController.h"
#include "run/pet/PetNeckController.h"

namespace sablewing::QXJ {

using engine::Quat;
using engine::Ref;
using engine::Vec3;

namespace {

/// A reversed chain starts from this far up inside the head, so that its first ring has a direction.
constexpr float HANGING_POINT_HEIGHT = 0.25f;

}  // namespace

void SmoothDamper::Damping::Describe(engine::TypeInfo<Damping>& type) {
    type.Field("m_UseDamping", &Damping::m_UseDamping);
    type.Field("m_DampingFactor", &Damping::m_DampingFactor);
    type.Field("m_MultiplierDampingFactor", &Damping::m_MultiplierDampingFactor);
}

void SmoothDamper::Describe(engine::TypeInfo<SmoothDamper>& type) {
    type.Field("m_IsActive", &SmoothDamper::m_IsActive);
    type.Field("m_AutoInitialize", &SmoothDamper::m_AutoInitialize);
    type.Field("m_AutoUpdate", &SmoothDamper::m_AutoUpdate);
    type.Field("m_UpdateType", &SmoothDamper::m_UpdateType);
    type.Field("m_Followers", &SmoothDamper::m_Followers);
    type.Field("m_Reverse", &SmoothDamper::m_Reverse);
    type.Field("m_UseNeckControllerInstance", &SmoothDamper::m_UseNeckControllerInstance);
    type.Field("m_IsOptimized", &SmoothDamper::m_IsOptimized);
    type.Field("m_XDamping", &SmoothDamper::m_XDamping);
    type.Field("m_YDamping", &SmoothDamper::m_YDamping);
    type.Field("m_ZDamping", &SmoothDamper::m_ZDamping);
    type.Field("m_IsPet", &SmoothDamper::m_IsPet);
    type.Field("m_IsNeckVertical", &SmoothDamper::m_IsNeckVertical);
}

void SmoothDamper::HandleCreate() {
    if (m_AutoInitialize) Fill(m_Followers);
}

void SmoothDamper::AutoUpdate(UpdateType moment) {
    if (m_AutoUpdate && m_UpdateType == moment) ManualUpdate();
}

void SmoothDamper::Fill(std::vector<Ref<engine::SceneObject>> followers) {
    // Followers set in the editor but never measured do not count as known, so the first fill
    // measures them all.
    const std::size_t known = std::min(m_LocalPositions.size(), m_Followers.size());
    // The size check comes first because `std::equal` would otherwise read past the end of a
    // shorter list. If five followers are known and eight arrive with the same first five, only
    // the last three are measured.
    const bool grows = !m_Reverse && followers.size() >= known &&
                       std::equal(m_Followers.begin(), m_Followers.begin() + known, followers.begin());
    m_Followers = std::move(followers);
    if (grows) {
        Measure(known);
    } else {
        Setup();
    }
}

void SmoothDamper::Setup() {
    // The list is turned round in place, so a reversed chain needs a list in root-first order
    // before each call.
    if (m_Reverse) std::reverse(m_Followers.begin(), m_Followers.end());
    Initialize();
}

void SmoothDamper::Measure(std::size_t first) {
    const Vec3 root = Object().Position();
    const Vec3 axis = m_IsNeckVertical ? engine::UP : engine::FORWARD;
    m_LocalPositions.resize(m_Followers.size());
    m_Velocities.resize(m_Followers.size());
    m_Places.resize(m_Followers.size());
    for (std::size_t i = first; i < m_Followers.size(); ++i) {
        // The product with the axis keeps one component of the offset: a vertical neck turns (0.2,
        // 1.5, 0.1) into (0, 1.5, 0), which straightens the column. The offset is taken along
        // world axes but later turned with the root, so the root should be unrotated while
        // measuring.
        m_LocalPositions[i] = (m_Followers[i]->Position() - root) * axis;
        m_Velocities[i] = RingVelocity{};
    }
}

void SmoothDamper::Active(bool active) {
    // Measured before the flag is set, so that the first update already works from the new rest
    // and zero velocities.
    if (active && m_Reverse) Initialize();
    m_IsActive = active;
}

std::pair<int, int> SmoothDamper::Range() const {
    Ref<NeckController> neck;
    if (m_IsPet) {
        neck = PetNeckController::Instance();
    } else if (m_UseNeckControllerInstance) {
        neck = CharacterNeckController::Instance();
    }
    // Without a controller the capacity is 0, so a forward chain that relies on one moves nothing.
    const int capacity = neck ? neck->RingMaxCount() : 0;
    const int size = static_cast<int>(m_LocalPositions.size());
    // A reversed list has its unused followers in front. With a capacity of 50, 10 rings and 51
    // followers, the range is 40 to 51: the rings and one more. The start may lie beyond the end
    // in a short list, which the loops treat as empty.
    if (m_Reverse) return {std::max(capacity - (neck ? neck->RingCount() : 0), 0), std::min(capacity + 1, size)};
    return {0, m_UseNeckControllerInstance ? std::min(capacity, size) : size};
}

void SmoothDamper::ManualUpdate() {
    if (!m_IsActive) return;
    const auto [begin, end] = Range();
    if (m_IsOptimized) {
        Carry(begin, end);
    } else {
        Drag(begin, end);
    }
}

void SmoothDamper::Carry(int begin, int end) {
    const Vec3 origin = Object().Position();
    const Quat turn = Object().Rotation();
    // A column along z needs its rings tipped a quarter turn about x, since their own up axis
    // otherwise follows the root's.
    const Quat rotation = m_IsNeckVertical ? turn : turn * engine::FromEuler({-90, 0, 0});
    engine::ParentSpace space;
    for (int i = begin; i < end; ++i) {
        engine::SceneObject& follower = *m_Followers[i];
        // The parent's space is taken again only when the parent changes, which saves work for
        // neighbours that share one.
        if (!space.Holds(follower)) space = engine::ParentSpace(follower.Parent().Get());
        space.SetPose(follower, origin + turn * m_LocalPositions[i], rotation);
    }
}

void SmoothDamper::Drag(int begin, int end) {
    const Vec3 origin = Object().Position();
    const glm::mat3 axes = glm::mat3_cast(Object().Rotation());
    const float delta = engine::Time::Delta();

    // An axis whose smoothing time does not grow along the chain has one spring for all of it.
    const std::array dampings{&m_XDamping, &m_YDamping, &m_ZDamping};
    std::array<std::optional<engine::SmoothDampStep>, 3> uniform;
    for (int axis = 0; axis < 3; ++axis) {
        const Damping& damping = *dampings[axis];
        // With no time passed there is no spring to set up. A damped part then stays where it is,
        // while an undamped one still goes to its goal.
        if (delta > 0 && damping.m_MultiplierDampingFactor == 0) uniform[axis].emplace(damping.m_DampingFactor, delta);
    }

    // The first follower has no neighbour before it, so this point stands in for one when its
    // direction is worked out.
    Vec3 previous = m_Reverse ? origin + axes[1] * HANGING_POINT_HEIGHT : origin;
    for (int run = begin; run < end;) {
        // Followers side by side mostly share a parent. Setting one of them moves none of the others, so all of them
        // are smoothed before any is set, which lets the processor overlap the rings' work, and the parent's space is
        // taken once.
        const engine::SceneObject* parent = m_Followers[run]->Parent().Get();
        int next = run;
        for (; next < end; ++next) {
            const engine::SceneObject& follower = *m_Followers[next];
            if (follower.Parent().Get() != parent) break;
            const Vec3 current = follower.Position();
            const Vec3 target = origin + axes * m_LocalPositions[next];

            // Each part of the place, along one of the root's axes, is smoothed on its own with a world-space
            // velocity, so a follower keeps its momentum while the root turns.
            const auto part = [&](int axis, Vec3& speed) __attribute__((always_inline)) {
                const Damping& damping = *dampings[axis];
                const Vec3& along = axes[axis];
                const Vec3 goal = along * glm::dot(target, along);
                Vec3 smoothed = along * glm::dot(current, along);
                if (uniform[axis]) {
                    smoothed = (*uniform[axis])(smoothed, goal, speed);
                } else if (delta > 0) {
                    // The lag counts from the first moving follower, not from the start of the
                    // list. A factor of 0.1 and a multiplier of 0.05 give 0.1 seconds for the
                    // first and 0.1 * (0.05 * 10 + 1) = 0.15 for the one ten further on.
                    const float time =
                        damping.m_DampingFactor * (damping.m_MultiplierDampingFactor * (next - begin) + 1);
                    smoothed = engine::SmoothDampStep(time, delta)(smoothed, goal, speed);
                }
                return damping.DampingEnabled() ? smoothed : goal;
            };
            RingVelocity& velocity = m_Velocities[next];
            // The root's axes are perpendicular unit vectors, so the three parts add up to the
            // whole place.
            m_Places[next] = part(0, velocity.x) + part(1, velocity.y) + part(2, velocity.z);
        }

        const engine::ParentSpace space(parent);
        for (int i = run; i < next; ++i) {
            const Vec3& position = m_Places[i];
            // Up runs from the root end towards the head in both cases. A reversed chain is walked
            // from the head down, so its difference is taken the other way round.
            const Vec3 up = engine::Normalized(m_Reverse ? previous - position : position - previous);
            // Crossing the root's right with the ring's up gives the facing, so the ring leans
            // with the column but keeps the root's heading.
            space.SetPose(*m_Followers[i], position, engine::LookRotation(glm::cross(axes[0], up), up));
            // This carries over into the next run, so the column stays joined where the parent
            // changes.
            previous = position;
        }
        run = next;
    }
}

}  // namespace sablewing::QXJ
