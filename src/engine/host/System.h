#pragma once

#include <typeinfo>

#include "engine/base/Static.h"

namespace engine {

/// The points of a frame at which systems run, in order. See `Registry::AddSystem`.
enum class Phase {
    Input,      ///< Touches and keys are fresh; pending `Start`s come next.
    Physics,    ///< In each fixed step, after the `FixedUpdate`s.
    Tweens,     ///< Before the `Update`s.
    Animation,  ///< After routines and delayed calls, before the `LateUpdate`s.
    Layout,     ///< After the `LateUpdate`s, before destruction.
    Overlay,    ///< After destruction: what will be drawn is settled. Skipped with `Draw`.
    Draw,       ///< Skipped while `Application::DrawsFrames` is off; while paused, run only if the window needs it.
};

/// The running application's one `T`, made on first use.
template <class T>
T& System() {
    static constinit Static<T> instance;
    return *instance;
}

namespace detail {
void* FindService(const std::type_info& interface, bool required);
}

/// What was provided for an interface (see `Registry::Provide`), or null.
template <class Interface>
Interface* FindService() {
    return static_cast<Interface*>(detail::FindService(typeid(Interface), false));
}

/// The same, but throws when nothing was provided.
template <class Interface>
Interface& Service() {
    return *static_cast<Interface*>(detail::FindService(typeid(Interface), true));
}

}  // namespace engine
