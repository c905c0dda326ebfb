#pragma once

#include <typeinfo>

#include "engine/scene/Component.h"

namespace Tarnwell::Core::Singletons {

namespace detail {
void WarnOfDuplicates(const std::type_info& type);
}

/// Base of a manager that keeps its one instance to itself, behind static operations of its own.
/// Like every reference to the scene, it is for the main thread only.
template <class T>
class ProtectedSceneSingleton : public engine::Component {
public:
    /// Whether an instance is cached; with `search`, after looking for one afresh.
    static bool IsCreated(bool search = false) {
        if (search) _instance = engine::FindComponent<T>();
        return static_cast<bool>(_instance);
    }

protected:
    /// Looked up among the active objects while none is cached, and never made on demand: it may be empty.
    static engine::Ref<T> _Instance() {
        if (!_instance) {
            const auto found = engine::FindComponents<T>();
            if (!found.empty()) _instance = found.front();
            if (found.size() > 1) detail::WarnOfDuplicates(typeid(T));
        }
        return _instance;
    }
    static void SetInstance(engine::Ref<T> instance) { _instance = instance; }

private:
    static inline engine::Ref<T> _instance;
};

/// Base of a manager of which the scene holds one: `class Library : public SceneSingleton<Library>`.
template <class T>
class SceneSingleton : public ProtectedSceneSingleton<T> {
public:
    /// Empty when the scene holds none; using it then throws.
    static engine::Ref<T> Instance() { return ProtectedSceneSingleton<T>::_Instance(); }
    using ProtectedSceneSingleton<T>::SetInstance;
};

/// A plain object that is made at its first use and lasts as long as the application.
template <class T>
class Singleton {
public:
    static T& Instance() {
        static constinit engine::Static<T> instance;
        return *instance;
    }
};

}  // namespace Tarnwell::Core::Singletons
