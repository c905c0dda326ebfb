/*
 * Runs one test per demonstration row: load the scene, let it settle for two frames, apply the
 * row's input and expectations, then look for clipped labels. The rows come from three tables
 * joined into one list, and a separate test compares that list with the scene files.
 */
#include "common/RegisterShipped.h"
#include "devtools/demos/Demonstration.h"
#include "engine/text/Strings.h"

namespace gallery_test {
namespace {

using testing::IsEmpty;

constexpr engine::Vec2i SCREEN{1080, 1920};
constexpr engine::Vec2i SMALL_SCREEN{270, 480};

std::vector<Demonstration> AllDemonstrations() {
    std::vector<Demonstration> all = PackageDemonstrations();
    std::ranges::copy(GeometryDemonstrations(), std::back_inserter(all));
    std::ranges::copy(ShowcaseDemonstrations(), std::back_inserter(all));
    return all;
}

class Gallery : public testing::TestWithParam<Demonstration> {};

TEST_P(Gallery, Works) {
    TestApp app(RegisterShipped, {.screenSize = GetParam().draws ? SMALL_SCREEN : SCREEN, .draws = GetParam().draws});
    app.LoadScene("gallery/" + std::string(GetParam().scene));
    app.Step(2);
    GetParam().use(app);
    EXPECT_THAT(support::ClippedLabels(), IsEmpty());
}

// Test names may not contain hyphens, so level-builder runs as level_builder.
INSTANTIATE_TEST_SUITE_P(Scenes, Gallery, testing::ValuesIn(AllDemonstrations()),
                         [](const auto& row) { return engine::ReplaceAll(row.param.scene, "-", "_"); });

TEST(GalleryTable, HasARowForEveryScene) {
    const TestApp app(RegisterShipped);
    std::vector<std::string> scenes = engine::ListContentFiles("gallery/");
    // Sub-folders hold the scenes' own templates and assets.
    std::erase_if(scenes, [](const std::string& file) { return std::ranges::count(file, '/') > 1; });
    // Rows are spelled as the listing spells files, so fluid becomes gallery/fluid.yaml. The match
    // is one to one: a missing, surplus or repeated row fails.
    std::vector<std::string> rows;
    for (const Demonstration& row : AllDemonstrations()) rows.push_back("gallery/" + std::string(row.scene) + ".yaml");
    EXPECT_THAT(rows, testing::UnorderedElementsAreArray(scenes));
}

}  // namespace
}  // namespace gallery_test
