#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/math/Math.h"

namespace engine {

class Component;
class Type;

template <class T>
const Type& TypeOf();

namespace detail {
// Decided by the component's recorded type; defined beside `Component`.
template <class T>
T* ComponentAs(Component& component);
template <class T>
bool IsComponentOf(const Trackable& candidate);

extern constinit std::uint64_t g_ComponentsLookedAt;
extern constinit std::uint64_t g_HierarchyChanges;
}  // namespace detail

/// How many components the searches by type have looked at since the program began: a measure of their work that a
/// busy machine does not change.
inline std::uint64_t ComponentsLookedAt() {
    return detail::g_ComponentsLookedAt;
}

/// Changes whenever an object gains or loses a parent or a component: what is found by walking up holds until then.
inline std::uint64_t HierarchyChanges() {
    return detail::g_HierarchyChanges;
}

/// Whether a search looks at inactive objects too.
enum class Search { ActiveOnly, IncludeInactive };
enum class Space { Self, World };
/// The passes over a canvas that keep what they found until something under it changes.
enum class UiPass : std::uint8_t { Layout, Hits };
/// Which pose an object keeps when it changes parent.
enum class Keep { WorldPose, LocalPose };

/// A node of the scene: a name, a pose, ordered children and ordered components.
class SceneObject final : public Trackable {
public:
    ~SceneObject() override;

    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    /// "Root/Child/Name", for messages.
    std::string Path() const;
    const std::string& Tag() const { return m_Tag; }
    void SetTag(std::string tag) { m_Tag = std::move(tag); }
    int Layer() const { return m_Layer; }
    void SetLayer(int layer);
    /// Unique within an application; grows with each object and component made.
    int InstanceId() const { return m_InstanceId; }

    /// The object's own switch.
    bool ActiveSelf() const { return m_ActiveSelf; }
    /// Whether it and all its ancestors are switched on. Never true of a template.
    bool ActiveInHierarchy() const { return m_ActiveInHierarchy; }
    /// Runs the creation, enable or disable hooks inside the call.
    void SetActive(bool active);
    bool IsTemplate() const { return m_IsTemplate; }

    // Hierarchy

    Ref<SceneObject> Parent() const { return m_Parent; }
    SceneObject& Root();
    /// Becomes the last child of `parent`, or a root of the scene. Throws on a cycle.
    void SetParent(Ref<SceneObject> parent, Keep keep = Keep::WorldPose);
    /// True of the object itself too.
    bool IsChildOf(const SceneObject& ancestor) const;

    /// A view for reading. To re-parent, add or `DestroyNow` in the loop, use `CopyOfChildren`.
    std::span<SceneObject* const> Children() const { return m_Children; }
    std::vector<Ref<SceneObject>> CopyOfChildren() const { return {m_Children.begin(), m_Children.end()}; }
    int ChildCount() const { return static_cast<int>(m_Children.size()); }
    SceneObject& Child(int index) const { return *m_Children.at(index); }
    /// A descendant by "Child" or "Child/Grandchild", active or not.
    Ref<SceneObject> Find(std::string_view path) const;

    int SiblingIndex() const;
    void SetSiblingIndex(int index);

    /// Notes that something the UI reads has changed on this object: its switch, children, components or their
    /// fields, but not its pose. It is noted on every ancestor too, so a canvas learns of any change under it.
    void MarkUiChanged() {
        for (SceneObject* object = this; object; object = object->m_Parent) object->m_UiChanges = ALL_UI_PASSES;
    }
    /// Whether anything was marked here since that pass last took the mark; a new object starts marked.
    bool HasUiChanged(UiPass pass) const { return (m_UiChanges & Bit(pass)) != 0; }
    bool TakeUiChange(UiPass pass) {
        const bool changed = HasUiChanged(pass);
        m_UiChanges = static_cast<std::uint8_t>(m_UiChanges & ~Bit(pass));
        return changed;
    }
    void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

    // Pose. Names without "Local" are in world space.

    const Vec3& LocalPosition() const { return m_LocalPosition; }
    const Quat& LocalRotation() const { return m_LocalRotation; }
    const Vec3& LocalScale() const { return m_LocalScale; }
    Vec3 LocalEulerAngles() const { return ToEuler(m_LocalRotation); }
    void SetLocalPosition(const Vec3& position);
    void SetLocalRotation(const Quat& rotation);
    void SetLocalScale(const Vec3& scale);
    void SetLocalEulerAngles(const Vec3& degrees) { SetLocalRotation(FromEuler(degrees)); }

    Vec3 Position() const { return m_PoseDirty ? PositionWhileDirty() : Vec3(m_LocalToWorld[3]); }
    Quat Rotation() const;
    Vec3 EulerAngles() const { return ToEuler(Rotation()); }
    /// The world scale along the object's own axes, with signs; skew is lost.
    Vec3 LossyScale() const;
    void SetPosition(const Vec3& position);
    void SetRotation(const Quat& rotation);
    void SetEulerAngles(const Vec3& degrees) { SetRotation(FromEuler(degrees)); }

    Vec3 Right() const { return Rotation() * RIGHT; }
    Vec3 Up() const { return Rotation() * UP; }
    Vec3 Forward() const { return Rotation() * FORWARD; }

    void Translate(const Vec3& offset, Space space = Space::Self);
    void Rotate(const Vec3& degrees, Space space = Space::Self);
    void RotateAround(const Vec3& point, const Vec3& axis, float degrees);
    /// Does nothing at zero distance.
    void LookAt(const Vec3& point, const Vec3& up = UP);

    const Mat4& LocalToWorld() const {
        if (m_PoseDirty) RefreshPose();
        return m_LocalToWorld;
    }
    /// Changes whenever `LocalToWorld` may have: a cheap way to keep something derived from it.
    std::uint32_t PoseStamp() const {
        if (m_PoseDirty) RefreshPose();
        return m_PoseStamp;
    }
    Vec3 TransformPoint(const Vec3& point) const { return Vec3(LocalToWorld() * Vec4(point, 1)); }
    Vec3 TransformVector(const Vec3& vector) const { return Vec3(LocalToWorld() * Vec4(vector, 0)); }
    Vec3 TransformDirection(const Vec3& direction) const { return Rotation() * direction; }
    /// An axis that is scaled to zero gives 0.
    Vec3 InverseTransformPoint(const Vec3& point) const;
    Vec3 InverseTransformVector(const Vec3& vector) const;
    Vec3 InverseTransformDirection(const Vec3& direction) const { return glm::conjugate(Rotation()) * direction; }

    // Components. `T` may be a base class or an interface. Searches start with this object, parents before children.

    std::span<Component* const> Components() const { return m_Components; }

    /// On an active object, runs the creation and enable hooks inside the call.
    template <class T>
    T& AddComponent() {
        return static_cast<T&>(AddComponent(TypeOf<T>()));
    }
    Component& AddComponent(const Type& type);

    template <class T>
    Ref<T> GetComponent() const {
        for (Component* component : m_Components) {
            ++detail::g_ComponentsLookedAt;
            if (T* match = detail::ComponentAs<T>(*component)) return match;
        }
        return {};
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        std::vector<Ref<T>> result;
        AppendComponents(result);
        return result;
    }
    /// `ActiveOnly` passes over descendants that are switched off, so it also works in a template.
    template <class T>
    Ref<T> GetComponentInChildren(Search search = Search::ActiveOnly) const {
        if (Ref<T> own = GetComponent<T>()) return own;
        for (const SceneObject* child : m_Children) {
            if (!child->IsSearched(search)) continue;
            if (Ref<T> found = child->GetComponentInChildren<T>(search)) return found;
        }
        return {};
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Search search = Search::ActiveOnly) const {
        std::vector<Ref<T>> result;
        AppendComponentsOfTree(result, search);
        return result;
    }
    /// The nearest one on this object or an ancestor, active or not.
    template <class T>
    Ref<T> GetComponentInParent() const {
        for (const SceneObject* object = this; object; object = object->m_Parent) {
            if (Ref<T> found = object->GetComponent<T>()) return found;
        }
        return {};
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInParent() const {
        std::vector<Ref<T>> result;
        for (const SceneObject* object = this; object; object = object->m_Parent) object->AppendComponents(result);
        return result;
    }

    /// Calls the operation of that name (see `TypeInfo::Operation`) on each component that has it, if the object is
    /// active. No receiver is needed. Returns whether there was one.
    bool SendMessage(std::string_view operation, std::string_view argument = {});
    /// The same for this object and its active descendants.
    void BroadcastMessage(std::string_view operation, std::string_view argument = {});

private:
    friend class World;

    SceneObject(std::string name, int instanceId, bool isTemplate);

    bool IsSearched(Search search) const { return m_ActiveSelf || search == Search::IncludeInactive; }
    std::vector<SceneObject*>& Siblings() const;
    void SetWorldPose(const Vec3& position, const Quat& rotation, const Vec3& scale);
    /// The local rotation that a child needs to have this world rotation.
    Quat ToLocalRotation(const Quat& world) const;
    static constexpr std::uint8_t ALL_UI_PASSES = 0b11;
    static constexpr std::uint8_t Bit(UiPass pass) { return static_cast<std::uint8_t>(1u << static_cast<int>(pass)); }
    static constexpr std::size_t CHAIN = 16;
    /// This object and those above it, up to `CHAIN` of them; `above` is the next one up beyond those, if any.
    std::size_t ChainDown(std::array<const SceneObject*, CHAIN>& chain, const SceneObject*& above) const;
    Vec3 FromParentAxes(const Vec3& vector) const;
    void InvalidatePose();
    void RefreshPose() const;
    /// The last column that `RefreshPose` would make, without the rest: what is moved every frame is read and set
    /// again before its matrix is needed.
    Vec3 PositionWhileDirty() const;

    template <class T>
    void AppendComponents(std::vector<Ref<T>>& result) const {
        for (Component* component : m_Components) {
            ++detail::g_ComponentsLookedAt;
            if (T* match = detail::ComponentAs<T>(*component)) result.emplace_back(match);
        }
    }
    template <class T>
    void AppendComponentsOfTree(std::vector<Ref<T>>& result, Search search) const {
        AppendComponents(result);
        for (const SceneObject* child : m_Children) {
            if (child->IsSearched(search)) child->AppendComponentsOfTree(result, search);
        }
    }

    mutable Mat4 m_LocalToWorld;
    mutable std::uint32_t m_PoseStamp = 0;
    mutable bool m_PoseDirty = true;  ///< While set, it is set on all descendants too.
    bool m_ActiveSelf = true;
    bool m_ActiveInHierarchy = false;
    bool m_IsTemplate;
    bool m_IsKept = false;
    bool m_IsBeingDestroyed = false;
    std::uint8_t m_UiChanges = ALL_UI_PASSES;
    int m_Layer = 0;
    Vec3 m_LocalPosition;
    Quat m_LocalRotation;
    Vec3 m_LocalScale = ONE;

    SceneObject* m_Parent = nullptr;
    std::vector<SceneObject*> m_Children;  ///< Owned, like the components; `World` frees them between frames.
    std::vector<Component*> m_Components;
    int m_InstanceId;
    std::string m_Name;
    std::string m_Tag;
};

}  // namespace engine
