#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "devtools/cheats/MethodInfo.h"

namespace Tarnwell::Cheats {

/// One operation that the scan has found.
struct MethodCall {
    explicit MethodCall(MethodInfo method) : Method(std::move(method)), ParameterValues(Method.DefaultArguments()) {}

    MethodInfo Method;
    std::vector<CheatValue> ParameterValues;
};

/// Finds the cheats of the game and of the framework, among the modules that were declared at start-up.
namespace Methods {

inline constexpr std::string_view MAIN_MODULE = "Ringstride";

/// Each module is declared once, with all of its operations.
void AddModule(std::string_view name, std::vector<MethodInfo> methods);

/// Those of the main module, then of the framework's. Which modules these are is settled at the first call.
std::vector<MethodCall> GetMethods(bool onlyWithoutParameters);
/// Empty unless exactly one module has that name.
std::vector<MethodInfo> GetMethodsWithAssembly(std::string_view assemblyName,
                                               std::span<const std::string_view> namespacesToExclude);
void AddMethods(std::vector<MethodCall>& list, std::span<const MethodInfo> methods);

}  // namespace Methods
}  // namespace Tarnwell::Cheats
