/*
 * Keeps the handler lists behind events, whatever their argument types. A list is made at the
 * first subscription and shared with a raise in progress. Every change goes through `Editable`,
 * which copies the list while something else holds it, so a handler may subscribe or unsubscribe
 * in the middle of a raise.
 */
#include "engine/base/Event.h"

#include <algorithm>

#include "engine/base/Static.h"

namespace engine {

const Trackable& ApplicationLifetime() {
    static constinit Static<Trackable> lifetime;
    return *lifetime;
}

namespace detail {

Subscription EventBase::Add(Ref<const Trackable> owner, const MethodKey& method, std::shared_ptr<void> call) {
    static constinit std::uint64_t lastId = 0;
    // Counting starts at 1, which leaves 0 to `Subscription::None`.
    const Subscription id{++lastId};
    std::vector<Handler>& handlers = Editable();
    // Sweeping only when full keeps thousands of subscribers cheap, and dead ones from piling up.
    if (handlers.size() == handlers.capacity()) {
        std::erase_if(handlers, [](const Handler& handler) { return !handler.owner; });
    }
    handlers.push_back({owner, method, id, std::move(call)});
    return id;
}

void EventBase::Remove(Ref<const Trackable> owner, const MethodKey& method) {
    if (!m_Handlers) return;
    std::vector<Handler>& handlers = Editable();
    const auto last = std::find_if(handlers.rbegin(), handlers.rend(), [&](const Handler& handler) {
        return handler.owner == owner && handler.method == method;
    });
    // A reverse iterator's base lies one past its element: for a match at index 2 the base is 3,
    // and stepping on once gives 2.
    if (last != handlers.rend()) handlers.erase(std::next(last).base());
}

void EventBase::Unsubscribe(Subscription subscription) {
    if (m_Handlers) std::erase_if(Editable(), [&](const Handler& handler) { return handler.id == subscription; });
}

void EventBase::UnsubscribeAll(Ref<const Trackable> owner) {
    if (m_Handlers) std::erase_if(Editable(), [&](const Handler& handler) { return handler.owner == owner; });
}

bool EventBase::HasSubscribers() const {
    return m_Handlers && std::ranges::any_of(*m_Handlers, [](const Handler& handler) { return bool(handler.owner); });
}

std::vector<EventBase::Handler>& EventBase::Editable() {
    if (!m_Handlers) {
        m_Handlers = std::make_shared<std::vector<Handler>>();
    } else if (m_Handlers.use_count() > 1) {
        // The raise goes on reading the old list, so a handler removed now still gets that call if
        // its owner lives.
        m_Handlers = std::make_shared<std::vector<Handler>>(*m_Handlers);
    }
    return *m_Handlers;
}

}  // namespace detail
}  // namespace engine
