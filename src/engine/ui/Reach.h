#pragma once

#include <optional>
#include <vector>

#include "engine/ui/controls/Button.h"

/// The interface as a player meets it, for whatever plays the game without eyes.
namespace engine {

bool IsOnOverlay(const SceneObject& object);

/// A screen point at which a press reaches the object or something under it; empty while it is covered or hidden.
std::optional<Vec2> ReachablePoint(const SceneObject& object);

/// Whether it is active, on an enabled canvas, not faded out or scaled to nothing, and at least partly on the screen.
bool IsShown(const SceneObject& object);

/// The buttons that are shown, reachable and interactable now, oldest first.
std::vector<Ref<Button>> PressableButtons();

}  // namespace engine
