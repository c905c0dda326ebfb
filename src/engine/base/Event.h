#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Ref.h"

namespace engine {

/// Names one handler of one event, for removing a lambda.
enum class Subscription : std::uint64_t { None };

/// An owner for subscriptions that should last until the `Application` ends.
const Trackable& ApplicationLifetime();

namespace detail {

/// The part of an event that does not depend on its arguments.
class EventBase {
public:
    constexpr EventBase() = default;
    /// Subscribers belong to one event: a copy starts with none.
    EventBase(const EventBase&) {}
    EventBase& operator=(const EventBase&) { return *this; }

    void Unsubscribe(Subscription subscription);
    void UnsubscribeAll(Ref<const Trackable> owner);
    void Clear() { m_Handlers.reset(); }
    bool HasSubscribers() const;

protected:
    using MethodKey = std::array<std::byte, 2 * sizeof(void*)>;

    struct Handler {
        Ref<const Trackable> owner;
        MethodKey method;
        Subscription id;
        std::shared_ptr<void> call;
    };

    template <class Method>
    static MethodKey KeyOf(Method method) {
        static_assert(sizeof(Method) <= sizeof(MethodKey));
        MethodKey key{};
        std::memcpy(key.data(), &method, sizeof(method));
        return key;
    }

    Subscription Add(Ref<const Trackable> owner, const MethodKey& method, std::shared_ptr<void> call);
    void Remove(Ref<const Trackable> owner, const MethodKey& method);

    /// Copied before a change while a raise still holds it.
    std::shared_ptr<std::vector<Handler>> m_Handlers;

private:
    std::vector<Handler>& Editable();
};

}  // namespace detail

/// Calls its handlers in subscription order, from a snapshot, re-entrantly. Duplicates are allowed and removal takes
/// one. A subscription ends with its owner. A static event is just `static inline engine::Event<int> OnThing;`.
template <class... Args>
class Event : public detail::EventBase {
public:
    using EventBase::Unsubscribe;

    /// `OnHit.Subscribe(this, &Player::Hit)`. The method takes all of the event's arguments, or none.
    template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method> Subscription Subscribe(Owner* owner, Method method) {
        return Add(owner, KeyOf(method), std::make_shared<Call>([owner, method]([[maybe_unused]] Args... args) {
                       if constexpr (std::is_invocable_v<Method, Owner*, Args...>) {
                           (owner->*method)(args...);
                       } else {
                           (owner->*method)();
                       }
                   }));
    }

    /// `OnHit.Subscribe(this, [this](int damage) { ... })`.
    Subscription Subscribe(Ref<const Trackable> owner, std::function<void(Args...)> handler) {
        return Add(owner, {}, std::make_shared<Call>(std::move(handler)));
    }

    template <class Method>
    requires std::is_member_function_pointer_v<Method>
    void Unsubscribe(const Trackable* owner, Method method) { Remove(owner, KeyOf(method)); }

    /// An exception from a handler skips the rest and reaches the caller.
    void Raise(Args... args) const {
        const auto snapshot = m_Handlers;
        if (!snapshot) return;
        for (const Handler& handler : *snapshot) {
            if (handler.owner) (*static_cast<Call*>(handler.call.get()))(args...);
        }
    }

    /// For the engine's own events: an exception ends one handler and is logged.
    void RaiseGuarded(std::string_view where, Args... args) const {
        const auto snapshot = m_Handlers;
        if (!snapshot) return;
        for (const Handler& handler : *snapshot) {
            if (handler.owner) log::Guard(where, [&] { (*static_cast<Call*>(handler.call.get()))(args...); });
        }
    }

private:
    using Call = std::function<void(Args...)>;
};

}  // namespace engine
