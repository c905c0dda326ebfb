#include <cstdlib>

#include <gmock/gmock.h>

#include "run/ScreenTexts.h"
#include "run/character/Head.h"
#include "run/character/RingNeck.h"
#include "run/finish/DoorRequirement.h"
#include "run/finish/FinishGame.h"
#include "run/finish/MissedDoors.h"

namespace sablewing::QXJ {
namespace {

using namespace screen_texts;

struct Walk {
    int level;
    int rings;  ///< On the neck from the start, and at least so many at the monuments.
    engine::Vec2i size;
    const char* language;
    player::Style style;  ///< A careless player reaches the finish with a short neck.
    int atDoors = 0;      ///< When set, the neck has so many rings from the finish line on.

    friend void PrintTo(const Walk& walk, std::ostream* out) {
        *out << "level" << walk.level << '_' << walk.rings << "rings_";
        if (walk.atDoors) *out << walk.atDoors << "atDoors_";
        *out << walk.size.x << 'x' << walk.size.y << '_' << walk.language << '_' << engine::EnumName(walk.style);
    }
};

/// A struck-out door's mark lies across the whole of what it strikes out, once it has popped up, so that it cannot
/// be read as a sign of its own beside the number; and it is whole on the screen, or faded out with the number.
void FindMisreadMarks(const engine::Camera& camera, std::map<std::string, std::string>& faults) {
    const Rect frame{{}, engine::Screen::Size()};
    for (const auto& door : engine::FindComponents<DoorRequirement>()) {
        const engine::SceneObject& mark = *door->m_TooShort;
        if (!mark.ActiveInHierarchy() || mark.LocalScale() != Vec3(1)) continue;
        std::optional<Rect> marked;
        float alpha = 0;
        bool isBehind = false;
        for (const auto& image : mark.GetComponentsInChildren<engine::Image>()) {
            const auto box = ScreenBox(camera, image->Object(), image->GetRect().LocalRect());
            isBehind = isBehind || !box;
            if (!box) break;
            marked =
                marked ? Rect::FromCorners(glm::min(marked->min, box->min), glm::max(marked->Max(), box->Max())) : *box;
            alpha = std::max(alpha, SeenAlpha(*image));
        }
        if (isBehind || !marked || alpha <= 0.05f || !Overlap(*marked, frame)) continue;
        const std::string path = mark.Path();
        if (!Covers(frame, *marked, 1)) faults.try_emplace(path + " is cut", "at " + Show(*marked));
        const auto text = ScreenBox(camera, door->m_Label->Object(), door->m_Label->TextRect());
        if (!text || SeenAlpha(*door->m_Label) <= 0.05f) continue;
        const float slack = 0.1f * text->size.x;
        if (marked->min.x > text->min.x + slack || marked->Max().x < text->Max().x - slack) {
            faults.try_emplace(path + " reads apart", fmt::format("at {}, over \"{}\" at {}", Show(*marked),
                                                                  door->m_Label->Text(), Show(*text)));
        }
    }
}

/// The gain that the doors float at the finish is drawn beside the neck, not across it.
void FindGainsOverTheNeck(const engine::Camera& camera, const std::vector<Text>& texts,
                          std::map<std::string, std::string>& faults) {
    for (const Text& text : texts) {
        if (!text.path.ends_with("OverHead/Gains/ring_text")) continue;
        for (const auto& ring : support::Game::Neck().RingNecks()) {
            if (!ring->IsShown() || !ring->Object().ActiveInHierarchy()) continue;
            const auto mesh = ring->Object().GetComponentInChildren<engine::MeshRenderer>();
            if (!mesh) continue;
            const Rect box = OnScreen(camera, mesh->WorldBounds());
            if (!Overlap(text.box, box)) continue;
            faults.try_emplace(text.text,
                               fmt::format("at {}, over {} at {}", Show(text.box), ring->Object().Name(), Show(box)));
            break;
        }
    }
}

/// Through the end camera's flight the runner's feet stay on the picture, above the banner, and so does its face, where
/// it was on the picture as the flight set out: a long neck's head is above the run's own framing from the start.
struct FlightFrame {
    std::optional<bool> hasFace;

    void Look(const engine::Camera& camera, int frame, std::map<std::string, std::string>& faults) {
        const Rect picture = Picture();
        const auto face = support::Game::Neck().m_Head->Object().Find("Face")->GetComponent<engine::MeshRenderer>();
        const Rect head = OnScreen(camera, face->WorldBounds());
        if (!hasFace) hasFace = Covers(picture, head);
        const float feet = camera.WorldToScreenPoint(support::Game::Feet()).y;
        if (feet < picture.min.y || feet > picture.Max().y) {
            faults.try_emplace("feet in flight",
                               fmt::format("at y = {:.0f} off {} in frame {}", feet, Show(picture), frame));
        }
        if (*hasFace && !Covers(picture, head)) {
            faults.try_emplace("face in flight",
                               fmt::format("at {} off {} in frame {}", Show(head), Show(picture), frame));
        }
    }
};

/// Plays a level from its start to the win screen and a while past it, and looks at every few frames: every text
/// is whole on the screen or faded out, and meets no other; so are the doors' marks; the runner stays in the end
/// camera's frame through its flight, and ends in it.
/// With RINGSTRIDE_SHOTS naming a folder, it leaves a picture there every second.
class LevelView : public testing::TestWithParam<Walk> {
protected:
    static inline const char* s_Shots = std::getenv("RINGSTRIDE_SHOTS");
};

TEST_P(LevelView, EveryTextIsWholeAndApartFromTheStartToTheWin) {
    const Walk& walk = GetParam();
    platform::HeadlessOptions options{.screenSize = walk.size, .language = walk.language, .draws = s_Shots != nullptr};
    // The ranking covers the finish with a screen of its own.
    options.files["settings/remote_config.yaml"] = "type: RemoteConfig\nvalues: {metaranking: \"false\"}\n";
    FinishGame game(walk.level, std::move(options), walk.style);
    // A neck that the run has kept shorter is lifted to the count by the doors, which float the gain.
    CameraManager::OnEndLevelTransitionStart.Subscribe(&game.session, [rings = walk.rings] {
        const int count = support::Game::Neck().RingCount();
        if (count == 0 || count >= rings) return;
        FinishLineController::Instance()->m_RingCountMax = rings;
        LevelManager::Instance()->SetFinalMultiplier((static_cast<float>(rings) + 0.5f) / static_cast<float>(count));
    });
    if (walk.atDoors) {
        FinishLineBehaviour::OnFinishLineReached.Subscribe(
            &game.session, [count = walk.atDoors] { support::Game::Neck().SetRingCount(count, false, true, true); });
    }
    game.PlayUntil(support::Game::State::INGAME);
    support::Game::Neck().SetRingCount(walk.rings, false, true, true);

    std::map<std::string, std::string> garbled, cut, marks, astray, overNeck, missed;
    MissedDoors doors;
    bool hasLanded = false;
    CharacterModel::OnFinishLineRingsAdded.Subscribe(&game.session, [&](float) { hasLanded = true; });
    // From the start of the end camera's flight to the side, the runner stands in its frame.
    bool isSideways = false, isFlying = false;
    FlightFrame flight;
    CameraManager::OnEndLevelTransitionStart.Subscribe(&game.session, [&] { isSideways = isFlying = true; });
    CameraManager::OnEndLevelTransitionEnd.Subscribe(&game.session, [&] { isFlying = false; });
    int frame = 0;
    const auto look = [&] {
        // A gain lives a third of a second: a look every few frames sees each one on its way up.
        if (frame++ % 3 != 0) return;
        const engine::Camera& camera = *engine::Camera::Main();
        const auto texts = TextsOnScreen(camera);
        FindGarbled(texts, garbled);
        FindCut(texts, cut);
        FindMisreadMarks(camera, marks);
        doors.Look(camera, missed);
        if (hasLanded) FindGainsOverTheNeck(camera, texts, overNeck);
        const float feet = camera.WorldToScreenPoint(support::Game::Feet()).x;
        if (isSideways && (feet < 0 || feet > static_cast<float>(engine::Screen::Width())))
            astray.try_emplace("feet", fmt::format("at x = {:.0f} in frame {}", feet, frame));
        if (isFlying) flight.Look(camera, frame, astray);
        if (s_Shots && frame % 60 == 1) {
            game.Screenshot(fmt::format("{}/{}_{:04}.png", s_Shots, NameOf(walk), frame));
        }
    };
    game.session.afterEachFrame = look;
    game.PlayUntil(support::Game::State::WIN);
    game.session.afterEachFrame = nullptr;
    // On to where the camera settles beside the win screen.
    for (int i = 0; i < 240; ++i) {
        game.Step();
        look();
    }
    EXPECT_THAT(garbled, testing::IsEmpty());
    EXPECT_THAT(cut, testing::IsEmpty());
    EXPECT_THAT(marks, testing::IsEmpty());
    EXPECT_THAT(astray, testing::IsEmpty());
    EXPECT_THAT(overNeck, testing::IsEmpty());
    doors.FindUnseen(missed);
    EXPECT_THAT(missed, testing::IsEmpty());

    // The runner stands inside the frame, face and feet.
    const engine::Camera& camera = *engine::Camera::Main();
    const float width = static_cast<float>(engine::Screen::Width());
    const auto face = support::Game::Neck().m_Head->Object().Find("Face")->GetComponent<engine::MeshRenderer>();
    const Rect head = OnScreen(camera, face->WorldBounds());
    const float feet = camera.WorldToScreenPoint(support::Game::Feet()).x;
    EXPECT_THAT((std::array{head.min.x, head.Max().x, feet}),
                testing::Each(testing::AllOf(testing::Ge(0), testing::Le(width))))
        << "the face, from left to right, and the feet";
}

/// Every size with each ring count, over ordinary levels, the pool, the zipline and a bonus level, in both languages
/// whose texts run longest and highest.
std::vector<Walk> Walks() {
    const std::array sizes{engine::Vec2i(540, 960), engine::Vec2i(900, 1200), engine::Vec2i(1080, 1920),
                           engine::Vec2i(1000, 2200), engine::Vec2i(1920, 1080)};
    // The first list's levels: gates, the pool, a bonus, double gates, the zipline.
    const std::array levels{2, 4, 5, 7, 8};
    std::vector<Walk> walks;
    const auto style = [](int level, int rings) {
        // Careless, it would drown in the pool.
        const bool hasPool = level == 4 || level == 8;
        return rings <= 20 && !hasPool ? player::Style::careless : player::Style::good;
    };
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 5; ++column) {
            const int level = levels[(column + 2 * row) % 5], rings = std::array{10, 100, 400}[row];
            walks.push_back({level, rings, sizes[column], (column + row) % 2 == 0 ? "de" : "zh", style(level, rings)});
        }
    }
    // As players first met them: the flight at a short neck on a small screen, and the bonus level at 3:4 with a long
    // neck, and as a good player plays it, at 3:4 and on the small screen, where the doors float their own gain.
    walks.push_back({2, 19, sizes[0], "en", style(2, 19)});
    walks.push_back({5, 100, sizes[1], "en", style(5, 100)});
    walks.push_back({5, 10, sizes[1], "en", player::Style::good});
    walks.push_back({5, 10, sizes[0], "en", player::Style::good});
    // Necks too short for the doors, which ask 2, 15, 28, 41 and 54 rings: as players met them, and one ring short of
    // each door from the second on, at every size and a tall phone's.
    for (const auto& size : {sizes[0], sizes[1], sizes[2], sizes[3], sizes[4], engine::Vec2i(720, 1600)}) {
        for (const int atDoors : {14, 27, 33, 40, 53})
            walks.push_back({2, 33, size, "en", player::Style::careless, atDoors});
    }
    return walks;
}

INSTANTIATE_TEST_SUITE_P(Level, LevelView, testing::ValuesIn(Walks()), BY_NAME);

}  // namespace
}  // namespace sablewing::QXJ
