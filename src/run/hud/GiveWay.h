#pragma once

#include <optional>
#include <vector>

#include "engine/base/Static.h"
#include "engine/scene/Component.h"

namespace engine {
class CanvasGroup;
class Label;
}  // namespace engine

namespace sablewing::QXJ {

/// A piece of the screen that the labels of the world keep clear of: a counter, a pill, a panel.
class KeepClear final : public engine::Component {
public:
    static void Describe(engine::TypeInfo<KeepClear>& type);

    /// Its box in screen pixels: of the text, where there is a label; empty while it does not show.
    std::optional<engine::Rect> ScreenRect() const;

    static const std::vector<engine::Ref<KeepClear>>& Shown() { return *s_Enabled; }

    /// How far `box`, in screen pixels, lies from the nearest piece that keeps clear, `except` aside; `reach` where
    /// none is nearer. The pieces are measured once a frame, however many labels ask, and a box far from all of them
    /// costs next to nothing.
    static float GapTo(const engine::Rect& box, float reach, const KeepClear* except = nullptr);

private:
    void HandleEnable() override;
    void HandleParentChanged(engine::Keep kept) override;
    void HandleDisable() override;

    bool m_IsOnOverlay = true;  ///< Settled where it lives, not in every frame.
    static inline engine::Static<std::vector<engine::Ref<KeepClear>>> s_Enabled;
};

/// A label that belongs to the world, a door's sign or a monument's height. It fades out as it comes up to a piece of
/// the screen that keeps clear, and is gone before the two meet, so that neither garbles the other; likewise at the
/// screen's edge, which would cut it.
class GiveWay final : public engine::Component {
public:
    static void Describe(engine::TypeInfo<GiveWay>& type);

    engine::Ref<engine::Label> m_Label;
    engine::Ref<engine::CanvasGroup> m_Group;  ///< Faded, so that the label's own colour is left alone.
    float m_Margin = 40;                       ///< Units of a 1920 high screen over which it fades.

private:
    void HandleEnable() override;
    void HandleParentChanged(engine::Keep kept) override;
    void HandleDisable() override;
    void LateUpdate() override;
    /// Which canvas holds the label is settled where it lives, not in every frame.
    void FindCanvas();

    bool m_IsInWorld = true;
};

/// The box of a label's text on the screen, in pixels; empty while it is behind the camera.
std::optional<engine::Rect> ScreenRectOf(engine::Label& label);

}  // namespace sablewing::QXJ
