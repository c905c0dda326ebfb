/*
 * Steps a roulette over four cells at 60 frames a second until it is over, noting each cell and
 * the frame it came on, then checks the order of the cells and the growing gaps.
 */
#include <algorithm>

#include "common/RegisterShipped.h"
#include "meta/shop_package/Roulette.h"
#include "support/TestApp.h"

namespace {

TEST(Roulette, SlowsDownAndNeverStaysOnACell) {
    using Tarnwell::Shop::Roulette;
    support::TestApp app(RegisterShipped);
    const std::vector cells{0, 1, 2, 3};
    std::vector visited{0};
    std::vector frames{0};
    // The choice excludes visited.back(), which is why visited starts with a cell and is extended
    // inside the loop.
    Roulette roulette(3, 0.01f, engine::Curve::Linear(), [&] { return Roulette::OtherPlaces(cells, visited.back()); });
    for (int frame = 0; !roulette.IsOver(); ++frame) {
        if (const auto place = roulette.Step(1 / 60.0f)) {
            visited.push_back(*place);
            frames.push_back(frame);
        }
    }
    ASSERT_GT(visited.size(), 8u);
    EXPECT_TRUE(std::is_permutation(cells.begin(), cells.end(), visited.begin()));
    EXPECT_EQ(std::ranges::adjacent_find(visited), visited.end());
    // Compares the last gap with the one between moves one and two, as frames[0] is only a seed.
    EXPECT_GT(frames.back() - frames[frames.size() - 2], 10 * (frames[2] - frames[1]));
}

}  // namespace
