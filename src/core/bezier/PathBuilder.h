#pragma once

#include <vector>

#include "core/bezier/BezierPath.h"

namespace Brackenmill::RunnerTemplate {

/// Joins paths of one segment each, laid end to end under its children, into one.
///
///     PathBuilder: {m_BuiltPath: ../Track}
class PathBuilder final : public engine::Component {
public:
    static void Describe(engine::TypeInfo<PathBuilder>& type);

    /// Takes the first path on or under each active child.
    void GetEveryChildrenPaths();
    /// Writes world positions into the built path. Without paths, or with one that is not a single open segment, it
    /// throws std::out_of_range and changes nothing.
    void BuildPath();

    std::vector<engine::Ref<Tarnwell::Bezier::BezierPath>> m_Paths;
    engine::Ref<Tarnwell::Bezier::BezierPath> m_BuiltPath;

private:
    Tarnwell::Bezier::BezierCurve::Segment SegmentOf(const Tarnwell::Bezier::BezierPath& path) const;
};

}  // namespace Brackenmill::RunnerTemplate
