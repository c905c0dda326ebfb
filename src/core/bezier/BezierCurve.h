#pragma once

#include <array>
#include <vector>

#include "engine/content/TypeInfo.h"
#include "engine/math/Math.h"

namespace Tarnwell::Bezier {

/// Both hold `t` in [0, 1].
engine::Vec3 EvaluateQuadratic(const engine::Vec3& a, const engine::Vec3& b, const engine::Vec3& c, float t);
engine::Vec3 EvaluateCubic(const engine::Vec3& a, const engine::Vec3& b, const engine::Vec3& c, const engine::Vec3& d,
                           float t);

/// A chain of cubic segments. Anchors stand at 0, 3, 6..., with two control points between each pair; a closed curve
/// has two more controls at its end, leading back to point 0. An index that names nothing throws std::out_of_range and
/// changes nothing.
///
///     m_BezierCurve: {m_Points: [[0, 0, 0], [0, 1, 1], [0, 1, 2], [0, 0, 3]], m_IsClosed: false}
class BezierCurve {
public:
    using Segment = std::array<engine::Vec3, 4>;

    static constexpr int POINT_BUFFER_PADDING = 3;  ///< Points from one anchor to the next.
    static constexpr float SEGMENT_DEFAULT_SPACING = 0.1f;
    static constexpr float SEGMENT_DEFAULT_RESOLUTION = 10;  ///< Samples per unit of length.

    static void Describe(engine::TypeInfo<BezierCurve>& type);

    int NumPoints() const { return static_cast<int>(m_Points.size()); }
    int NumSegments() const { return NumPoints() / POINT_BUFFER_PADDING; }
    int LoopIndex(int i) const;

    /// Raw access: no other point is adjusted.
    engine::Vec3& operator[](int i) { return m_Points.at(i); }
    const engine::Vec3& operator[](int i) const { return m_Points.at(i); }
    std::vector<engine::Vec3>& Points() { return m_Points; }
    const std::vector<engine::Vec3>& Points() const { return m_Points; }
    Segment GetPointsInSegment(int i) const;

    bool IsClosed() const { return m_IsClosed; }
    void SetIsClosed(bool isClosed);
    bool AutoSetControlPoints() const { return m_AutoSetControlPoints; }
    void SetAutoSetControlPoints(bool isAutomatic);

    /// Appends a segment. Throws std::logic_error on a closed curve, which has no end to go on from.
    void AddAnchorPoint(engine::Vec3 anchorPosition);
    void SplitSegment(engine::Vec3 anchorPosition, int segmentIndex);
    /// Does nothing to a curve of one segment, or a closed one of two.
    void DeleteAnchorPoint(int anchorIndex);
    /// An anchor carries its controls along; a control swings the opposite one, and cannot move while automatic.
    void MovePoint(int i, engine::Vec3 position);

    void AutoSetAllControlPoints();
    void AutoSetAllAffectedControlPoints(int updatedAnchorIndex);
    void AutoSetAnchorControlPoints(int anchorIndex);
    void AutoSetStartAndEndControls();

    /// Starts on the first anchor and usually stops short of the last. Costs `resolution` evaluations per unit of
    /// length, so keep the result. Throws std::invalid_argument unless both arguments are above 0.
    std::vector<engine::Vec3> CalculateEvenlySpacedPoints(float spacing, float resolution) const;
    std::vector<engine::Vec3> CalculateEvenlySpacedPointsInSegment(int segmentIndex) const;

    /// Each segment takes an equal share of `t`, which must lie in [0, 1): 1 names no segment.
    engine::Vec3 EvaluateBezier(float t) const;

private:
    /// Whether `i` names a point, if need be by going round a closed curve.
    bool Reaches(int i) const { return m_IsClosed || (i >= 0 && i < NumPoints()); }
    engine::Vec3& Looped(int i) { return m_Points.at(LoopIndex(i)); }

    std::vector<engine::Vec3> m_Points{{-1, 0, 0}, {-0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}, {1, 0, 0}};
    bool m_IsClosed = false;
    bool m_AutoSetControlPoints = false;
};

}  // namespace Tarnwell::Bezier
