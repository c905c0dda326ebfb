/*
 * Flattens every kind of path into straight pieces once, when it is built, and stores the distance
 * from the start to each point. `At` then looks up a distance instead of a curve parameter, which
 * is what makes the speed even.
 */
#include "engine/tween/TweenPath.h"

#include <algorithm>

#include "engine/math/Curve.h"

namespace engine {

TweenPath::TweenPath(const Vec3& start, std::span<const Vec3> waypoints, PathType type, int resolution)
    : m_Points{start}, m_Distances{0} {
    const int pieces = std::max(resolution, 1);
    size_t used = 0;

    if (type == PathType::CubicBezier) {
        for (; used + 3 <= waypoints.size(); used += 3) {
            AddBezier(waypoints[used], waypoints[used + 1], waypoints[used + 2], pieces);
        }
    } else if (type == PathType::CatmullRom && waypoints.size() > 1) {
        // The first and last knots only steer: a closed path borrows them from its other end and so has no corner.
        const bool closed = Approximately(start, waypoints.back());
        std::vector<Vec3> knots{closed ? waypoints[waypoints.size() - 2] : start, start};
        knots.insert(knots.end(), waypoints.begin(), waypoints.end());
        knots.push_back(closed ? waypoints.front() : waypoints.back());
        for (; used < waypoints.size(); ++used) {
            const Vec3* knot = &knots[used];
            // A Catmull-Rom segment from `knot[1]` to `knot[2]`, written as a Bezier curve. For
            // knots at 0, 0, 6 and 12 the control points are 1 and 4.
            AddBezier(knot[1] + (knot[2] - knot[0]) / 6.0f, knot[2] - (knot[3] - knot[1]) / 6.0f, knot[2], pieces);
        }
    }
    // What no curve has used up: all points of a linear path, a lone Catmull-Rom waypoint, or the
    // seventh of seven Bezier waypoints.
    for (const Vec3& point : waypoints.subspan(used)) Add(point);
}

Vec3 TweenPath::At(float progress) const {
    const float laps = std::floor(progress);
    // 1 is the end of the first lap and not the start of the second; the stored point is returned
    // without rounding.
    if (progress == 1) return m_Points.back();

    // Progress 2.25 is a quarter of the way, shifted by two laps; -0.25 is three quarters of the
    // way, shifted back by one.
    const Vec3 shift = (m_Points.back() - m_Points.front()) * laps;
    const float distance = (progress - laps) * m_Distances.back();
    // The first point farther than `distance`. This skips pieces of length 0, so the division
    // below has a real interval. There is no such point if the whole path has length 0.
    const size_t next = std::ranges::upper_bound(m_Distances, distance) - m_Distances.begin();
    if (next == m_Points.size()) return m_Points.back() + shift;
    const float t = InverseLerp(m_Distances[next - 1], m_Distances[next], distance);
    return Lerp(m_Points[next - 1], m_Points[next], t) + shift;
}

void TweenPath::Add(const Vec3& point) {
    m_Distances.push_back(m_Distances.back() + glm::distance(m_Points.back(), point));
    m_Points.push_back(point);
}

void TweenPath::AddBezier(Vec3 firstControl, Vec3 secondControl, Vec3 end, int pieces) {
    const Vec3 start = m_Points.back();
    for (int piece = 1; piece <= pieces; ++piece) {
        const float t = static_cast<float>(piece) / static_cast<float>(pieces);
        Add(EvaluateBezier(start, firstControl, secondControl, end, t));
    }
}

}  // namespace engine
