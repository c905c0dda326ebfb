/*
 * Takes the game through its screens in one long tour, repeated for ten pairs of language and
 * screen size. On each screen Inspect looks for clipped labels, failed translations, and buttons
 * that are too small, covered by the banner or still when pressed. The tour runs from the menu and
 * shop through a lost and a won level to the chests and the survey. Each step needs the screen
 * that the step before it left open, so none can be moved alone.
 */
#include <cstdlib>

#include "engine/ui/Canvas.h"
#include "game/screens/Screens.h"
#include "meta/screens/InterfaceManager.h"
#include "standins/Placeholders.h"

namespace screens {
namespace {

struct Device {
    const char* language;
    engine::Vec2i size;

    // GoogleTest finds this by argument lookup and prints a failing parameter with it, instead of
    // its raw bytes.
    friend void PrintTo(const Device& device, std::ostream* out) {
        *out << device.language << '_' << device.size.x << 'x' << device.size.y;
    }
};

/// Walks through every screen. With RINGSTRIDE_SHOTS naming a folder, it leaves a picture of each there.
class Tour : public testing::TestWithParam<Device> {
protected:
    // Drawing is switched on only when pictures are wanted; the layout checks work without it.
    static platform::HeadlessOptions Options() {
        return {.screenSize = GetParam().size, .language = GetParam().language, .draws = s_Shots != nullptr};
    }

    static void Inspect(Screens& game, std::string_view screen) {
        SCOPED_TRACE(screen);
        game.Run(1.1f);
        // A monument's height leaves the screen with its monument.
        EXPECT_THAT(support::ClippedLabels(),
                    testing::Each(testing::MatchesRegex("SizeOverlay/height_label/.* leaves the screen")));
        EXPECT_THAT(support::ShownTexts(), testing::Not(testing::Contains(testing::HasSubstr("LOC_ERROR"))));

        const auto banner = engine::FindObject("BannerAd/Strip")->GetComponent<engine::RectTransform>();
        for (const auto& button : support::PressableButtons()) {
            // The ads' own controls are the networks' to draw.
            if (&button->GetRect() == banner.Get() || button->Object().GetComponentInParent<standins::PlaceholderAd>())
                continue;
            // World y grows upwards: the button's lower edge must not lie below the banner's upper
            // one.
            EXPECT_GE(button->GetRect().WorldRect().min.y, banner->WorldRect().Max().y) << button->Object().Path();
            // A thumb's height in the 1080 x 1920 layout, and a press that shows.
            const float units = button->GetRect().WorldRect().size.y /
                                button->Object().GetComponentInParent<engine::Canvas>()->RootCanvas().ScaleFactor();
            // Dividing by the root canvas's scale turns the height into layout units: at a scale
            // of 0.5, a button 65 high has 130 units and passes, one 64 high has 128 and fails.
            EXPECT_GE(units, 129.5f) << button->Object().Path();
            EXPECT_LE(button->PressedScale(), 0.98f) << button->Object().Path();
        }
        if (s_Shots) {
            game.Screenshot(fmt::format("{}/{}_{}x{}_{}.png", s_Shots, GetParam().language, GetParam().size.x,
                                        GetParam().size.y, screen));
        }
    }

    static inline const char* s_Shots = std::getenv("RINGSTRIDE_SHOTS");
};

TEST_P(Tour, NothingIsClippedOrUnderTheBanner) {
    // The three devices 720 wide tour the win screen without the arrow, the others with it.
    Screens game({{"metaranking", true}, {"rewardarrow", GetParam().size.x != 720}}, 7, Options());
    Coins::SetCoins(1250);
    GameManager::SetBodySkinUnlock(3);
    // Three keys make the win lead on to the chest room.
    GameManager::SetKeyCount(3);
    const auto visit = [&](std::string_view button, std::string_view screen) {
        game.Click(button);
        Inspect(game, screen);
    };

    visit("SettingsButton", "settings");
    visit("PrivacyButton", "manage_data");
    game.Click("ManageDataPanel/Panel/Back");
    game.Click("CloseSettings");
    visit("RankButton", "ranking_menu");
    game.Click("CloseRanking");
    visit("ShopButton", "shop_body");
    visit("UnlockButton", "shop_refused");
    visit("RingTab", "shop_rings");
    visit("PetTab", "shop_pets");
    visit("CloseShop", "menu");

    // Inactive until now, hence the wider search. It is shown by hand and hidden again before the
    // run starts.
    const auto offline = engine::FindObject("Offline", engine::Search::IncludeInactive);
    offline->SetActive(true);
    Inspect(game, "offline");
    offline->SetActive(false);

    game.StartRun();
    Inspect(game, "run");
    // The longest reason there is.
    ASSERT_TRUE(support::Game::Runner().OnHeadIsInsideWater());
    ASSERT_TRUE(game.RunUntil([] { return Screens::Shows("RetryButton"); }, 4));
    Inspect(game, "lose");
    game.Click("RetryButton");

    game.PlayUntil(State::WIN);
    // The ranking comes before the payout and has to be closed before CollectButton can be
    // pressed.
    ASSERT_TRUE(game.RunUntil([] { return Screens::Shows("CloseRanking"); }, 20));
    Inspect(game, "ranking");
    visit("CloseRanking", "win");
    visit("CollectButton", "new_brick");
    visit("NextButton", "chests");
    // Two keys go here and the third in the visit, so the room is inspected with none left.
    game.Click("Chest/Closed");
    game.Click("Chest 5/Closed");
    visit("Chest 7/Closed", "chests_open");
    game.Click("LeaveChests");
    ASSERT_TRUE(game.Reaches(State::MENU));

    InterfaceManager::OpenQuizz();
    Inspect(game, "survey_introduction");
    visit("ContinueSurvey", "survey_grid");
    game.Click("Answer");
    game.Click("ContinueSurvey");
    visit("Answer", "survey_list");
    visit("ContinueSurvey", "survey_conclusion");
}

// Three shapes, 9:16, 3:4 and 3:7, each in German, Chinese and one more language, and then 9:16
// again at twice the size.
INSTANTIATE_TEST_SUITE_P(Layout, Tour,
                         testing::Values(Device{"en", {540, 960}}, Device{"de", {540, 960}}, Device{"zh", {540, 960}},
                                         Device{"fr", {720, 960}}, Device{"de", {720, 960}}, Device{"zh", {720, 960}},
                                         Device{"it", {540, 1260}}, Device{"de", {540, 1260}},
                                         Device{"zh", {540, 1260}}, Device{"es", {1080, 1920}}),
                         [](const auto& test) {
                             // Test names may hold only letters, digits and underscores and must
                             // differ, which gives de_540x960, for example.
                             return fmt::format("{}_{}x{}", test.param.language, test.param.size.x, test.param.size.y);
                         });

}  // namespace

}  // namespace screens
