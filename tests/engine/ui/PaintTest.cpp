/*
 * Draws the canvases into a recording overlay and asks which colour shows at chosen points, so no
 * pixels need to be rendered. Constructing a Picture takes the snapshot: screen batches are
 * flattened into triangles for At to search, while canvases standing in the world leave only their
 * position. A Picture does not follow later changes, so a test makes a new one after altering the
 * scene.
 */
#include <gtest/gtest.h>

#include "engine/RegisterEngine.h"
#include "engine/render/Overlay.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/draw/DrawCanvases.h"
#include "support/TestApp.h"

namespace engine {
namespace {

/// What one frame's interface submits.
struct Picture final : Overlay {
    // Members are initialised before this body runs, so the Submit calls made during drawing find
    // the counter and the lists ready.
    Picture() { DrawCanvases(*this); }

    void Submit(const OverlayBatch& batch) override {
        ++batches;
        // Resolving the indices here leaves three corners in a row for each triangle, across all
        // batches.
        for (const std::uint32_t index : batch.indices) corners.push_back(batch.vertices[index]);
    }
    void SubmitInWorld(const OverlayBatch&, const Mat4& toWorld, int) override { worldPlaces.emplace_back(toWorld[3]); }

    /// The colour of the frontmost triangle over a point, measured from the middle of the screen.
    std::optional<Color32> At(Vec2 point) const {
        point += Vec2(540, 960);
        std::optional<Color32> color;
        for (std::size_t i = 0; i < corners.size(); i += 3) {
            // Tells by the sign of a cross product on which side of an edge the point lies. Three
            // equal answers mean inside, whichever way the triangle winds, so mirrored shapes work
            // too. Later triangles overwrite earlier ones, and colours are not blended.
            const auto side = [&](int from, int to) {
                const Vec2 start(corners[i + from].position);
                return glm::determinant(glm::mat2(Vec2(corners[i + to].position) - start, point - start)) > 0;
            };
            if (side(0, 1) == side(1, 2) && side(1, 2) == side(2, 0)) color = corners[i].color;
        }
        return color;
    }

    int batches = 0;
    std::vector<OverlayVertex> corners;
    std::vector<Vec3> worldPlaces;
};

class UiPaint : public testing::Test {
protected:
    support::TestApp app{RegisterEngine};
};

TEST_F(UiPaint, AScreenFullOfControlsIsOneBatch) {
    app.LoadScene("gallery/ui");
    app.Step();
    const Picture picture;
    EXPECT_EQ(picture.batches, 1);
    EXPECT_GT(picture.corners.size(), 1000u);
}

TEST_F(UiPaint, OrderGroupsAndSwitchesDecideWhatShows) {
    auto& front = app.Spawn(R"({Canvas: {sortOrder: 2}, CanvasGroup: {alpha: 0.5},
                               children: [{name: Red, CanvasGroup: {alpha: 0.5}, Image: {color: "#FF0000"}}]})");
    app.Spawn(R"({Canvas: {sortOrder: 1}, Image: {color: "#0000FF"}})");
    // The front canvas was spawned first, so only its higher sortOrder puts it on top. The group
    // alphas multiply: 0.5 * 0.5 * 255 rounds to 64.
    EXPECT_EQ(Picture().At({1, 7}), (Color32{255, 0, 0, 64}));
    front.GetComponent<Canvas>()->SetEnabled(false);
    EXPECT_EQ(Picture().At({1, 7}), (Color32{0, 0, 255, 255}));
}

TEST_F(UiPaint, FillsCoverTheirPartOnly) {
    const Vec2 quarters[] = {{30, 40}, {30, -40}, {-30, -40}, {-30, 40}};  // Clockwise from the top right.
    // Each mark answers for one point of `quarters`, in that order. Half a horizontal fill covers
    // the left, hence "..##"; a radial one starts at the top and runs clockwise, so a quarter from
    // 180 covers the bottom left alone.
    const std::pair<const char*, std::string> cases[] = {
        {"fillAmount: 0", "...."},
        {"fillAmount: 0.5", "..##"},
        {"fillAmount: 0.5, sprite: sprites/ui/coin, fillReversed: true", "##.."},
        {"fillAmount: 0.5, fill: Vertical", ".##."},
        {"fillAmount: 0.25, fill: Radial", "#..."},
        {"fillAmount: 0.75, fill: Radial", "###."},
        {"fillAmount: 0.75, fill: Radial, fillReversed: true", ".###"},
        {"fillAmount: 0.25, fill: Radial, fillStart: 180", "..#."},
    };
    for (const auto& [fields, expected] : cases) {
        auto& canvas = app.Spawn(
            fmt::format("Canvas:\nchildren: [{{name: I, RectTransform: {{size: 200}}, Image: {{{}}}}}]", fields));
        const Picture picture;
        std::string covered;
        for (const Vec2& point : quarters) covered += picture.At(point) ? '#' : '.';
        EXPECT_EQ(covered, expected) << fields;
        DestroyNow(canvas);
    }
}

TEST_F(UiPaint, AMaskClipsToItsRoundCornersAlsoWhenMirrored) {
    app.Spawn(R"({Canvas: , children: [{name: M, scale: [-1, 1, 1], RectTransform: {size: 200}, Mask: {radius: 60},
                                        children: [{name: I, RectTransform: {size: 900}, Image: }]}]})");
    const Picture picture;
    EXPECT_TRUE(picture.At({95, 3}));
    // The corner's circle is centred at (-40, 40) with radius 60. This point is about 51 away and
    // shows; (-95, 96) is about 78 away and is cut, though it lies within the square.
    EXPECT_TRUE(picture.At({-75, 77}));
    EXPECT_FALSE(picture.At({105, 3}));
    EXPECT_FALSE(picture.At({-95, 96}));
}

TEST_F(UiPaint, AWorldCanvasIsDrawnWhereItStands) {
    app.Spawn("{position: [1, 2, 3], scale: 0.01, Canvas: {mode: World}, Label: {text: x2}}");
    const Picture picture;
    EXPECT_EQ(picture.batches, 0);
    EXPECT_EQ(picture.worldPlaces, std::vector{Vec3(1, 2, 3)});
}

}  // namespace
}  // namespace engine
