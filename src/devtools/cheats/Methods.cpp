/*
 * Holds the declared modules and builds the list of cheats from them. AddModule fills s_Modules;
 * GetMethods settles which module names to scan, fetches the marked operations of each by name and
 * wraps them as calls with default arguments. The names are kept after the first scan, so modules
 * have to be declared before it.
 */
#include "devtools/cheats/Methods.h"

#include <algorithm>

#include "engine/base/Static.h"

namespace Tarnwell::Cheats::Methods {
namespace {

constexpr std::string_view FRAMEWORK_PREFIX = "Tarnwell";

/// The templates' sample managers have cheats of their own, which would double the game's.
constexpr std::string_view m_NamespacesToExclude[] = {"Brackenmill.GameTemplate", "Tarnwell.Templates.Core.Snippets",
                                                      "Tarnwell.Templates.Level.Snippets"};

struct Module {
    std::string name;
    std::vector<MethodInfo> methods;
};

constinit engine::Static<std::vector<Module>> s_Modules;
constinit engine::Static<std::vector<std::string>> m_Assemblies;

const std::vector<std::string>& AssembliesToScan() {
    // Empty means not yet built. The main module's name goes in whether or not it was declared, so
    // the list is never empty again after the first call.
    if (m_Assemblies->empty()) {
        m_Assemblies->emplace_back(MAIN_MODULE);
        for (const Module& module : *s_Modules) {
            if (module.name.starts_with(FRAMEWORK_PREFIX)) m_Assemblies->push_back(module.name);
        }
    }
    return *m_Assemblies;
}

}  // namespace

void AddModule(std::string_view name, std::vector<MethodInfo> methods) {
    s_Modules->push_back({std::string(name), std::move(methods)});
}

std::vector<MethodCall> GetMethods(bool onlyWithoutParameters) {
    std::vector<MethodCall> calls;
    for (const std::string& name : AssembliesToScan()) {
        AddMethods(calls, GetMethodsWithAssembly(name, m_NamespacesToExclude));
    }
    // A call starts with one default value for each parameter, so an empty list means that the
    // operation takes none.
    if (onlyWithoutParameters)
        std::erase_if(calls, [](const MethodCall& call) { return !call.ParameterValues.empty(); });
    return calls;
}

std::vector<MethodInfo> GetMethodsWithAssembly(std::string_view assemblyName,
                                               std::span<const std::string_view> namespacesToExclude) {
    // A name that was declared twice gives nothing at all, rather than the operations of the first
    // module found.
    if (std::ranges::count(*s_Modules, assemblyName, &Module::name) != 1) return {};

    // Works on a copy, so that the filter does not remove anything from the declared module.
    std::vector<MethodInfo> methods = std::ranges::find(*s_Modules, assemblyName, &Module::name)->methods;
    std::erase_if(methods, [&](const MethodInfo& method) {
        // Namespaces hold types: the operation's own name takes no part.
        const std::string_view type = std::string_view(method.FullName()).substr(0, method.FullName().rfind('.'));
        // "Brackenmill.GameTemplate.Audio.Play" is cut to "Brackenmill.GameTemplate.Audio" and is
        // excluded, while "Brackenmill.GameTemplateReset" is cut to "Brackenmill" and stays.
        const auto holdsIt = [&](std::string_view prefix) { return type.starts_with(prefix); };
        return !method.IsMarked() || std::ranges::any_of(namespacesToExclude, holdsIt);
    });
    return methods;
}

// Appends in the given order; each call holds its own copy of the method and its own argument
// values.
void AddMethods(std::vector<MethodCall>& list, std::span<const MethodInfo> methods) {
    for (const MethodInfo& method : methods) list.emplace_back(method);
}

}  // namespace Tarnwell::Cheats::Methods
