#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/base/Event.h"
#include "engine/base/Static.h"
#include "engine/content/TypeInfo.h"
#include "engine/scene/Hook.h"
#include "engine/scene/Objects.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Routine.h"
#include "engine/time/Time.h"

namespace engine {

class Collider;
class Collider2D;
struct Collision;
struct Collision2D;

/// A behaviour of a scene object. `Object()` is not yet there in the constructor: set up in `HandleCreate`.
/// In content every component also takes `enabled`.
class Component : public Trackable {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    SceneObject& Object() const { return *m_OwningObject; }
    const Type& GetType() const { return *m_ComponentType; }
    int InstanceId() const { return m_ComponentId; }

    /// The component's own switch. One that is off still gets creation, contacts and messages, and keeps its routines.
    bool Enabled() const { return m_EnabledSelf; }
    void SetEnabled(bool enabled);
    /// True from just before `HandleEnable` until just before `HandleDisable`.
    bool IsActiveAndEnabled() const { return m_IsSwitchedOn; }
    /// Tells the last `HandleDisable` from the others.
    bool IsBeingDestroyed() const { return m_IsBeingDestroyed; }

    template <class T>
    Ref<T> GetComponent() const {
        return Object().GetComponent<T>();
    }

    /// Runs the routine to its first wait. It ends when the object is deactivated or the component destroyed.
    /// On an inactive object nothing runs, and a warning is logged.
    RoutineHandle StartRoutine(Routine routine);
    /// Safe for a finished routine, an empty handle, and the running routine itself (which ends at its next wait).
    void StopRoutine(const RoutineHandle& routine) { routine.Stop(); }
    void StopAllRoutines();

    /// Makes a call after `delay` game seconds, and never in this frame. It is made even if the object has been
    /// deactivated, and is lost with the component. `name` serves to cancel it.
    void Invoke(std::string name, float delay, std::function<void()> call);
    void CancelInvoke(std::string_view name);
    void CancelAllInvokes();
    bool IsInvoking(std::string_view name) const;

protected:
    /// Once, when the object is first active. All creations of one batch come before its enablings.
    virtual void HandleCreate() {}
    virtual void HandleEnable() {}
    virtual void HandleDisable() {}
    /// Only after a creation. References into the tree that is being destroyed still hold.
    virtual void HandleDestroy() {}
    /// The component's own object has a new parent. Also reaches components that are not created yet.
    virtual void HandleParentChanged(Keep /*kept*/) {}

    virtual void HandlePause(bool /*paused*/) {}
    virtual void HandleFocus(bool /*focused*/) {}
    virtual void HandleQuit() {}

    virtual void HandleTriggerEnter(Collider& /*other*/) {}
    virtual void HandleTriggerStay(Collider& /*other*/) {}
    virtual void HandleTriggerExit(Collider& /*other*/) {}
    virtual void HandleCollisionEnter(const Collision&) {}
    virtual void HandleCollisionStay(const Collision&) {}
    virtual void HandleCollisionExit(const Collision&) {}

    virtual void HandleTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void HandleTriggerStay2D(Collider2D& /*other*/) {}
    virtual void HandleTriggerExit2D(Collider2D& /*other*/) {}
    virtual void HandleCollisionEnter2D(const Collision2D&) {}
    virtual void HandleCollisionStay2D(const Collision2D&) {}
    virtual void HandleCollisionExit2D(const Collision2D&) {}

private:
    friend class World;
    friend class StepLists;
    friend class Scheduler;
    friend class ContactHooks;

    // Override these as needed. The defaults take their type off the step's list, so an override must not call them.

    /// Once, before the component's first step.
    virtual void Start();
    virtual void FixedUpdate();
    virtual void Update();
    virtual void LateUpdate();

    SceneObject* m_OwningObject = nullptr;
    const Type* m_ComponentType = nullptr;
    int m_ComponentId = 0;
    std::uint32_t m_IndexInType = 0;
    std::uint32_t m_RoutineEpoch = 0;  ///< Raising it ends all routines.
    std::uint8_t m_ListedHooks = 0;    ///< A bit for each step list that holds the component.
    bool m_EnabledSelf = true;
    bool m_WasCreated = false;
    bool m_WasStarted = false;
    bool m_IsSwitchedOn = false;
    bool m_IsBeingDestroyed = false;
};

namespace detail {

/// Whether the component is a `T`, as `dynamic_cast` has it, without comparing the names of types.
template <class T>
bool IsKind(const Component& component) {
    if constexpr (std::derived_from<Component, T>) {
        return true;
    } else {
        const Type& type = component.GetType();
        const Type& wanted = BareTypeOf<T>();
        if (&type == &wanted) return true;
        // Each class has one type, the one that made its components, and a final class is no other's base.
        if constexpr (std::is_final_v<T>) return false;
        switch (type.KinshipTo(wanted)) {
            case Type::Kinship::Is:
                return true;
            case Type::Kinship::IsNot:
                return false;
            case Type::Kinship::Unknown:
                break;
        }
        const bool is = dynamic_cast<const T*>(&component) != nullptr;
        type.LearnKinship(wanted, is);
        return is;
    }
}

template <class T>
T* ComponentAs(Component& component) {
    if (!IsKind<T>(component)) return nullptr;
    // An interface beside `Component` takes the cast to find where it lies, but never a failing one.
    if constexpr (std::derived_from<T, Component>) {
        return static_cast<T*>(&component);
    } else {
        return dynamic_cast<T*>(&component);
    }
}

template <class T>
bool IsComponentOf(const Trackable& candidate) {
    return IsKind<T>(static_cast<const Component&>(candidate));
}

}  // namespace detail

}  // namespace engine
