#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "services/analytics/AnalyticsPlatform.h"

/// Hands every event to each analytics back-end. Before the initialisation there is none, and events are dropped.
namespace Tarnwell::MobileToolkit::Analytics::TWAnalytics {

using PlatformFactory = std::unique_ptr<AnalyticsPlatform> (*)();

void AddPlatform(PlatformFactory factory);
/// Has the initialisation create a `T`. Call it from `Registry::OnStart`.
template <std::derived_from<AnalyticsPlatform> T>
void AddPlatform() {
    AddPlatform([]() -> std::unique_ptr<AnalyticsPlatform> { return std::make_unique<T>(); });
}

/// Creates the back-ends and opens the session; waits for the player's consent where that is still to be asked.
void Initialize();
bool IsInitialized();
/// For what is learnt during start-up: makes the report now, or as soon as there are back-ends to hear it.
void WhenInitialized(std::function<void()> report);

void LogLevelStarted(int level, const std::string& progressionPhase = {});
void LogLevelSuccess(int level, std::optional<int> score = {}, const std::string& progressionPhase = {});
void LogLevelFailed(int level, std::optional<int> score = {}, const std::string& progressionPhase = {});
void LogSessionFromNotification(int notificationID);
void LogFloatingSpaceShown(const std::string& placementID);
void LogFloatingSpaceClicked(const std::string& placementID);
void LogEvent(const std::string& eventName, const EventData& data = {}, std::optional<float> valueToSum = {});

}  // namespace Tarnwell::MobileToolkit::Analytics::TWAnalytics
