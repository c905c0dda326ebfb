#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Reach.h"
#include "support/TestApp.h"

/// The interface as a player meets it: only what can be seen and reached by a finger counts.
namespace support {

using engine::IsShown;
using engine::PressableButtons;
using engine::ReachablePoint;

/// Taps with a real touch. Fails the test, and returns false, when no press can reach the object.
bool Tap(TestApp& app, const engine::SceneObject& object);
bool Tap(TestApp& app, const engine::Component& component);
/// By name or path, as for `engine::FindObject`.
bool Tap(TestApp& app, std::string_view path);

/// Of the label on the object of that name or path.
std::string TextOf(std::string_view path);

/// The texts of the labels that are shown.
std::vector<std::string> ShownTexts();

/// A line for each shown label that overflows its rectangle, lacks a glyph, or leaves the screen outside any mask.
std::vector<std::string> ClippedLabels();

}  // namespace support
