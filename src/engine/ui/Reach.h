#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/ui/controls/Button.h"

/// The interface as a player meets it, for whatever plays the game without eyes.
namespace engine {

class Canvas;
class CanvasGroup;

bool IsOnOverlay(const SceneObject& object);

/// A screen point at which a press reaches the object or something under it; empty while it is covered or hidden.
std::optional<Vec2> ReachablePoint(const SceneObject& object);

/// Whether it is active, on an enabled canvas, not faded out or scaled to nothing, and at least partly on the screen.
bool IsShown(const SceneObject& object);

/// A rect transform's box on the screen, kept while neither it nor its object changes.
class PlacedRect {
public:
    const Rect& Of(const RectTransform& rect);

private:
    const RectTransform* m_Of = nullptr;
    std::uint64_t m_FoundAt = 0;  ///< Another may come where one was, but not without a change of the hierarchy.
    std::uint32_t m_Pose = 0;
    Rect m_Local;
    Rect m_World;
};

/// `IsShown` for what asks it of one object in every frame: what the walk up from the object finds is kept until the
/// hierarchy changes, its scale until it moves, and its box until that or its rectangle changes.
class ShownCheck {
public:
    bool IsShown(const SceneObject& object);
    /// The box on the screen of its rectangle, or of the nearest one above it, once `IsShown` has said yes.
    const Rect& Box() { return m_Box.Of(*m_Rect); }

private:
    void FindAbove(const SceneObject& object);

    const SceneObject* m_Of = nullptr;
    std::uint64_t m_FoundAt = 0;
    std::vector<const Canvas*> m_Canvases;
    std::vector<const CanvasGroup*> m_Groups;
    const Canvas* m_Outermost = nullptr;
    const RectTransform* m_Rect = nullptr;    ///< Its own, or the nearest one's above.
    std::optional<std::uint32_t> m_ScaledAt;  ///< The pose that `m_IsFlattened` was found at.
    bool m_IsFlattened = false;               ///< Scaled to nothing across or up.
    PlacedRect m_Box;
};

/// The buttons that are shown, reachable and interactable now, oldest first.
std::vector<Ref<Button>> PressableButtons();

}  // namespace engine
