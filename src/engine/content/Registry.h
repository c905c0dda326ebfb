#pragma once

#include <functional>
#include <map>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/content/TypeInfo.h"
#include "engine/host/System.h"
#include "engine/scene/Hook.h"

namespace engine {

/// Everything that an `Application` is made of, named explicitly by each layer's `Register…` function.
/// Adding the same thing twice does nothing, so a layer can register those beneath it.
class Registry {
public:
    /// `mover` gets `hook` before or after `other`.
    struct Precedence {
        Hook hook;
        const Type* mover;
        const Type* other;
        bool before;
    };

    /// Says more about a type that was just added.
    class Entry {
    public:
        Entry(Registry& registry, const Type& type) : m_Registry(registry), m_Type(type) {}

        /// This type gets `hook` ahead of `Other`, and of all types that say nothing.
        template <class Other>
        Entry& Before(Hook hook) {
            m_Registry.m_Precedences.push_back({hook, &m_Type, &TypeOf<Other>(), true});
            return *this;
        }
        /// This type gets `hook` after `Other`, and after all types that say nothing.
        template <class Other>
        Entry& After(Hook hook) {
            m_Registry.m_Precedences.push_back({hook, &m_Type, &TypeOf<Other>(), false});
            return *this;
        }
        /// Files under this folder of content/ hold this asset, and need no `type` line.
        Entry& InFolder(std::string folder);

    private:
        Registry& m_Registry;
        const Type& m_Type;
    };

    /// Lets content name a component or an asset: by `name`, or by default by its class name. Throws on a clash.
    template <class T>
    Entry Add(std::string name = {}) {
        return Add(TypeOf<T>(), name.empty() ? ShortTypeName(typeid(T)) : std::move(name));
    }

    /// Calls `method` on `System<T>()` at that point of every frame; within a phase, in the order added.
    template <class T>
    void AddSystem(Phase phase, void (T::*method)()) {
        AddStep(phase, typeid(T), [method] { (System<T>().*method)(); });
    }

    /// Makes `Service<Interface>()` give `System<Implementation>()`. The last one provided holds.
    template <class Interface, class Implementation>
    void Provide() {
        m_Services[typeid(Interface)] = []() -> void* { return static_cast<Interface*>(&System<Implementation>()); };
    }

    /// Runs `setUp` when the application starts, before any scene: the place to fill tables of a layer's own.
    void OnStart(void (*setUp)());

    const Type* FindType(std::string_view name) const;
    /// The asset type that a content path has by its folder, if any.
    const Type* TypeOfFolder(std::string_view path) const;
    const std::map<std::string, const Type*, std::less<>>& Types() const { return m_Types; }
    const std::vector<Precedence>& Precedences() const { return m_Precedences; }
    void* FindService(const std::type_info& interface) const;

    void RunStartUp() const;
    void RunPhase(Phase phase) const;

private:
    struct Step {
        Phase phase;
        std::type_index system;
        std::function<void()> run;
    };

    Entry Add(const Type& type, std::string name);
    void AddStep(Phase phase, std::type_index system, std::function<void()> run);

    std::map<std::string, const Type*, std::less<>> m_Types;
    std::map<std::string, const Type*> m_Folders;
    std::vector<Precedence> m_Precedences;
    std::vector<Step> m_Steps;
    std::vector<void (*)()> m_StartUp;
    std::map<std::type_index, void* (*)()> m_Services;
};

}  // namespace engine
