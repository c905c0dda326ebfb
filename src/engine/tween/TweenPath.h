#pragma once

#include <span>
#include <vector>

#include "engine/base/Enum.h"
#include "engine/math/Math.h"

namespace engine {

/// `CubicBezier` takes its waypoints in threes: two control points, then the point that they lead to.
enum class PathType { Linear, CatmullRom, CubicBezier };
ENGINE_ENUM(PathType, Linear, CatmullRom, CubicBezier)

/// A way through waypoints, walked at an even speed.
class TweenPath {
public:
    /// Curved segments are cut into `resolution` straight pieces each. Bezier waypoints that do not make up a whole
    /// segment are joined by straight lines.
    TweenPath(const Vec3& start, std::span<const Vec3> waypoints, PathType type, int resolution);

    /// The point at that share of the length. Beyond 0 and 1 the path repeats, each lap from the end of the last.
    Vec3 At(float progress) const;

private:
    void Add(const Vec3& point);
    void AddBezier(Vec3 firstControl, Vec3 secondControl, Vec3 end, int pieces);

    std::vector<Vec3> m_Points;
    std::vector<float> m_Distances;  ///< From the start to each point.
};

}  // namespace engine
