#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/base/Static.h"
#include "engine/scene/Component.h"
#include "engine/ui/Reach.h"

namespace engine {
class Label;
}  // namespace engine

namespace sablewing::QXJ {

/// A label's text box where its object stands: one corner and its two edges, in world units. The box is laid out
/// again only when the text or its rectangle changes, and placed again only when the label moves.
class PlacedText {
public:
    engine::Vec4 corner;
    engine::Vec4 across;
    engine::Vec4 up;

    /// Whether it moved, or its text changed, since the last call.
    bool Refresh(engine::Label& label);
    /// The box as it lies flat on the screen, for a label on the overlay.
    const engine::Rect& Flat() const { return m_Flat; }

private:
    const engine::Label* m_Of = nullptr;
    const engine::RectTransform* m_Rect = nullptr;
    std::uint64_t m_FoundAt = 0;
    bool m_IsLaid = false;
    bool m_IsPlaced = false;
    std::uint32_t m_Layout = 0;
    std::uint32_t m_Pose = 0;
    engine::Rect m_Local;  ///< The rectangle that the text was laid out in.
    engine::Rect m_Text;
    engine::Rect m_Flat;
};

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

    /// Its own label, found again when the hierarchy changes.
    void FindLabel() const;

    bool m_IsOnOverlay = true;  ///< Settled where it lives, not in every frame.
    mutable engine::ShownCheck m_Shown;
    mutable std::uint64_t m_FoundAt = 0;
    mutable engine::Label* m_Label = nullptr;
    mutable PlacedText m_Text;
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
    PlacedText m_Text;
    // How the camera saw it last, while neither moves.
    enum class Sight { Behind, PastEdge, Whole };
    std::uint32_t m_SeenAt = 0;
    Sight m_Sight = Sight::Behind;
    engine::Rect m_Seen;
};

/// The box of a label's text on the screen, in pixels; empty while it is behind the camera.
std::optional<engine::Rect> ScreenRectOf(engine::Label& label);

}  // namespace sablewing::QXJ
