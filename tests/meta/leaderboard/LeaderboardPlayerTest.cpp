/*
 * Gives a leaderboard player a rank and a last rank-up session of 301, lets OnConnectLoseRank run,
 * and reads the result from the saved record.
 */
#include "common/RegisterShipped.h"
#include "core/save/Save.h"
#include "meta/leaderboard/LeaderboardPlayer.h"
#include "run/flow/Data.h"
#include "support/TestApp.h"

namespace {

using namespace sablewing::QXJ;

TEST(LeaderboardPlayer, AbsenceCostsMoreNearTheTop) {
    support::TestApp app(RegisterShipped);
    const Data& data = Brackenmill::SaveSystem::Save::Load<Data>();
    const auto player = app.Spawn("LeaderboardPlayer:").GetComponent<LeaderboardPlayer>();
    // The same 301 costs 150 places from rank 5000 but 451 from rank 900. The second pass has to
    // set the session again, since the call puts it back to 0.
    for (const auto& [before, after] : {std::pair{5000, 5150}, {900, 1351}}) {
        player->SetRank(before);
        player->SetLastRankUpSession(301);
        player->OnConnectLoseRank();
        EXPECT_EQ(data.m_LeaderboardRank, after);
        EXPECT_EQ(data.m_LastSessionRankUp, 0);
    }
}

}  // namespace
