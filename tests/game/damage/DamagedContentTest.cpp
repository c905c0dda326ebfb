// A damaged content file is refused with an error that names a file, or else it is fit for use.
#include <regex>

#include <gmock/gmock.h>
#include <sys/resource.h>

#include "common/RegisterShipped.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"
#include "support/Mutator.h"
#include "support/TestApp.h"

namespace {

using support::TestApp;

/// Leaves room for what the address sanitizer holds back.
constexpr long MAX_GROWTH_KILOBYTES = 1'000'000;

// The most memory that the process has held so far. It never falls, so the difference between two
// calls shows a new peak even when the memory has been freed in between. Linux counts it in
// kilobytes.
long PeakKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// For kinds where the check of the file, which has already run by now, is the whole test.
void JustLoad(TestApp&, const std::string&) {}

void Listen(TestApp&, const std::string& path) {
    const auto& samples = engine::LoadAsset<engine::AudioClip>(path)->Samples()->samples;
    // A sample that is not a number fails this comparison too, so the check covers more than loud
    // samples.
    EXPECT_TRUE(std::ranges::all_of(samples, [](float sample) { return std::abs(sample) <= 1; }));
}

void Rasterize(TestApp&, const std::string& path) {
    // The picture itself is not judged. Drawing it has to end, either with a texture or with a
    // content error.
    engine::LoadAsset<engine::Sprite>(path)->GetTexture();
}

void Measure(TestApp&, const std::string& path) {
    // One infinite or undefined coordinate makes the whole sum so, which lets a single test cover
    // all three. Finite coordinates whose sum overflows are refused as well.
    const auto isFinite = [](const engine::Vec3& point) { return std::isfinite(point.x + point.y + point.z); };
    EXPECT_TRUE(std::ranges::all_of(engine::LoadAsset<engine::Mesh>(path)->Vertices(), isFinite));
}

/// Out of its scene an object may well log errors, but it must let the frames end.
void Show(TestApp& app, const std::string& path) {
    engine::SceneObject& loaded = engine::LoadTemplate(path);
    // The copy gets a canvas and a camera above and beside it, so that interface and effects alike
    // have something to be drawn on.
    engine::SceneObject& stage = app.Spawn("{Canvas: ~, children: [{name: Eye, position: [0, 1, -5], Camera: ~}]}");
    engine::Instantiate(loaded, {.parent = stage});
    app.Step(4);
    // The copy is a child of the stage and goes with it. One more frame then runs without them.
    engine::Destroy(stage);
    app.Step();
    app.TakeErrors();
}

/// Plays every state on bare parts. The clips' events find no receiver there.
void Animate(TestApp& app, const std::string& path) {
    const auto controller = engine::LoadAsset<engine::AnimatorController>(path);
    engine::SceneObject& puppet = engine::CreateObject("Puppet");
    // Only the last part of a path becomes the object's name: "body/arm" gives "arm". Without a
    // slash rfind returns npos, and npos + 1 wraps round to 0, so the whole path is used.
    for (const auto& part : controller->parts) engine::CreateObject(part.path.substr(part.path.rfind('/') + 1), puppet);
    auto& animator = puppet.AddComponent<engine::Animator>();
    animator.SetController(controller);
    for (const auto& state : controller->states) {
        animator.Play(state.name, 0.02f);
        app.Step(3);
    }
    engine::Destroy(puppet);
    app.Step();
    app.TakeErrors();
}

// One kind of content: where its files lie, how many damaged copies to try, and what to do with a
// copy that passes the check. The use may still throw a content error, which counts as a refusal
// like one from the check.
struct Kind {
    const char* name;
    const char* folder;
    int mutants;
    void (*use)(TestApp& app, const std::string& path);
};

class DamagedContent : public ::testing::TestWithParam<Kind> {};

TEST_P(DamagedContent, IsRefusedOrUsable) {
    const Kind& kind = GetParam();
    TestApp app(RegisterShipped);
    const std::vector<std::string> files = engine::ListContentFiles(kind.folder);
    // The loop below takes a remainder by the number of files, so an empty folder must stop the
    // test here.
    ASSERT_FALSE(files.empty());

    auto mutator = support::Mutator::ForTest(1);
    const long peakBefore = PeakKilobytes();
    int refused = 0;
    for (int i = 0; i < kind.mutants; ++i) {
        // Each file is loaded once, so every mutant needs a name of its own.
        const std::string& original = files[i % files.size()];
        const std::size_t dot = original.rfind('.');
        // The loader gets the path without its extension and the app gets the file with it: for
        // round 7, "models/ring.yaml" gives "models/ring_mutant7" and "models/ring_mutant7.yaml".
        // The copy stays in its original's folder.
        const std::string path = fmt::format("{}_mutant{}", original.substr(0, dot), i);
        const std::string file = path + original.substr(dot);
        const std::string text = mutator.Mutate(*engine::ReadContentFile(original));
        SCOPED_TRACE(file + "\n" + text);
        app.AddFile(file, text);
        try {
            engine::CheckContentFile(file);
            kind.use(app, path);
        } catch (const engine::ContentError& error) {
            // The message has to begin with a folder, a slash and a name without spaces up to a
            // colon, as in "models/ring.yaml:", or else speak of a bad name inside the folder.
            EXPECT_THAT(error.what(), ::testing::ContainsRegex("^[a-z]+/[^ ]+:|is not a name inside the folder"));
            ++refused;
        } catch (const std::exception& error) {
            ADD_FAILURE() << "No content error: " << error.what();
        }
        // The peak cannot fall again, so once the limit is passed each later mutant would fail
        // too. Hence the test stops at the first.
        ASSERT_LT(PeakKilobytes() - peakBefore, MAX_GROWTH_KILOBYTES);
    }
    // The damage must neither all stop at the parser nor all fall into comments.
    EXPECT_GT(refused, kind.mutants / 20);
    // For 800 mutants the bounds are 40 and 760. For the smallest kind, with 20, they are 1 and
    // 19, so at least two must be refused and two let through.
    EXPECT_LT(refused, kind.mutants - kind.mutants / 20);
}

INSTANTIATE_TEST_SUITE_P(
    Every, DamagedContent,
    ::testing::Values(Kind{"Template", "templates", 800, Show}, Kind{"Effect", "templates/effects", 400, Show},
                      Kind{"Widget", "templates/ui", 400, Show}, Kind{"Level", "levels", 60, JustLoad},
                      Kind{"Scene", "scenes", 20, JustLoad}, Kind{"Asset", "assets", 400, JustLoad},
                      Kind{"Resource", "resources", 200, JustLoad}, Kind{"Setting", "settings", 200, JustLoad},
                      Kind{"Model", "models", 500, Measure}, Kind{"Material", "materials", 400, JustLoad},
                      Kind{"Sound", "sounds", 400, Listen}, Kind{"Animation", "animations", 300, Animate},
                      Kind{"Sprite", "sprites", 500, Rasterize}),
    [](const auto& test) { return test.param.name; });

// Chance seldom hits the few numbers that say how much to make, so each kind of them gets a turn.
TEST(DamagedCounts, TheLargestIsRefusedOrCostsLittle) {
    constexpr int TURNS_PER_FIELD = 3;
    // The first group is the field's name and the second its number. The bracket is optional, so
    // of a range only the first number is caught: "burst: [10, 20]" gives "burst" and "10".
    const std::regex count(R"(\b(\w*[cC]ount|burst|rate|duration|lifetime|maxParticles): \[?([0-9.]+))");
    TestApp app(RegisterShipped);
    const long peakBefore = PeakKilobytes();
    std::map<std::string, int> turns;
    for (const std::string& file : engine::ListContentFiles("templates")) {
        const std::string original = *engine::ReadContentFile(file);
        for (std::sregex_iterator match(original.begin(), original.end(), count), end; match != end; ++match) {
            // Turns are counted by field name over all the templates together. The name and the
            // turn thus also make a path that no other round uses, such as "templates/burst2".
            const int turn = ++turns[match->str(1)];
            if (turn > TURNS_PER_FIELD) continue;
            SCOPED_TRACE(file + " " + match->str());
            const std::string path = fmt::format("templates/{}{}", match->str(1), turn);
            // Only the digits of the second group are replaced, by the largest 32-bit int, and the
            // rest of the template stays as it was: "rate: 20" becomes "rate: 2147483647".
            app.AddFile(path + ".yaml",
                        std::string(original).replace(match->position(2), match->length(2), "2147483647"));
            try {
                Show(app, path);
            } catch (const engine::ContentError& error) {
                EXPECT_THAT(error.what(), ::testing::HasSubstr(path));
            }
            ASSERT_LT(PeakKilobytes() - peakBefore, MAX_GROWTH_KILOBYTES);
        }
    }
    // If the pattern no longer fitted the templates, the loop would try nothing and pass. More
    // than eight different field names must have turned up.
    EXPECT_GT(turns.size(), 8u);
}

}  // namespace
