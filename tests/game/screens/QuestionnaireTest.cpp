/*
 * Wins levels until the questionnaire appears or stays away, answers, postpones or refuses it, and
 * checks what is posted, paid and remembered. The posts go to a real HTTP server that runs on its
 * own thread and shares its list with the test under a mutex. IsAskedAfterAWin is the step the
 * tests have in common, and Open prepares the record so that one win is enough.
 */
#include <mutex>
#include <thread>

#include <httplib.h>

#include "game/screens/Screens.h"
#include "meta/questionnaire/QuizzUXManager.h"

namespace screens {
namespace {

const Switches ALLOWED{{"quizzux", true}};

/// A web form on loopback.
class FormServer {
public:
    FormServer() {
        // Runs on the server's thread, hence the lock around the shared list.
        m_Server.Post("/form", [this](const httplib::Request& request, httplib::Response&) {
            const std::lock_guard lock(m_Mutex);
            m_Posts.push_back(request.params);
        });
        // The system picks a free port, so the address is known only after binding.
        url = fmt::format("http://127.0.0.1:{}/form", m_Server.bind_to_any_port("127.0.0.1"));
        m_Thread = std::jthread([this] { m_Server.listen_after_bind(); });
        while (!m_Server.is_running()) std::this_thread::yield();
    }
    // Stopping makes the listening call return, without which joining the thread would never end.
    ~FormServer() { m_Server.stop(); }

    /// Gives the transfer a moment of real time.
    std::vector<httplib::Params> Posts() {
        // Game time can run ahead of the real clock, so a polling loop could use up its timeout
        // before the request arrives.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        const std::lock_guard lock(m_Mutex);
        return m_Posts;
    }

    std::string url;

private:
    httplib::Server m_Server;
    std::mutex m_Mutex;
    std::vector<httplib::Params> m_Posts;
    // Declared last so that it is destroyed, and thereby joined, first, while the server, mutex
    // and list it uses still exist.
    std::jthread m_Thread;
};

/// Whether the questionnaire comes before the menu.
bool IsAskedAfterAWin(Screens& game) {
    game.Win();
    game.Click("CollectButton");
    // Waits only for the win screen to go, since either the questionnaire or another screen may
    // follow.
    EXPECT_TRUE(game.RunUntil([] { return Screens::CurrentState() != State::WIN; }));
    game.Run(0.4f);
    return game.CurrentState() == State::QUIZZ_UI;
}

void Open(Screens& game) {
    game.Saved().InterViewedCount = 2;
    ASSERT_TRUE(IsAskedAfterAWin(game));
}

TEST(Questionnaire, ComesAfterTwoInterstitialsWhereItsSwitchIsOn) {
    for (const bool isOn : {false, true}) {
        Screens game({{"quizzux", isOn}}, 16);
        game.AllowInterstitials();
        EXPECT_FALSE(IsAskedAfterAWin(game));
        EXPECT_FALSE(IsAskedAfterAWin(game));
        // The first two wins must pass without it. The third brings it, and only with the switch
        // on.
        EXPECT_EQ(IsAskedAfterAWin(game), isOn);
    }
}

TEST(Questionnaire, FinishedItPostsTheAnswersThatHaveAFieldAndPaysOnce) {
    // Characters that form encoding must escape: a raw & would split the field, and a raw + would
    // arrive as a space.
    const std::string address = "zoë+a&b=<c>@example.org";
    const std::vector<std::pair<std::string, std::string>> expected{
        {"best", "Monuments"}, {"hard", "Too easy"}, {"mail", address}};
    // With a single field id, only the first answer may be posted, though all three are given.
    for (const int fieldCount : {3, 1}) {
        FormServer server;
        Screens game(ALLOWED);
        Open(game);
        const int before = game.Saved().coins;
        const auto form = engine::FindComponent<SendToGoogle>();
        form->m_Url = server.url;
        for (int i = 0; i < fieldCount; ++i) form->m_FieldIds.push_back(expected[i].first);

        const auto choose = [&](int index) { support::Tap(game, engine::FindObject("Answers")->Child(index)); };
        game.Click("ContinueSurvey");
        support::Tap(game, "ContinueSurvey");  // Dead until there is an answer.
        choose(0);
        // A second choice on the same question, while the post must carry one answer for it.
        choose(2);
        game.Click("ContinueSurvey");
        choose(0);
        game.Click("ContinueSurvey");
        EXPECT_FALSE(game.Shows("CloseSurvey"));
        support::Tap(game, "Email");
        game.Type(address);
        // Pressed twice to show that it still makes one post and one payment of 500.
        game.DoubleClick("ContinueSurvey");

        ASSERT_TRUE(game.RunUntil([&] { return !server.Posts().empty(); }, 30));
        ASSERT_TRUE(game.Reaches(State::MENU));
        EXPECT_THAT(server.Posts(),
                    testing::ElementsAre(httplib::Params(expected.begin(), expected.begin() + fieldCount)));
        EXPECT_EQ(game.Saved().coins, before + 500);
        EXPECT_FALSE(game.Saved().CanShowQuizz);
        EXPECT_FALSE(game.Logged("example.org"));
    }
}

TEST(Questionnaire, PostponedItWaitsForTheNextStartAndRefusedItNeverReturns) {
    platform::HeadlessOptions device;
    {
        Screens game(ALLOWED, 16);
        device.data = game.Device().data;
        Open(game);
        game.Click("LaterButton");
        ASSERT_TRUE(game.Reaches(State::MENU));
        // Postponed, it must stay away for the rest of this session, yet the next start opens
        // straight on it.
        EXPECT_FALSE(IsAskedAfterAWin(game));
    }
    {
        Screens game(ALLOWED, std::nullopt, device);
        EXPECT_EQ(game.CurrentState(), State::QUIZZ_UI);
        game.Click("NeverButton");
        ASSERT_TRUE(game.Reaches(State::MENU));
        EXPECT_FALSE(IsAskedAfterAWin(game));
    }
    Screens game(ALLOWED, std::nullopt, device);
    EXPECT_EQ(game.CurrentState(), State::MENU);
}

}  // namespace

}  // namespace screens
