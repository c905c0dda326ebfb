#pragma once

#include "engine/ui/RectTransform.h"

namespace engine {

enum class CanvasMode {
    Overlay,  ///< Covers the screen, over every camera. Its world space is screen pixels.
    World,    ///< Stands in the scene, read from -z. It takes no presses.
};
ENGINE_ENUM(CanvasMode, Overlay, World)

/// Something on a canvas that can catch a press or clip the presses under it.
struct PressTarget {
    SceneObject* object;
    const RectTransform* rect;  ///< Null catches nothing.
    bool catches;
    bool clips;
    std::uint32_t end;  ///< Past the targets under it.
};

/// Draws the graphics on and under its object, parents first. Disabled, it hides them and they take no presses, while
/// the objects stay active. A canvas inside another is an ordinary rectangle, drawn in its turn unless it has a
/// `sortOrder` of its own.
///
///     Canvas: {sortOrder: 10}
///     Canvas: {mode: World}       # with `scale: 0.01` on the object, 100 units are a metre
class Canvas final : public UiComponent {
public:
    static void Describe(TypeInfo<Canvas>& type);

    /// The outermost canvas around this one, or itself.
    const Canvas& RootCanvas() const;
    bool IsRootCanvas() const { return &RootCanvas() == this; }
    CanvasMode Mode() const { return RootCanvas().m_Mode; }

    /// Pixels per unit: the largest at which the reference size fits the screen. 1 in the world.
    float ScaleFactor() const;

    /// Higher is in front; among equals, the one enabled last.
    int SortOrder() const { return m_SortOrder.value_or(0); }
    bool HasSortOrder() const { return m_SortOrder.has_value(); }

    /// Makes a root overlay canvas cover the screen. This happens by itself.
    void FitScreen();

    /// Those on and under it that presses go to, in drawing order, as the event system found them last.
    std::vector<PressTarget>& PressTargets() const { return m_PressTargets; }

private:
    void HandleEnable() override;
    void HandleDisable() override;

    CanvasMode m_Mode = CanvasMode::Overlay;
    std::optional<int> m_SortOrder;
    Vec2 m_ReferenceSize{1080, 1920};
    mutable const Canvas* m_Root = nullptr;
    mutable std::uint64_t m_RootFoundAt = 0;  ///< `HierarchyChanges` when `m_Root` was found.
    mutable std::vector<PressTarget> m_PressTargets;
};

/// The enabled canvases, and the passes over them.
class Canvases {
public:
    void Add(Canvas& canvas) { m_Enabled.push_back(&canvas); }
    void Remove(Canvas& canvas) { std::erase(m_Enabled, &canvas); }

    /// Those that are drawn by themselves and not hidden by one around them, back to front.
    std::vector<Canvas*> InDrawOrder() const;
    /// The same into `drawn`, which keeps its memory for the next call, and only those of one mode if it is given.
    void InDrawOrder(std::vector<Canvas*>& drawn, std::optional<CanvasMode> mode = std::nullopt) const;

    void FitScreen();
    void LayOut();

private:
    std::vector<Canvas*> m_Enabled;
    Vec2i m_ScreenSize;
};

/// Fades or deadens all that is on and under its object. The three are independent: at alpha 0 it still takes presses.
///
///     CanvasGroup: {alpha: 0, interactable: false, blocksRaycasts: false}
class CanvasGroup final : public Component {
public:
    static void Describe(TypeInfo<CanvasGroup>& type);

    float Alpha() const { return m_Alpha; }
    void SetAlpha(float alpha) { m_Alpha = Clamp01(alpha); }
    /// Off, controls ignore presses but still cover what is behind them.
    bool Interactable() const { return m_Interactable; }
    void SetInteractable(bool interactable) { m_Interactable = interactable; }
    /// Off, presses pass through.
    bool BlocksRaycasts() const { return m_BlocksRaycasts; }
    void SetBlocksRaycasts(bool blocks);

private:
    float m_Alpha = 1;
    bool m_Interactable = true;
    bool m_BlocksRaycasts = true;
};

/// Clips the graphics under its object, and the presses on them, to its rectangle.
///
///     Mask: {radius: 36}
class Mask final : public UiComponent {
public:
    static void Describe(TypeInfo<Mask>& type);

    float Radius() const { return m_Radius; }

private:
    float m_Radius = 0;  ///< Of the corners.
};

}  // namespace engine
