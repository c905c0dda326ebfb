/*
 * Keeps an object's place in the tree, converts poses between local and world space, and passes
 * text messages to components. The local position, rotation and scale are what is stored; their
 * setters mark the object and all below it dirty, and the world matrix is rebuilt later from the
 * parent's. Setters in world space convert their input through the parents and end in the local
 * setters. `ParentSpace` makes the same conversion with the parents' figures gathered once.
 * Changes of activity, parent and components go through `World`.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <array>
#include <bit>

#include "engine/content/Node.h"
#include "engine/scene/Layers.h"
#include "engine/scene/ParentSpace.h"
#include "engine/scene/World.h"

namespace engine {

namespace detail {
constinit std::uint64_t g_ComponentsLookedAt = 0;
constinit std::uint64_t g_HierarchyChanges = 1;
}  // namespace detail

namespace {

/// Zero where the divisor is.
Vec3 SafeDivide(const Vec3& value, const Vec3& divisor) {
    Vec3 result;
    for (int i = 0; i < 3; ++i) result[i] = divisor[i] == 0 ? 0 : value[i] / divisor[i];
    return result;
}

/// A rotation as it looks through a scale that may mirror axes. Doing it twice undoes it.
Quat Mirrored(const Quat& rotation, const Vec3& scale) {
    // Only the signs of the scale matter, not its size. With a scale of (-1, 1, 1) the y and z
    // parts change sign, so a quarter turn about y becomes one the other way, while a turn about x
    // stays as it is.
    const Vec3 s{Sign(scale.x), Sign(scale.y), Sign(scale.z)};
    return {rotation.w, rotation.x * s.y * s.z, rotation.y * s.x * s.z, rotation.z * s.x * s.y};
}

}  // namespace

SceneObject::SceneObject(std::string name, int instanceId, bool isTemplate)
    : m_IsTemplate(isTemplate), m_InstanceId(instanceId), m_Name(std::move(name)) {}

SceneObject::~SceneObject() = default;

std::string SceneObject::Path() const {
    return m_Parent ? m_Parent->Path() + '/' + m_Name : m_Name;
}

void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer >= LAYER_COUNT) throw std::out_of_range(fmt::format("There is no layer {}", layer));
    m_Layer = layer;
}

void SceneObject::SetActive(bool active) {
    World::Get().SetActive(*this, active);
}

// Hierarchy

SceneObject& SceneObject::Root() {
    return m_Parent ? m_Parent->Root() : *this;
}

void SceneObject::SetParent(Ref<SceneObject> parent, Keep keep) {
    World::Get().SetParent(*this, parent.Get(), keep);
}

// An object counts as a child of itself, so a caller that means real descendants must rule out
// equality.
bool SceneObject::IsChildOf(const SceneObject& ancestor) const {
    return this == &ancestor || (m_Parent && m_Parent->IsChildOf(ancestor));
}

// Looks at direct children only, one level for each part of the path. The first child of a name
// decides: if "Row" comes twice and only the second has a "Cell", "Row/Cell" finds nothing.
Ref<SceneObject> SceneObject::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const auto child = std::ranges::find(m_Children, path.substr(0, slash), &SceneObject::m_Name);
    if (child == m_Children.end()) return {};
    return slash == path.npos ? *child : (*child)->Find(path.substr(slash + 1));
}

// Gives the live list that holds this object, so changing it changes the hierarchy order. Roots
// have no parent to hold them; theirs is the world's list, one for templates and one for the rest.
std::vector<SceneObject*>& SceneObject::Siblings() const {
    return m_Parent ? m_Parent->m_Children : World::Get().Roots(m_IsTemplate);
}

int SceneObject::SiblingIndex() const {
    const auto& siblings = Siblings();
    return static_cast<int>(std::ranges::find(siblings, this) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    const auto before = std::ranges::find(siblings, this);
    if (before == siblings.end()) return;
    const auto from = before - siblings.begin();
    siblings.erase(before);
    // Clamped after the removal, so `index` is the final place. In [A, B, C], moving A to 2 leaves
    // [B, C], inserts at 2 and gives [B, C, A]; any larger index does the same.
    const int to = Clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + to, this);
    if (to != from) MarkUiChanged();
}

// Pose

void SceneObject::SetLocalPosition(const Vec3& position) {
    m_LocalPosition = position;
    InvalidatePose();
}

void SceneObject::SetLocalRotation(const Quat& rotation) {
    // Rounding builds up in rotations that are turned a little every frame.
    m_LocalRotation = std::abs(glm::dot(rotation, rotation) - 1) < 1e-6f ? rotation : glm::normalize(rotation);
    InvalidatePose();
}

void SceneObject::SetLocalScale(const Vec3& scale) {
    m_LocalScale = scale;
    InvalidatePose();
}

// Works from the local rotations alone, from the object up to the root. Each parent's scale
// mirrors what has been gathered so far before its rotation turns it; the object's own scale plays
// no part.
Quat SceneObject::Rotation() const {
    Quat rotation = m_LocalRotation;
    for (const SceneObject* above = m_Parent; above; above = above->m_Parent) {
        rotation = above->m_LocalRotation * Mirrored(rotation, above->m_LocalScale);
    }
    return rotation;
}

// Undoes `Rotation` for something whose parent is this object. Parents have to be taken off from
// the root down, but links lead only upwards, so the nearest ones are collected in a fixed array
// and a longer chain recurses for the part above it.
Quat SceneObject::ToLocalRotation(const Quat& world) const {
    std::array<const SceneObject*, CHAIN> chain;
    const SceneObject* above = nullptr;
    const std::size_t length = ChainDown(chain, above);
    Quat rotation = above ? above->ToLocalRotation(world) : world;
    for (std::size_t at = length; at-- > 0;) {
        const SceneObject& step = *chain[at];
        // Most of those above a moving object neither turn nor mirror.
        if (step.m_LocalRotation != Quat{}) rotation = glm::conjugate(step.m_LocalRotation) * rotation;
        const Vec3& scale = step.m_LocalScale;
        // Comes after the turn is taken off, the reverse of the order in `Rotation`. The negated
        // test also lets a NaN scale through to `Mirrored`.
        if (!(scale.x >= 0 && scale.y >= 0 && scale.z >= 0)) rotation = Mirrored(rotation, scale);
    }
    return rotation;
}

// Stores this object first and its parents after it. `above` ends as the first one that found no
// room, or null once the root is stored.
std::size_t SceneObject::ChainDown(std::array<const SceneObject*, CHAIN>& chain, const SceneObject*& above) const {
    std::size_t length = 0;
    for (above = this; above && length < CHAIN; above = above->m_Parent) chain[length++] = above;
    return length;
}

// Measures each column of the world matrix along the matching axis of the rotation. Unlike a
// column's length, this keeps the sign: a root scaled by (-2, 1, 1) gives -2 for x.
Vec3 SceneObject::LossyScale() const {
    const glm::mat3 axes = glm::mat3_cast(Rotation());
    const glm::mat3 scaled(LocalToWorld());
    return {glm::dot(axes[0], scaled[0]), glm::dot(axes[1], scaled[1]), glm::dot(axes[2], scaled[2])};
}

void SceneObject::SetPosition(const Vec3& position) {
    SetLocalPosition(m_Parent ? m_Parent->InverseTransformPoint(position) : position);
}

void SceneObject::SetRotation(const Quat& rotation) {
    SetLocalRotation(m_Parent ? m_Parent->ToLocalRotation(rotation) : rotation);
}

void SceneObject::SetWorldPose(const Vec3& position, const Quat& rotation, const Vec3& scale) {
    // Read before the scale is overwritten below, for the axes where the parents' scale is zero
    // and no local scale could reach the wanted one.
    const Vec3 oldScale = m_LocalScale;
    SetPosition(position);
    SetRotation(rotation);
    // With a local scale of one, `LossyScale` gives just what the parents contribute along the
    // object's axes, which depends on the rotation set before. If they contribute 2 and 3 is
    // wanted, the local scale becomes 1.5.
    SetLocalScale(ONE);
    const Vec3 inherited = LossyScale();
    Vec3 local;
    for (int i = 0; i < 3; ++i) local[i] = inherited[i] == 0 ? oldScale[i] : scale[i] / inherited[i];
    SetLocalScale(local);
}

void SceneObject::Translate(const Vec3& offset, Space space) {
    SetPosition(Position() + (space == Space::Self ? TransformDirection(offset) : offset));
}

// A turn multiplied on the right is about the object's own axes, one on the left about those of
// the world.
void SceneObject::Rotate(const Vec3& degrees, Space space) {
    if (space == Space::Self) {
        SetLocalRotation(m_LocalRotation * FromEuler(degrees));
    } else {
        SetRotation(FromEuler(degrees) * Rotation());
    }
}

// Swings the position and turns the object by the same amount, so it keeps its side to the point.
// Half a turn about y around (1, 0, 0) takes an object from (3, 0, 0) to (-1, 0, 0).
void SceneObject::RotateAround(const Vec3& point, const Vec3& axis, float degrees) {
    const Quat turn = AngleAxis(degrees, axis);
    SetPosition(point + turn * (Position() - point));
    SetRotation(turn * Rotation());
}

void SceneObject::LookAt(const Vec3& point, const Vec3& up) {
    const Vec3 direction = Normalized(point - Position());
    // A zero direction gives nothing to look along, so the rotation is left alone.
    if (direction != Vec3{}) SetRotation(LookRotation(direction, up));
}

// Goes up to the root first, then takes off each object's move, turn and scale on the way back.
// Below a root at (10, 0, 0) with scale 2, the world point (14, 0, 0) becomes (4, 0, 0) and then
// (2, 0, 0). An axis scaled to zero gives 0.
Vec3 SceneObject::InverseTransformPoint(const Vec3& point) const {
    const Vec3 inParent = m_Parent ? m_Parent->InverseTransformPoint(point) : point;
    return FromParentAxes(inParent - m_LocalPosition);
}

Vec3 SceneObject::InverseTransformVector(const Vec3& vector) const {
    return FromParentAxes(m_Parent ? m_Parent->InverseTransformVector(vector) : vector);
}

Vec3 SceneObject::FromParentAxes(const Vec3& vector) const {
    const Vec3 unrotated = m_LocalRotation == Quat{} ? vector : glm::conjugate(m_LocalRotation) * vector;
    return m_LocalScale == ONE ? unrotated : SafeDivide(unrotated, m_LocalScale);
}

void SceneObject::InvalidatePose() {
    // Stopping here relies on everything below a dirty object being dirty too. `RefreshPose` must
    // therefore ask the parent for its matrix before it clears its own flag.
    if (m_PoseDirty) return;
    m_PoseDirty = true;
    for (SceneObject* child : m_Children) child->InvalidatePose();
}

// Finds the position without building the object's own matrix, so the pose stays dirty. Both
// branches follow the arithmetic of `RefreshPose`, and must change together with it.
Vec3 SceneObject::PositionWhileDirty() const {
    if (!m_Parent) return m_LocalPosition;
    const Mat4& above = m_Parent->LocalToWorld();
    if (m_LocalRotation == Quat{} && m_LocalScale == ONE) return Vec3(above * Vec4(m_LocalPosition, 1));
    // Summed in the order of a product of matrices, so that the figures are those of the whole pose.
    const Vec3& local = m_LocalPosition;
    return Vec3(above[0] * local.x + above[1] * local.y + above[2] * local.z + above[3] * 1.0f);
}

void SceneObject::RefreshPose() const {
    const bool onlyMoves = m_LocalRotation == Quat{} && m_LocalScale == ONE;
    if (m_Parent && onlyMoves) {
        m_LocalToWorld = m_Parent->LocalToWorld();
        // The right side still has the parent's offset in the last column. With a parent at (5, 0,
        // 0) scaled by 2, a local (1, 0, 0) gives 2 + 5 = 7 for x.
        m_LocalToWorld[3] = m_LocalToWorld * Vec4(m_LocalPosition, 1);
    } else {
        const Mat4 local = Compose(m_LocalPosition, m_LocalRotation, m_LocalScale);
        m_LocalToWorld = m_Parent ? m_Parent->LocalToWorld() * local : local;
    }
    m_PoseDirty = false;
    // Counts rebuilds, not changes: several setter calls before the next rebuild raise it once.
    ++m_PoseStamp;
}

ParentSpace::ParentSpace(const SceneObject* parent) : m_Parent(parent) {
    for (const SceneObject* above = parent; above; above = above->Parent().Get()) {
        const Vec3& offset = above->LocalPosition();
        // Taking away a positive zero changes no figure, not even a negative zero.
        const bool moves = std::bit_cast<std::uint32_t>(offset.x) != 0 || std::bit_cast<std::uint32_t>(offset.y) != 0 ||
                           std::bit_cast<std::uint32_t>(offset.z) != 0;
        const bool turns = above->LocalRotation() != Quat{};
        const bool scales = above->LocalScale() != ONE;
        if (!moves && !turns && !scales) continue;
        // Reached with the array full, by one more parent that does something. The steps gathered
        // so far go unused, as `SetPose` looks at `m_Deep` first.
        if (m_Count == m_Steps.size()) {
            m_Deep = true;
            return;
        }
        const Vec3& scale = above->LocalScale();
        m_Steps[m_Count++] = {.offset = offset,
                              .unturn = glm::conjugate(above->LocalRotation()),
                              .scale = scale,
                              .turns = turns,
                              .scales = scales,
                              .mirrors = !(scale.x >= 0 && scale.y >= 0 && scale.z >= 0)};
    }
}

void ParentSpace::SetPose(SceneObject& child, const Vec3& position, const Quat& rotation) const {
    if (m_Deep) {
        child.SetPosition(position);
        child.SetRotation(rotation);
        return;
    }
    // From the root down, as `InverseTransformPoint` and `ToLocalRotation` take them.
    Vec3 point = position;
    Quat turn = rotation;
    for (std::size_t at = m_Count; at-- > 0;) {
        const Step& step = m_Steps[at];
        // The order within a step is that of `FromParentAxes`: move, then turn, then scale.
        // Changing it would give other results than `SetPosition`.
        point = point - step.offset;
        if (step.turns) {
            point = step.unturn * point;
            turn = step.unturn * turn;
        }
        if (step.scales) point = SafeDivide(point, step.scale);
        if (step.mirrors) turn = Mirrored(turn, step.scale);
    }
    // The setters also normalise the rotation where needed and mark the child's pose dirty.
    child.SetLocalPosition(point);
    child.SetLocalRotation(turn);
}

// Components

Component& SceneObject::AddComponent(const Type& type) {
    return World::Get().AddComponent(*this, type);
}

bool SceneObject::SendMessage(std::string_view operation, std::string_view argument) {
    bool received = false;
    for (const Ref<Component>& component : GetComponents<Component>()) {
        // Tested anew for each component, because an operation called earlier in the loop may have
        // deactivated the object or destroyed a component further on.
        if (!m_ActiveInHierarchy || !component || !component->GetType().HasOperation(operation)) continue;
        // Set before the call, so having the operation is what counts, not how it ends.
        received = true;
        log::Guard(component->GetType().FullName(), [&] {
            const Node text = Node::Scalar(std::string(argument));
            const Value value(text, {});
            component->GetType().Bind(operation, &value)(*component);
        });
    }
    return received;
}

void SceneObject::BroadcastMessage(std::string_view operation, std::string_view argument) {
    if (!m_ActiveInHierarchy) return;
    SendMessage(operation, argument);
    // Operations may move or destroy children, so the loop runs over a copy of references and
    // skips those that have become empty.
    for (const Ref<SceneObject>& child : CopyOfChildren()) {
        if (child) child->BroadcastMessage(operation, argument);
    }
}

}  // namespace engine
