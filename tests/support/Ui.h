#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/controls/Button.h"
#include "support/TestApp.h"

/// The interface as a player meets it: only what can be seen and reached by a finger counts.
namespace support {

/// A screen point at which a press reaches the object or something under it; empty while it is covered or hidden.
std::optional<engine::Vec2> ReachablePoint(const engine::SceneObject& object);

/// Whether it is active, on an enabled canvas, not faded out or scaled to nothing, and at least partly on the screen.
bool IsShown(const engine::SceneObject& object);

/// Taps with a real touch. Fails the test, and returns false, when no press can reach the object.
bool Tap(TestApp& app, const engine::SceneObject& object);
bool Tap(TestApp& app, const engine::Component& component);
/// By name or path, as for `engine::FindObject`.
bool Tap(TestApp& app, std::string_view path);

/// The buttons that are shown, reachable and interactable now, oldest first.
std::vector<engine::Ref<engine::Button>> PressableButtons();

/// The texts of the labels that are shown.
std::vector<std::string> ShownTexts();

/// A line for each shown label that overflows its rectangle, lacks a glyph, or leaves the screen outside any mask.
std::vector<std::string> ClippedLabels();

}  // namespace support
