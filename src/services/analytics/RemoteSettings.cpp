/*
 * Serves typed reads of the remotely adjustable variables that the analytics settings asset
 * declares. `Initialize` binds the asset's list and gives each variable its default, and
 * `UpdateConfig` may then overwrite the current texts until `Timeout` is called. Values stay text
 * until they are read: the getters go through `Read`, which checks the key and the declared type,
 * and convert afterwards. Before the first `Initialize` the list is empty, so reads fail as
 * unknown keys and an update changes nothing.
 */
#include "services/analytics/RemoteSettings.h"

#include <algorithm>
#include <span>

#include "core/text/StringExtensions.h"
#include "engine/base/Static.h"
#include "engine/text/Numbers.h"
#include "services/analytics/AnalyticsSettings.h"

namespace Tarnwell::MobileToolkit::Analytics::RemoteSettings {
namespace {

/// The settings asset's own list, which keeps the asset alive.
engine::Static<std::shared_ptr<std::vector<RemoteVariable>>> s_Variables;
engine::Static<bool> s_Initialized;
engine::Static<bool> s_TimeoutAsked;

// Empty while no settings asset has been found, so callers can loop and search without a null
// check of their own.
std::span<RemoteVariable> Variables() {
    return *s_Variables ? std::span(**s_Variables) : std::span<RemoteVariable>();
}

/// Of two with one key, the first.
RemoteVariable* Find(std::string_view key) {
    const auto variables = Variables();
    const auto found = std::ranges::find(variables, key, &RemoteVariable::Key);
    return found == variables.end() ? nullptr : &*found;
}

void ReportAccessError(std::string_view key, std::string_view error) {
    engine::log::Error("[GameAnalyticsRemote] Error while accessing variable {}: {}", key, error);
}

/// The current text, or null after an error in the log.
const std::string* Read(std::string_view key, RemoteVariableType type) {
    const RemoteVariable* variable = Find(key);
    // The types must match exactly: an Int variable read through `GetFloat` is refused, not
    // converted.
    if (variable && variable->VariableType == type) return &variable->CurrentValue();

    ReportAccessError(key, variable ? fmt::format("Incorrect type {}. Expected {}", engine::EnumName(type),
                                                  engine::EnumName(variable->VariableType))
                                    : fmt::format("Unknown variable {}", key));
    return nullptr;
}

// A failed read and a text that does not parse both give 0, so only the log tells them from a real
// 0.
template <class Number>
Number ReadNumber(std::string_view key, RemoteVariableType type) {
    const std::string* text = Read(key, type);
    if (!text) return 0;
    const auto number = engine::TryParseNumber<Number>(*text);
    if (!number) ReportAccessError(key, fmt::format("\"{}\" is not a valid {}", *text, engine::EnumName(type)));
    return number.value_or(0);
}

}  // namespace

void Initialize() {
    // The pointer shares ownership of the whole asset but points at its list. Without an asset the
    // list stays as it was, and the initialisation still completes.
    if (const auto settings = AnalyticsSettings::GetSettings()) *s_Variables = {settings, &settings->RemoteSettings};
    // Defaults go in before the event is raised, so that listeners can already read values.
    for (RemoteVariable& variable : Variables()) variable.UpdateCurrentValue(variable.DefaultValue);
    *s_Initialized = true;
    OnInitialize.Raise();
}

bool Initialized() {
    return *s_Initialized;
}

std::vector<std::string> GetVariableKeys() {
    std::vector<std::string> keys;
    for (const RemoteVariable& variable : Variables()) {
        // Drops later duplicates, which no read can reach: for the keys a, b, a, `Find` returns
        // the first entry, the third has another address, and the result is a, b.
        if (Find(variable.Key) == &variable) keys.push_back(variable.Key);
    }
    return keys;
}

void UpdateConfig(const std::map<std::string, std::string>& values) {
    // Nothing here clears this flag, so updates stay refused even after another `Initialize`.
    if (*s_TimeoutAsked) {
        engine::log::Warning("[RemoteSettings] Trying to update config after timeout. Ignoring values.");
        return;
    }
    // Goes by the declared keys, so a remote key that the project does not declare is passed over
    // without a message.
    for (const std::string& key : GetVariableKeys()) {
        RemoteVariable* variable = Find(key);
        if (const auto remote = values.find(key); remote != values.end()) {
            variable->UpdateCurrentValue(remote->second);
        } else {
            engine::log::Warning(
                "[RemoteSettings] Variable with key {} is declared in the project but was not found in the remote "
                "configuration. It is set to its default value: {}",
                key, variable->CurrentValue());
        }
    }
}

void Timeout() {
    *s_TimeoutAsked = true;
}

std::string GetString(std::string_view key) {
    const std::string* text = Read(key, RemoteVariableType::String);
    return text ? *text : std::string();
}

int GetInt(std::string_view key) {
    return ReadNumber<int>(key, RemoteVariableType::Int);
}

float GetFloat(std::string_view key) {
    return ReadNumber<float>(key, RemoteVariableType::Float);
}

double GetDouble(std::string_view key) {
    return ReadNumber<double>(key, RemoteVariableType::Double);
}

bool GetBool(std::string_view key) {
    const std::string* text = Read(key, RemoteVariableType::Bool);
    return text && StringExtensions::ToBool(*text);
}

}  // namespace Tarnwell::MobileToolkit::Analytics::RemoteSettings
