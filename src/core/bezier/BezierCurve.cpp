#include "core/bezier/BezierCurve.h"

#include <stdexcept>

#include <fmt/format.h>

namespace Tarnwell::Bezier {

using engine::Lerp;
using engine::Normalized;
using engine::Vec3;

namespace {

void CheckIndex(int index, int count, const char* what) {
    if (index < 0 || index >= count) throw std::out_of_range(fmt::format("The curve has no {} {}", what, index));
}

/// Walks along segments, leaving a point every `spacing`. What is left over at the end of one counts in the next.
class EvenWalk {
public:
    EvenWalk(const Vec3& start, float spacing, float resolution)
        : m_Points{start}, m_Previous(start), m_Spacing(spacing), m_Resolution(resolution) {
        if (!(spacing > 0 && resolution > 0)) throw std::invalid_argument("Spacing and resolution must be above 0");
    }

    void Follow(const BezierCurve::Segment& p) {
        const float netLength = glm::distance(p[0], p[1]) + glm::distance(p[1], p[2]) + glm::distance(p[2], p[3]);
        const float estimatedLength = netLength * 0.5f + glm::distance(p[0], p[3]);
        const float divisions = std::ceil(estimatedLength * m_Resolution);
        if (!(divisions < MAX_STEPS && estimatedLength / m_Spacing < MAX_STEPS)) {
            throw std::invalid_argument("The segment is too long to be sampled this finely");
        }
        const float step = divisions > 0 ? 1 / divisions : engine::INFINITE;
        for (float t = 0; t <= 1;) {
            t += step;
            MoveTo(EvaluateCubic(p[0], p[1], p[2], p[3], t));
        }
    }

    std::vector<Vec3> TakePoints() { return std::move(m_Points); }

private:
    /// With more, a step would be lost in the rounding of a float and the walk would never end.
    static constexpr float MAX_STEPS = 1 << 22;

    void MoveTo(const Vec3& sample) {
        m_Carried += glm::distance(m_Previous, sample);
        while (m_Carried >= m_Spacing) {
            m_Carried -= m_Spacing;
            m_Previous = sample + Normalized(m_Previous - sample) * m_Carried;
            m_Points.push_back(m_Previous);
        }
        m_Previous = sample;
    }

    std::vector<Vec3> m_Points;
    Vec3 m_Previous;
    float m_Spacing;
    float m_Resolution;
    float m_Carried = 0;
};

}  // namespace

Vec3 EvaluateQuadratic(const Vec3& a, const Vec3& b, const Vec3& c, float t) {
    return Lerp(Lerp(a, b, t), Lerp(b, c, t), t);
}

Vec3 EvaluateCubic(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, float t) {
    return Lerp(EvaluateQuadratic(a, b, c, t), EvaluateQuadratic(b, c, d, t), t);
}

void BezierCurve::Describe(engine::TypeInfo<BezierCurve>& type) {
    type.Field("m_Points", &BezierCurve::m_Points);
    type.Field("m_IsClosed", &BezierCurve::m_IsClosed);
    type.Field("m_AutoSetControlPoints", &BezierCurve::m_AutoSetControlPoints);
}

int BezierCurve::LoopIndex(int i) const {
    if (m_Points.empty()) throw std::out_of_range("The curve has no points");
    return (i + NumPoints()) % NumPoints();
}

BezierCurve::Segment BezierCurve::GetPointsInSegment(int i) const {
    CheckIndex(i, NumSegments(), "segment");
    const int first = i * POINT_BUFFER_PADDING;
    return {m_Points[first], m_Points[first + 1], m_Points[first + 2], m_Points[LoopIndex(first + 3)]};
}

void BezierCurve::SetIsClosed(bool isClosed) {
    if (isClosed == m_IsClosed) return;
    CheckIndex(0, NumSegments(), "segment");
    m_IsClosed = isClosed;

    if (isClosed) {
        m_Points.push_back(Looped(-1) * 2.0f - Looped(-2));
        m_Points.push_back(m_Points[0] * 2.0f - m_Points[1]);
        if (!m_AutoSetControlPoints) return;
        AutoSetAnchorControlPoints(0);
        AutoSetAnchorControlPoints(NumPoints() - POINT_BUFFER_PADDING);
    } else {
        m_Points.resize(m_Points.size() - 2);
        if (m_AutoSetControlPoints) AutoSetStartAndEndControls();
    }
}

void BezierCurve::SetAutoSetControlPoints(bool isAutomatic) {
    if (isAutomatic == m_AutoSetControlPoints) return;
    m_AutoSetControlPoints = isAutomatic;
    if (isAutomatic) AutoSetAllControlPoints();
}

void BezierCurve::AddAnchorPoint(Vec3 anchorPosition) {
    if (m_IsClosed) throw std::logic_error("An anchor cannot be appended to a closed curve");
    const Vec3 outgoing = Looped(-1) * 2.0f - Looped(-2);
    m_Points.insert(m_Points.end(), {outgoing, (outgoing + anchorPosition) * 0.5f, anchorPosition});
    if (m_AutoSetControlPoints) AutoSetAllAffectedControlPoints(NumPoints() - 1);
}

void BezierCurve::SplitSegment(Vec3 anchorPosition, int segmentIndex) {
    CheckIndex(segmentIndex, NumSegments(), "segment");
    const int anchorIndex = (segmentIndex + 1) * POINT_BUFFER_PADDING;
    m_Points.insert(m_Points.begin() + anchorIndex - 1, {Vec3(), anchorPosition, Vec3()});
    if (m_AutoSetControlPoints) {
        AutoSetAllAffectedControlPoints(anchorIndex);
    } else {
        AutoSetAnchorControlPoints(anchorIndex);
    }
}

void BezierCurve::DeleteAnchorPoint(int anchorIndex) {
    if (NumSegments() <= (m_IsClosed ? 2 : 1)) return;
    CheckIndex(anchorIndex, NumPoints(), "point");

    if (anchorIndex == 0 && m_IsClosed) m_Points.back() = m_Points[2];
    // An anchor goes with the control on either side; at an end, with the two on its only side.
    const auto first = m_Points.begin() + engine::Clamp(anchorIndex - 1, 0, NumPoints() - POINT_BUFFER_PADDING);
    m_Points.erase(first, first + POINT_BUFFER_PADDING);
}

void BezierCurve::MovePoint(int i, Vec3 position) {
    CheckIndex(i, NumPoints(), "point");
    const bool isAnchor = i % POINT_BUFFER_PADDING == 0;
    if (m_AutoSetControlPoints && !isAnchor) return;

    const Vec3 delta = position - m_Points[i];
    m_Points[i] = position;

    if (m_AutoSetControlPoints) {
        AutoSetAllAffectedControlPoints(i);
    } else if (isAnchor) {
        for (const int control : {i + 1, i - 1}) {
            if (Reaches(control)) Looped(control) += delta;
        }
    } else {
        const int towardsAnchor = (i + 1) % POINT_BUFFER_PADDING == 0 ? 1 : -1;
        if (!Reaches(i + 2 * towardsAnchor)) return;
        const Vec3 anchor = Looped(i + towardsAnchor);
        Vec3& opposite = Looped(i + 2 * towardsAnchor);
        opposite = anchor + Normalized(anchor - position) * glm::distance(anchor, opposite);
    }
}

void BezierCurve::AutoSetAllControlPoints() {
    for (int i = 0; i < NumPoints(); i += POINT_BUFFER_PADDING) AutoSetAnchorControlPoints(i);
    AutoSetStartAndEndControls();
}

void BezierCurve::AutoSetAllAffectedControlPoints(int updatedAnchorIndex) {
    for (const int side : {-1, 0, 1}) {
        const int i = updatedAnchorIndex + side * POINT_BUFFER_PADDING;
        if (Reaches(i)) AutoSetAnchorControlPoints(LoopIndex(i));
    }
    AutoSetStartAndEndControls();
}

void BezierCurve::AutoSetAnchorControlPoints(int anchorIndex) {
    const Vec3 anchor = m_Points.at(anchorIndex);
    const auto towards = [&](int neighbour) { return Reaches(neighbour) ? Looped(neighbour) - anchor : Vec3(); };
    const Vec3 toPrevious = towards(anchorIndex - POINT_BUFFER_PADDING);
    const Vec3 toNext = towards(anchorIndex + POINT_BUFFER_PADDING);
    const Vec3 backwards = Normalized(Normalized(toPrevious) - Normalized(toNext));

    if (Reaches(anchorIndex - 1)) Looped(anchorIndex - 1) = anchor + backwards * glm::length(toPrevious) * 0.5f;
    if (Reaches(anchorIndex + 1)) Looped(anchorIndex + 1) = anchor - backwards * glm::length(toNext) * 0.5f;
}

void BezierCurve::AutoSetStartAndEndControls() {
    if (m_IsClosed) return;
    m_Points.at(1) = (m_Points.at(0) + m_Points.at(2)) * 0.5f;
    Looped(-2) = (Looped(-1) + Looped(-3)) * 0.5f;
}

std::vector<Vec3> BezierCurve::CalculateEvenlySpacedPoints(float spacing, float resolution) const {
    EvenWalk walk(m_Points.at(0), spacing, resolution);
    for (int i = 0; i < NumSegments(); ++i) walk.Follow(GetPointsInSegment(i));
    return walk.TakePoints();
}

std::vector<Vec3> BezierCurve::CalculateEvenlySpacedPointsInSegment(int segmentIndex) const {
    const Segment segment = GetPointsInSegment(segmentIndex);
    EvenWalk walk(segment[0], SEGMENT_DEFAULT_SPACING, SEGMENT_DEFAULT_RESOLUTION);
    walk.Follow(segment);
    return walk.TakePoints();
}

Vec3 BezierCurve::EvaluateBezier(float t) const {
    if (!(t >= 0 && t < 1)) throw std::out_of_range(fmt::format("The curve has no segment at {}", t));
    const float along = static_cast<float>(NumSegments()) * t;
    const int index = engine::FloorToInt(along);
    const Segment p = GetPointsInSegment(index);
    return EvaluateCubic(p[0], p[1], p[2], p[3], along - static_cast<float>(index));
}

}  // namespace Tarnwell::Bezier
