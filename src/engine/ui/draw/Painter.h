#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/render/Overlay.h"

namespace engine {

/// What a shape is filled with.
struct Ink {
    Color color = WHITE;
    std::optional<Color> bottom;  ///< Makes a gradient down the shape.
    float edge = 0;               ///< Above 0, the texture is a distance field, cut at this level.

    Color At(float height) const { return bottom ? Lerp(*bottom, color, height) : color; }
};

/// Turns shapes in a graphic's own space into clipped triangles, in as few batches as their textures allow.
class Painter {
public:
    /// What the objects above a graphic do to it.
    struct State {
        Mat4 transform;
        float opacity = 1;
        bool isGreyed = false;
        std::optional<Color> silhouette;  ///< Replaces every colour.
    };

    /// Where a canvas stands in the scene.
    struct WorldPlace {
        Mat4 toWorld;
        int layer;
    };

    /// Lifts the clips that were added during its life.
    class ClipScope {
    public:
        explicit ClipScope(Painter& painter) : m_Painter(painter), m_Count(painter.m_Clips.size()) {}
        ClipScope(const ClipScope&) = delete;
        ~ClipScope() { m_Painter.m_Clips.resize(m_Count); }

    private:
        Painter& m_Painter;
        std::size_t m_Count;
    };

    /// `order` is that of the canvas, for one on the screen.
    void Begin(Overlay& overlay, const std::optional<WorldPlace>& place, int order = 0);
    void Flush();

    const State& GetState() const { return m_State; }
    void SetState(const State& state) { m_State = state; }
    float PixelsPerUnit() const;

    /// For the quads that follow.
    void Use(const std::shared_ptr<Texture>& texture, const std::shared_ptr<Material>& material = {});
    void Quad(const Rect& box, const Rect& uv, const Ink& ink);
    /// Stretches the middle of the texture region and keeps its borders. Both are given as their four cuts.
    void NineSlice(const std::array<Vec2, 4>& cuts, const std::array<Vec2, 4>& uvCuts, const Ink& ink);
    /// Chooses its texture itself.
    void RoundedRect(const Rect& box, float radius, Ink ink);

    /// Keeps what lies to the left of the line through `point` along `direction`.
    void ClipToLeftOf(const Vec2& point, const Vec2& direction);
    void ClipTo(const Rect& box, float radius = 0);

private:
    Color32 Shade(Color color) const;
    void AddPolygon(std::span<const OverlayVertex> corners);

    Overlay* m_Overlay = nullptr;
    std::optional<WorldPlace> m_Place;
    int m_Order = 0;
    State m_State;
    std::vector<Vec3> m_Clips;  ///< Half planes: a point is kept where dot((x, y, 1), clip) >= 0.

    std::shared_ptr<Texture> m_Texture;
    std::shared_ptr<Material> m_Material;
    std::vector<OverlayVertex> m_Vertices;
    std::vector<std::uint32_t> m_Indices;
    std::vector<OverlayVertex> m_Clipped;
    std::vector<OverlayVertex> m_Scratch;
};

}  // namespace engine
