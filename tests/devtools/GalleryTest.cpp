#include <gmock/gmock.h>

#include "common/RegisterShipped.h"
#include "engine/text/Strings.h"
#include "support/Ui.h"

namespace {

using engine::FindObject;
using engine::Key;
using engine::Vec2;
using engine::Vec3;
using support::ShownTexts;
using support::Tap;
using support::TestApp;
using testing::Contains;
using testing::IsEmpty;

/// Gives a scene its main input, and expects its main effect. The screen is 1080 x 1920.
struct Demonstration {
    std::string_view scene;
    void (*use)(TestApp& app);
};

/// For a scene that is only there to be looked at.
void Watch(TestApp& app) {
    app.Run(0.5f);
}

void UseWidgets(TestApp& app) {
    Tap(app, "Attention");
    app.Run(0.5f);
    EXPECT_THAT(ShownTexts(), Contains("Not enough coins"));
}

constexpr Demonstration DEMONSTRATIONS[] = {
    // These are played through in tests of their own.
    {"fortune-wheel", Watch}, {"leaderboard", Watch}, {"shop", Watch},  {"template-runner", Watch},

    {"joysticks", Watch},     {"monuments", Watch},   {"rings", Watch},
    {"timeline", Watch},      {"tweeners", Watch},    {"ui", Watch},    {"widgets", UseWidgets},
};

void PrintTo(const Demonstration& demonstration, std::ostream* out) {
    *out << demonstration.scene;
}

class Gallery : public testing::TestWithParam<Demonstration> {};

TEST_P(Gallery, Works) {
    TestApp app(RegisterShipped);
    app.LoadScene("gallery/" + std::string(GetParam().scene));
    app.Step(2);
    GetParam().use(app);
    EXPECT_THAT(support::ClippedLabels(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Scenes, Gallery, testing::ValuesIn(DEMONSTRATIONS),
                         [](const auto& row) { return engine::ReplaceAll(row.param.scene, "-", "_"); });

TEST(GalleryTable, HasARowForEveryScene) {
    const TestApp app(RegisterShipped);
    std::vector<std::string> scenes = engine::ListContentFiles("gallery/");
    // Sub-folders hold the scenes' own templates and assets.
    std::erase_if(scenes, [](const std::string& file) { return std::ranges::count(file, '/') > 1; });
    std::vector<std::string> rows;
    for (const Demonstration& row : DEMONSTRATIONS) rows.push_back("gallery/" + std::string(row.scene) + ".yaml");
    EXPECT_THAT(rows, testing::UnorderedElementsAreArray(scenes));
}

}  // namespace
