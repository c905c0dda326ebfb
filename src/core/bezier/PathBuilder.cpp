#include "core/bezier/PathBuilder.h"

#include <stdexcept>

namespace Brackenmill::RunnerTemplate {

using engine::Vec3;
using Tarnwell::Bezier::BezierCurve;
using Tarnwell::Bezier::BezierPath;

void PathBuilder::Describe(engine::TypeInfo<PathBuilder>& type) {
    type.Field("m_Paths", &PathBuilder::m_Paths);
    type.Field("m_BuiltPath", &PathBuilder::m_BuiltPath);
    type.Operation("GetEveryChildrenPaths", &PathBuilder::GetEveryChildrenPaths);
    type.Operation("BuildPath", &PathBuilder::BuildPath);
}

void PathBuilder::GetEveryChildrenPaths() {
    m_Paths.clear();
    for (const engine::SceneObject* child : Object().Children()) {
        if (!child->ActiveSelf()) continue;
        if (const auto path = child->GetComponentInChildren<BezierPath>()) m_Paths.push_back(path);
    }
}

void PathBuilder::BuildPath() {
    if (m_Paths.empty()) throw std::out_of_range("There are no paths to join");

    std::vector<Vec3> joined;
    for (const auto& path : m_Paths) {
        const BezierCurve::Segment segment = SegmentOf(*path);
        if (joined.empty()) {
            joined.push_back(segment[0]);
        } else {
            // The earlier piece's end is the junction; its last control is drawn halfway to where this piece starts.
            Vec3& control = joined[joined.size() - 2];
            control = (control + segment[0]) * 0.5f;
        }
        joined.insert(joined.end(), segment.begin() + 1, segment.end());
    }
    m_BuiltPath->Curve().Points() = std::move(joined);
}

BezierCurve::Segment PathBuilder::SegmentOf(const BezierPath& path) const {
    if (path.Curve().NumPoints() != std::tuple_size_v<BezierCurve::Segment>) {
        throw std::out_of_range(path.Object().Path() + " is not one open segment");
    }
    BezierCurve::Segment segment = path.Curve().GetPointsInSegment(0);
    if (path.UseWorldSpace()) return segment;

    for (std::size_t i = 0; i < segment.size(); ++i) {
        segment[i] = path.Object().TransformPoint(i % 2 == 0 ? Object().Rotation() * segment[i] : segment[i]);
    }
    return segment;
}

}  // namespace Brackenmill::RunnerTemplate
