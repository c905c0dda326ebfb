/*
 * Tests Bezier curves as plain data, then as scene components, then joined by a builder. A curve
 * is a flat list of points: anchors at every third index and two control points between
 * neighbours. Most tests lay the points along the x axis, so that expected positions can be worked
 * out by hand. The component tests spawn objects from text and compare local points with scene
 * points.
 */
#include <gmock/gmock.h>

#include "core/RegisterCore.h"
#include "core/bezier/PathBuilder.h"
#include "engine/render/LineRenderer.h"
#include "support/TestApp.h"

namespace Tarnwell::Bezier {
namespace {

using Brackenmill::RunnerTemplate::PathBuilder;
using engine::Vec3;

MATCHER(IsNear, "") {
    // Allows for rounding, which exact comparison of computed points would not survive.
    return glm::distance(std::get<0>(arg), std::get<1>(arg)) < 1e-4f;
}

auto ArePoints(std::vector<Vec3> points) {
    // Pointwise also fails when the two lists differ in length.
    return testing::Pointwise(IsNear(), points);
}

std::vector<Vec3> AlongX(std::initializer_list<float> xs) {
    std::vector<Vec3> points;
    for (const float x : xs) points.emplace_back(x, 0, 0);
    return points;
}

BezierCurve CurveOf(std::vector<Vec3> points) {
    BezierCurve curve;
    curve.Points() = std::move(points);
    return curve;
}

TEST(BezierCurve, EachSegmentTakesAnEqualShare) {
    const BezierCurve curve = CurveOf({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}});
    // Seven points make two segments, so 0.25 is the middle of the first: x = (0 + 3*0 + 3*1 + 1)
    // / 8 = 0.5 and y = (0 + 3 + 3 + 0) / 8 = 0.75.
    EXPECT_EQ(curve.EvaluateBezier(0.25f), Vec3(0.5f, 0.75f, 0));
    EXPECT_EQ(curve.EvaluateBezier(0.75f), Vec3(2.5f, 0, 0));
    // The range includes 0 but not 1, and NaN is refused as well.
    for (const float t : {-0.01f, 1.0f, NAN}) EXPECT_THROW(curve.EvaluateBezier(t), std::out_of_range);
}

TEST(BezierCurve, SpacingCarriesOverFromSegmentToSegment) {
    // The middle segment has no length. The 0.1 left over after 0.9 must pass through it, so that
    // the next point falls at 1.2. The end at 1.6 gets no point of its own.
    const BezierCurve curve = CurveOf(AlongX({0, 0.2f, 0.8f, 1, 1, 1, 1, 1.1f, 1.2f, 1.6f}));
    EXPECT_THAT(curve.CalculateEvenlySpacedPoints(0.3f, 10), ArePoints(AlongX({0, 0.3f, 0.6f, 0.9f, 1.2f, 1.5f})));
    // 1e-30 is positive, yet too small a step to be accepted.
    for (const float spacing : {0.0f, -1.0f, NAN, 1e-30f}) {
        EXPECT_THROW(curve.CalculateEvenlySpacedPoints(spacing, 10), std::invalid_argument);
    }
}

TEST(BezierCurve, EditingKeepsTheLayout) {
    BezierCurve curve = CurveOf(AlongX({0, 1, 2, 3}));
    curve.AddAnchorPoint({8, 0, 0});
    // The new controls are 4, which mirrors 2 about the anchor 3, and 6, halfway between 4 and the
    // new anchor 8.
    EXPECT_THAT(curve.Points(), ArePoints(AlongX({0, 1, 2, 3, 4, 6, 8})));

    // Moving an anchor takes its two controls along, to (2, 1) and (4, 1). Turning one of them
    // then swings the other to the far side, still 1 away from the anchor.
    curve.MovePoint(3, {3, 1, 0});
    curve.MovePoint(2, {3, 5, 0});
    EXPECT_EQ(curve[4], Vec3(3, 0, 0)) << "opposite, at its old length";

    curve.DeleteAnchorPoint(3);
    // One segment is left after the first deletion, so this call changes nothing.
    curve.DeleteAnchorPoint(0);
    // The new anchor's controls lie half as far away as its neighbours: 2 - 2/2 = 1 and 2 + 6/2 =
    // 5.
    curve.SplitSegment({2, 0, 0}, 0);
    EXPECT_THAT(curve.Points(), ArePoints(AlongX({0, 1, 1, 2, 5, 6, 8})));

    curve.SetIsClosed(true);
    EXPECT_THROW(curve.AddAnchorPoint({}), std::logic_error);
    // Closing added the controls 10 and -1 at the end. Deleting the first anchor hands its
    // successor's incoming control, 1, to the end of the list. Opening then drops the last two
    // points again.
    curve.DeleteAnchorPoint(0);
    EXPECT_THAT(curve.Points(), ArePoints(AlongX({2, 5, 6, 8, 10, 1})));
    curve.SetIsClosed(false);
    EXPECT_EQ(curve.NumPoints(), 4);
}

TEST(BezierCurve, AutomaticControlsLieAlongTheTangent) {
    BezierCurve curve = CurveOf({{-3, 0, 0}, {}, {}, {0, 4, 0}, {}, {}, {3, 0, 0}});
    curve.SetAutoSetControlPoints(true);
    // Has no effect, as this control is computed from the anchors.
    curve.MovePoint(2, {9, 9, 9});
    // The middle anchor is 5 from each neighbour, so its controls lie 2.5 to either side. Each
    // outer control is halfway between its end anchor and the nearest of these.
    EXPECT_THAT(
        curve.Points(),
        ArePoints({{-3, 0, 0}, {-2.75f, 2, 0}, {-2.5f, 4, 0}, {0, 4, 0}, {2.5f, 4, 0}, {2.75f, 2, 0}, {3, 0, 0}}));
}

TEST(BezierPath, MapsItsPointsIntoTheSceneAndDrawsThem) {
    support::TestApp app(RegisterCore);
    auto& object = app.Spawn(R"(
position: [10, 0, 0]
BezierPath:
  m_UseWorldSpace: false
  m_BezierCurve: {m_Points: [[0, 0, 0], [1, 0, 0], [2, 0, 0], [2.5, 0, 0]]}
  m_BezierRenderer: {m_ShowRenderer: true})");
    BezierPath& path = *object.GetComponent<BezierPath>();

    EXPECT_THAT(object.GetComponent<engine::LineRenderer>()->m_Points, ArePoints(AlongX({10, 11, 12, 12.5f})));
    // Evaluation stays in the curve's local space, while SplitSegment takes a scene point: 11
    // becomes 1 under an object at 10.
    EXPECT_EQ(path.EvaluateBezier(0), Vec3());
    path.SplitSegment({11, 0, 0}, 0);
    EXPECT_EQ(path.Curve()[3], Vec3(1, 0, 0));

    path.Renderer().SetShowRenderer(false);
    EXPECT_FALSE(object.GetComponent<engine::LineRenderer>());
}

TEST(PathBuilder, JoinsByPositionInTheListAndChangesNothingWhenItCannot) {
    support::TestApp app(RegisterCore);
    auto& object = app.Spawn(R"(
PathBuilder: {m_BuiltPath: .}
BezierPath:
children:
  - {name: A, BezierPath: {m_BezierCurve: {m_Points: [[0, 0, 0], [1, 0, 0], [2, 0, 0], [3, 0, 0]]}}}
  - {name: Hidden, active: false, BezierPath: {}}
  - name: B
    position: [3, 0, 0]
    children:
      - name: Path
        BezierPath: {m_UseWorldSpace: false, m_BezierCurve: {m_Points: [[0, 0, 0], [1, 0, 0], [-1, 0, 0], [3, 0, 0]]}})");
    PathBuilder& builder = *object.GetComponent<PathBuilder>();
    // No paths have been collected yet.
    EXPECT_THROW(builder.BuildPath(), std::out_of_range);

    // Neither the inactive Hidden nor the builder's own path ends up in the result. The points of
    // Path are shifted by the 3 of its parent B.
    builder.GetEveryChildrenPaths();
    builder.BuildPath();
    // A second path of seven points cannot be joined. The build has to fail before it touches the
    // path built earlier.
    builder.m_Paths[1]->Curve().AddAnchorPoint({});
    EXPECT_THROW(builder.BuildPath(), std::out_of_range);
    EXPECT_THAT(builder.m_BuiltPath->Curve().Points(), ArePoints(AlongX({0, 1, 2.5f, 3, 4, 2, 6})));
}

}  // namespace
}  // namespace Tarnwell::Bezier
