#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

namespace engine {

class Trackable;

namespace detail {

/// Names one life of one trackable object. The slot is reused; the generation tells the lives apart.
struct Life {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    bool operator==(const Life&) const = default;
};

struct LifeSlot {
    Trackable* owner;
    std::uint32_t generation;
};

extern constinit LifeSlot* g_LifeSlots;

inline bool IsAlive(Life life) {
    return g_LifeSlots[life.slot].generation == life.generation;
}

[[noreturn]] void ThrowEmptyRef(const std::type_info& type);

}  // namespace detail

/// Whatever a `Ref` can point to, and so whatever can own a subscription or a tween. Main thread only.
class Trackable {
public:
    Trackable();
    /// A copy has an identity of its own.
    Trackable(const Trackable&) : Trackable() {}
    Trackable& operator=(const Trackable&) { return *this; }
    virtual ~Trackable();

    bool IsAlive() const { return detail::IsAlive(m_Life); }

protected:
    /// Empties every reference now, ahead of the destructor.
    void Revoke();

private:
    template <class T>
    friend class Ref;
    friend class Remapper;

    detail::Life m_Life;
};

/// A weak reference: it reads as empty once its target is destroyed, and throws when an empty one is used.
/// `T` may be incomplete where the reference is only stored or tested, and may be an interface of a `Trackable`.
template <class T>
class Ref {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}
    Ref(T& target) : Ref(&target) {}
    Ref(T* target) : m_Target(target) {
        if (!target) return;
        if constexpr (std::derived_from<T, Trackable>) {
            m_Life = static_cast<const Trackable*>(target)->m_Life;
        } else {
            m_Life = dynamic_cast<const Trackable&>(*target).m_Life;
        }
    }
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : m_Target(other.Get()), m_Life(other.m_Life) {}

    /// The target, or null.
    T* Get() const { return detail::IsAlive(m_Life) ? m_Target : nullptr; }
    explicit operator bool() const { return detail::IsAlive(m_Life); }

    T* operator->() const {
        if (!detail::IsAlive(m_Life)) detail::ThrowEmptyRef(typeid(T*));
        return m_Target;
    }
    T& operator*() const { return *operator->(); }

    /// Empty when the target is not a `U`.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    /// All empty references are equal.
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    template <class U>
    friend class Ref;
    friend class Remapper;

    T* m_Target = nullptr;
    detail::Life m_Life;
};

}  // namespace engine
