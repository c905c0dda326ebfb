#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Event.h"

/// The remote switches that the analytics settings declare. Each starts at its default, may be replaced by the remote
/// service while the game loads, and is fixed from then on.
namespace Tarnwell::MobileToolkit::Analytics::RemoteSettings {

/// Raised by every `Initialize`.
inline engine::Event<> OnInitialize;

/// Puts every variable back to its default.
void Initialize();
bool Initialized();

std::vector<std::string> GetVariableKeys();
void UpdateConfig(const std::map<std::string, std::string>& values);
/// Refuses all later updates.
void Timeout();

/// An undeclared key, another type than the declared one or an unreadable number logs an error and gives an empty
/// text, 0 or false.
std::string GetString(std::string_view key);
int GetInt(std::string_view key);
float GetFloat(std::string_view key);
double GetDouble(std::string_view key);
/// Every text but "false", in any case, is true.
bool GetBool(std::string_view key);

}  // namespace Tarnwell::MobileToolkit::Analytics::RemoteSettings
