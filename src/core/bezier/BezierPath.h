#pragma once

#include <vector>

#include "core/bezier/BezierCurve.h"
#include "engine/scene/Component.h"

namespace engine {
class LineRenderer;
}

namespace Tarnwell::Bezier {

class BezierPath;

/// Draws a path as a line through evenly spaced points.
class BezierRenderer {
public:
    static constexpr float DEFAULT_RENDERER_WIDTH = 0.2f;
    /// The span that tools offer for the point distance; the setter does not hold to it.
    static constexpr float MIN_RENDERER_POINT_DISTANCE = 0.05f;
    static constexpr float MAX_RENDERER_POINT_DISTANCE = 5;

    static void Describe(engine::TypeInfo<BezierRenderer>& type);

    explicit BezierRenderer(engine::Ref<BezierPath> bezierPath) : m_BezierPath(bezierPath) {}

    bool ShowRenderer() const { return m_ShowRenderer; }
    void SetShowRenderer(bool show);
    float RendererPointDistance() const { return m_RendererPointDistance; }
    void SetRendererPointDistance(float distance) { m_RendererPointDistance = distance; }
    BezierPath& GetPath() const { return *m_BezierPath; }

    /// Takes every line off the path's object and, while shown, adds a new and empty one.
    void UpdateRenderer();
    void UpdatePoints();
    /// Content holds no points for the line, so they are worked out when the path is created.
    void ShowAsAuthored();

private:
    bool m_ShowRenderer = false;
    float m_RendererPointDistance = 1;  ///< In the curve's own units.
    engine::Ref<engine::LineRenderer> m_LineRenderer;
    engine::Ref<BezierPath> m_BezierPath;
};

/// Places a curve in the scene. Positions go in and come out in world space, but for EvaluateBezier.
///
///     BezierPath:
///       m_UseWorldSpace: false
///       m_BezierCurve: {m_Points: [[0, 0, 0], [0, 1, 1], [0, 1, 2], [0, 0, 3]]}
///       m_BezierRenderer: {m_ShowRenderer: true, m_RendererPointDistance: 0.2}
class BezierPath final : public engine::Component {
public:
    static constexpr float SEGMENT_DEFAULT_RESOLUTION = BezierCurve::SEGMENT_DEFAULT_RESOLUTION;

    static void Describe(engine::TypeInfo<BezierPath>& type);

    bool DisplayControlPoints() const { return m_DisplayControlPoints; }
    void SetDisplayControlPoints(bool display) { m_DisplayControlPoints = display; }
    bool UseWorldSpace() const { return m_UseWorldSpace; }
    void SetUseWorldSpace(bool useWorldSpace) { m_UseWorldSpace = useWorldSpace; }

    BezierCurve& Curve() { return m_BezierCurve; }
    const BezierCurve& Curve() const { return m_BezierCurve; }
    BezierRenderer& Renderer() { return m_BezierRenderer; }
    /// These two go back to the defaults.
    void CreatePath() { m_BezierCurve = {}; }
    void CreateRenderer() { m_BezierRenderer = BezierRenderer(this); }

    engine::Vec3 GetPointPosition(int index) const { return ToScene(m_BezierCurve[index]); }
    BezierCurve::Segment GetPointsInSegment(int index) const;
    /// `spacing` is in the curve's own units.
    std::vector<engine::Vec3> CalculateEvenlySpacedPoints(float spacing, float resolution) const;
    std::vector<engine::Vec3> CalculateEvenlySpacedPointsInSegment(int segmentIndex) const;
    void SplitSegment(const engine::Vec3& anchorPosition, int segmentIndex);

    /// In the curve's own coordinates, whatever the space. `t` must lie in [0, 1).
    engine::Vec3 EvaluateBezier(float t) const { return m_BezierCurve.EvaluateBezier(t); }

private:
    void HandleCreate() override;

    engine::Vec3 ToScene(const engine::Vec3& point) const;
    template <class Points>
    Points AllToScene(Points points) const;

    bool m_DisplayControlPoints = true;  ///< For tools.
    bool m_UseWorldSpace = true;         ///< Otherwise the points are in the space of the object.
    BezierCurve m_BezierCurve;
    BezierRenderer m_BezierRenderer{this};
};

}  // namespace Tarnwell::Bezier
