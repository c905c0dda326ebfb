/*
 * Checks aligning and spacing of sibling transforms along one axis. HeightsAfter builds the
 * siblings, hands them to the operation in reverse and returns their heights in sibling order, so
 * each expectation reads like its input.
 */
#include <gmock/gmock.h>

#include "core/RegisterCore.h"
#include "devtools/prototypes/TransformPlacement.h"
#include "support/TestApp.h"

namespace {

namespace Placement = sablewing::ZKQ::TransformPlacement;
using engine::Vec3;
using testing::ElementsAre;

/// The heights of siblings after an operation that is handed them in reverse order.
std::vector<float> HeightsAfter(std::vector<float> heights,
                                const std::function<void(Placement::Transforms)>& operation) {
    auto& parent = engine::CreateObject("Parent");
    // The fixed 7 and 9 reveal an operation that also touches the x or z axis.
    for (const float height : heights) engine::CreateObject("Child", parent).SetPosition({7, height, 9});
    auto children = parent.CopyOfChildren();
    std::ranges::reverse(children);
    operation(children);

    heights.clear();
    for (const auto* child : parent.Children()) {
        heights.push_back(child->Position().y);
        EXPECT_EQ(child->Position(), Vec3(7, heights.back(), 9));
    }
    return heights;
}

TEST(TransformPlacement, AlignsAndSpaces) {
    using enum Placement::Position;
    const support::TestApp app(Tarnwell::RegisterCore);
    const auto align = [](Placement::Position position) {
        return [position](Placement::Transforms all) { Placement::AlignTransforms(all, position, Placement::Axis::Y); };
    };
    const auto space = [](Placement::Transforms all) {
        Placement::DistributeTransformsSpaces(all, Placement::Axis::Y);
    };

    EXPECT_THAT(HeightsAfter({1, 5, 2}, align(Top)), ElementsAre(5, 5, 5));
    // Middle is halfway between the extremes, (1 + 5) / 2 = 3, and not the mean of the three
    // heights.
    EXPECT_THAT(HeightsAfter({1, 5, 2}, align(Middle)), ElementsAre(3, 3, 3));
    EXPECT_THAT(HeightsAfter({1, 5, 2}, align(Bottom)), ElementsAre(1, 1, 1));
    EXPECT_THAT(HeightsAfter({}, align(Middle)), ElementsAre());
    // The first and last siblings stay at 0 and 3 and the others are spread evenly between them,
    // so the 8 and the -4 have no influence on the result.
    EXPECT_THAT(HeightsAfter({0, 8, -4, 3}, space), ElementsAre(0, 1, 2, 3));
    EXPECT_THAT(HeightsAfter({3, 8, -4, 0}, space), ElementsAre(3, 2, 1, 0));
    // With two siblings there is nothing between the ends to move.
    EXPECT_THAT(HeightsAfter({4, 1}, space), ElementsAre(4, 1));
}

}  // namespace
