#include "core/bezier/BezierPath.h"

#include "engine/render/LineRenderer.h"

namespace Tarnwell::Bezier {

using engine::Vec3;

void BezierRenderer::Describe(engine::TypeInfo<BezierRenderer>& type) {
    type.Field("m_ShowRenderer", &BezierRenderer::m_ShowRenderer);
    type.Field("m_RendererPointDistance", &BezierRenderer::m_RendererPointDistance);
    type.Field("m_LineRenderer", &BezierRenderer::m_LineRenderer);
    type.Field("m_BezierPath", &BezierRenderer::m_BezierPath);
}

void BezierRenderer::SetShowRenderer(bool show) {
    m_ShowRenderer = show;
    UpdateRenderer();
}

void BezierRenderer::UpdateRenderer() {
    engine::SceneObject& object = GetPath().Object();
    for (const auto& line : object.GetComponents<engine::LineRenderer>()) engine::DestroyComponentNow(line);
    if (!m_ShowRenderer) return;
    m_LineRenderer = object.AddComponent<engine::LineRenderer>();
    m_LineRenderer->m_Width = DEFAULT_RENDERER_WIDTH;
}

void BezierRenderer::UpdatePoints() {
    if (!m_LineRenderer) return;
    const BezierPath& path = GetPath();
    const BezierCurve& curve = path.Curve();

    std::vector<Vec3>& points = m_LineRenderer->m_Points;
    points = path.CalculateEvenlySpacedPoints(m_RendererPointDistance, BezierPath::SEGMENT_DEFAULT_RESOLUTION);
    // Even spacing falls short of the end.
    points.push_back(path.GetPointPosition(curve.IsClosed() ? 0 : curve.NumPoints() - 1));
    m_LineRenderer->m_Loop = curve.IsClosed();
}

void BezierRenderer::ShowAsAuthored() {
    if (!m_ShowRenderer) return;
    if (!m_LineRenderer) UpdateRenderer();
    UpdatePoints();
}

void BezierPath::Describe(engine::TypeInfo<BezierPath>& type) {
    type.Field("m_DisplayControlPoints", &BezierPath::m_DisplayControlPoints);
    type.Field("m_UseWorldSpace", &BezierPath::m_UseWorldSpace);
    type.Field("m_BezierCurve", &BezierPath::m_BezierCurve);
    type.Field("m_BezierRenderer", &BezierPath::m_BezierRenderer);
}

void BezierPath::HandleCreate() {
    m_BezierRenderer.ShowAsAuthored();
}

Vec3 BezierPath::ToScene(const Vec3& point) const {
    return m_UseWorldSpace ? point : Object().TransformPoint(point);
}

template <class Points>
Points BezierPath::AllToScene(Points points) const {
    for (Vec3& point : points) point = ToScene(point);
    return points;
}

BezierCurve::Segment BezierPath::GetPointsInSegment(int index) const {
    return AllToScene(m_BezierCurve.GetPointsInSegment(index));
}

std::vector<Vec3> BezierPath::CalculateEvenlySpacedPoints(float spacing, float resolution) const {
    return AllToScene(m_BezierCurve.CalculateEvenlySpacedPoints(spacing, resolution));
}

std::vector<Vec3> BezierPath::CalculateEvenlySpacedPointsInSegment(int segmentIndex) const {
    return AllToScene(m_BezierCurve.CalculateEvenlySpacedPointsInSegment(segmentIndex));
}

void BezierPath::SplitSegment(const Vec3& anchorPosition, int segmentIndex) {
    const Vec3 inCurve = m_UseWorldSpace ? anchorPosition : Object().InverseTransformPoint(anchorPosition);
    m_BezierCurve.SplitSegment(inCurve, segmentIndex);
}

}  // namespace Tarnwell::Bezier
