/*
 * Builds a window of tiles around the player's rank and animates a climb through it.
 * Initialization makes the rivals, ComputePlayerScore sets the score to aim at, and LaunchRankUp
 * lifts the player's tile out, closes the gap and lets Update scroll the rivals down. A tile that
 * reaches the bottom line is reused as a new rival at the top, until the target rank or first
 * place ends the scroll. m_TargetRank, m_OnRankUpdate and m_OnCancel carry the climb's state
 * between these steps.
 */
#include "meta/leaderboard/LeaderboardController.h"

#include <algorithm>

#include "core/haptics/HapticsManager.h"
#include "engine/math/Random.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/layout/Layout.h"
#include "meta/leaderboard/ILeaderboard.h"
#include "meta/leaderboard/LeaderboardArrow.h"
#include "meta/leaderboard/LeaderboardSoundController.h"
#include "meta/leaderboard/PseudonymGenerator.h"
#include "meta/leaderboard/TileDisplayer.h"

namespace Tarnwell::Leaderboard {

namespace tween = engine::tween;

namespace {

constexpr engine::Vec3 LIFTED_SCALE{1.1f, 1.1f, 1};

// Seconds.
constexpr float LIFT_TIME = 0.5f;
constexpr float CLOSE_GAP_TIME = 0.2f;
constexpr float OPEN_GAP_TIME = 1;

float HeightOf(const TileDisplayer& tile) {
    return tile.Object().LocalPosition().y;
}

}  // namespace

void LeaderboardController::Describe(engine::TypeInfo<LeaderboardController>& type) {
    type.Field("m_VerticalGroup", &LeaderboardController::m_VerticalGroup);
    type.Field("m_SizeFilter", &LeaderboardController::m_SizeFilter);
    type.Field("m_TileTemplate", &LeaderboardController::m_TileTemplate);
    type.Field("m_TilePlayer", &LeaderboardController::m_TilePlayer);
    type.Field("m_TilesParent", &LeaderboardController::m_TilesParent);
    type.Field("m_PlayerTileTempParent", &LeaderboardController::m_PlayerTileTempParent);
    type.Field("m_Flags", &LeaderboardController::m_Flags);
    type.Field("m_TilePoolCount", &LeaderboardController::m_TilePoolCount);
    type.Field("m_LocalTilePositionReplace", &LeaderboardController::m_LocalTilePositionReplace);
    type.Field("m_TileHeight", &LeaderboardController::m_TileHeight);
    type.Field("m_VisibleTileCount", &LeaderboardController::m_VisibleTileCount);
    type.Field("m_TileClimpSpeed", &LeaderboardController::m_TileClimpSpeed);
    type.Field("m_ClimbSpeedCurve", &LeaderboardController::m_ClimbSpeedCurve);
    type.Field("m_TileScoreVariation", &LeaderboardController::m_TileScoreVariation);
    type.Field("m_PlayerStartOffset", &LeaderboardController::m_PlayerStartOffset);
}

void LeaderboardController::Initialization() {
    // Kept before SetEndPlayerRank can halve the speed; ResetDefaultValue puts it back for the
    // next climb. Without it the reset would set the speed to 0 and the list would not scroll.
    m_InitialTileSpeed = m_TileClimpSpeed;
    InitializeTiles();
    InitializeTilesScore();
}

void LeaderboardController::InitializeTiles() {
    // The template is replaced by its own copy, so a second call would copy the copy and add
    // another set of rivals.
    m_TilePlayer = engine::Instantiate(*m_TilePlayer, {.parent = m_TilesParent});
    m_LeaderboardInterface = m_TilePlayer->GetComponent<ILeaderboard>();
    // Must come before GetRank, since it can change the rank that the list is built around.
    m_LeaderboardInterface->OnConnectLoseRank();
    const int rank = m_LeaderboardInterface->GetRank();
    SetPreviousRank(rank);
    InitializeTile(*m_TilePlayer, m_LeaderboardInterface->GetScore(), rank, std::string(PLAYER_NAME), nullptr);
    SetPlayerArrow(LeaderboardArrow::Instance()->NullArrow());

    // The leader sits at the top of the window.
    const int playerSlot = m_TilePoolCount - (rank > 1 ? m_PlayerStartOffset : m_VisibleTileCount);
    // With 20 tiles and an offset of 6 the player has slot 14, so at rank 50 the rivals run from
    // 36 at the top to 55 at the bottom. At rank 1 with 8 visible tiles the slot is 12, and the
    // tiles above get ranks -11 to 0, which hides them.
    for (int slot = 0; slot < m_TilePoolCount; ++slot) {
        if (slot == playerSlot) {
            // The player's tile was made before the rivals; moving it last at this point puts it
            // after those above it, and the ones made later follow it.
            m_TilePlayer->Object().SetAsLastSibling();
            continue;
        }
        TileDisplayer& rival = engine::Instantiate(*m_TileTemplate, {.parent = m_TilesParent});
        InitializeRival(rival, 0, rank + slot - playerSlot);
        rival.SetArrow(LeaderboardArrow::Instance()->GetRandomArrow());
        m_TilePool.emplace_back(rival);
    }
}

void LeaderboardController::InitializeTilesScore() {
    const int playerScore = m_TilePlayer->Score();
    // Scores are built upwards from the lowest rival. With a player score of 100 and a draw of 2
    // it starts at 100 - 2 * 6 = 88.
    m_TilePool.at(m_TilePool.size() - 1)->SetScore(playerScore - GetScoreVariation() * m_PlayerStartOffset);
    for (std::size_t i = m_TilePool.size() - 1; i-- > 0;) {
        const int score = m_TilePool[i + 1]->Score() + GetScoreVariation();
        const bool isBelowPlayer = m_TilePool[i]->RankPosition() > m_TilePlayer->RankPosition();
        // Random steps could carry a rival past the player: four draws of 4 from 88 make 104,
        // which is cut to 99 for a rival below. Those above get at least 101.
        m_TilePool[i]->SetScore(isBelowPlayer ? std::min(score, playerScore - 1) : std::max(score, playerScore + 1));
    }
}

void LeaderboardController::InitializeRival(TileDisplayer& tile, int score, int rank) {
    const auto& flag = m_Flags.at(engine::Random().Range(0, static_cast<int>(m_Flags.size())));
    InitializeTile(tile, score, rank, PseudonymGenerator::Instance()->GetPseudonym(m_PseudonymId++), flag);
}

void LeaderboardController::InitializeTile(TileDisplayer& tile, int score, int tileRank, std::string pseudonym,
                                           std::shared_ptr<engine::Sprite> flag) {
    tile.Initialization(tileRank, score, std::move(pseudonym), std::move(flag));
}

void LeaderboardController::SetPlayerArrow(std::shared_ptr<engine::Sprite> arrow) {
    m_TilePlayer->SetArrow(std::move(arrow));
}

int LeaderboardController::GetScoreVariation() const {
    return engine::Random().Range(m_TileScoreVariation.x, m_TileScoreVariation.y);
}

void LeaderboardController::ComputePlayerScore() {
    // Goes first, because it sets m_TargetScore to -1 and would wipe the new target.
    ResetDefaultValue();
    m_TilePlayer->SetScore(m_LeaderboardInterface->ComputeScore());
    m_TargetScore = m_LeaderboardInterface->GetScore();
}

void LeaderboardController::ResetDefaultValue() {
    m_OnCancel = false;
    m_TargetRank.reset();
    m_TargetScore = -1;
    m_TileClimpSpeed = m_InitialTileSpeed;
}

void LeaderboardController::LaunchRankUp() {
    if (m_TilePlayer->RankPosition() <= 1) return OnTransitionFinished.Raise();
    m_VerticalGroup->SetEnabled(false);
    m_SizeFilter->SetEnabled(false);
    MovePlayerTile(*m_PlayerTileTempParent, LIFTED_SCALE);
    // Comes after the lift, since it can find that the player stays in place and call
    // CancelMovement, which puts the tile back. OnExtractPlayerTile then returns at m_OnCancel.
    CheckStartTilesScore();
    OnExtractPlayerTile();
}

void LeaderboardController::MovePlayerTile(engine::SceneObject& parent, const engine::Vec3& scale) {
    engine::SceneObject& tile = m_TilePlayer->Object();
    tile.SetParent(parent);
    tween::Scale(tile, scale, LIFT_TIME);
}

/// The weakest rival that still has more points; the higher one in the list on a tie.
void LeaderboardController::CheckStartTilesScore() {
    const TileDisplayer* target = nullptr;
    for (const auto& rival : m_TilePool) {
        if (rival->Score() > m_TargetScore && (!target || rival->Score() < target->Score())) target = &*rival;
    }
    // If no tile in the window has more points, the target stays open and PassLowestTile looks for
    // it among the new rivals.
    if (target) SetEndPlayerRank(target->RankPosition());
}

void LeaderboardController::SetEndPlayerRank(int targetRank) {
    m_TargetRank = targetRank;
    m_PlayerRankOnTargetTileFound = m_TilePlayer->RankPosition();
    const int distance = m_PlayerRankOnTargetTileFound - targetRank;
    if (distance == 1) return CancelMovement();
    // A short climb runs at half speed: from rank 50 to a target of 46 the distance is 4, below
    // the offset of 6, and 3000 becomes 1500.
    if (distance < m_PlayerStartOffset) m_TileClimpSpeed /= 2;
}

void LeaderboardController::CancelMovement() {
    MovePlayerTile(*m_TilesParent, engine::ONE);
    SetPlayerArrow(LeaderboardArrow::Instance()->NullArrow());
    m_OnRankUpdate = false;
    m_OnCancel = true;
    OnTransitionFinished.Raise();
}

void LeaderboardController::OnExtractPlayerTile() {
    if (m_OnCancel) return;
    m_IsClimbing = true;
    for (const auto& rival : m_TilePool) {
        if (rival->RankPosition() <= m_TilePlayer->RankPosition()) continue;
        // With the player at 50, the rivals at 51 to 55 move up one tile and become 50 to 54, so
        // the pool's ranks run without a break.
        tween::LocalMoveY(rival->Object(), HeightOf(*rival) + m_TileHeight, CLOSE_GAP_TIME);
        rival->SetRank(rival->RankPosition() - 1);
    }
    // A routine would end with the list hidden, and leave the player's tile lifted out for good.
    Invoke("StartScrolling", CLOSE_GAP_TIME, [this] {
        m_OnRankUpdate = true;
        SetPlayerArrow(LeaderboardArrow::Instance()->UpArrow());
    });
}

void LeaderboardController::Update() {
    if (m_OnRankUpdate) TilesMovementUpdate();
}

/// Scrolls from one leaving tile to the next, so that a long frame neither passes them out of order nor overshoots.
void LeaderboardController::TilesMovementUpdate() {
    // At 3000 units a second, a frame of 0.1 s covers 300. With the lowest tile 50 above the line,
    // steps of 50, 100 and 100 pass three tiles, and the last 50 moves the list without passing
    // one.
    float distance = ClimbSpeed() * engine::Time::Delta();
    while (m_OnRankUpdate && distance > 0) {
        const float toLine = std::max(HeightOf(*m_TilePool.back()) - m_LocalTilePositionReplace, 0.0f);
        const engine::Vec3 step = engine::UP * std::min(distance, toLine);
        for (const auto& rival : m_TilePool) rival->Object().SetLocalPosition(rival->Object().LocalPosition() - step);
        if (toLine <= distance) PassLowestTile();
        distance -= toLine;
    }
}

float LeaderboardController::ClimbSpeed() const {
    if (!m_TargetRank) return m_TileClimpSpeed;
    const float progress =
        engine::InverseLerp(static_cast<float>(m_PlayerRankOnTargetTileFound), static_cast<float>(*m_TargetRank),
                            static_cast<float>(m_TilePlayer->RankPosition()));
    // Found at rank 40 with a target of 30, the player at rank 35 is at 0.5 on the curve.
    return m_ClimbSpeedCurve.Evaluate(progress) * m_TileClimpSpeed;
}

void LeaderboardController::PassLowestTile() {
    // Both refer to the tiles themselves and not to places in the pool, so they stay right after
    // the rotation below.
    const TileDisplayer& top = *m_TilePool.front();
    TileDisplayer& tile = *m_TilePool.back();
    tile.Object().SetLocalPosition(top.Object().LocalPosition() + engine::UP * m_TileHeight);
    std::rotate(m_TilePool.begin(), m_TilePool.end() - 1, m_TilePool.end());

    // Read before InitializeRival gives the tile its new rank. When rank 54 leaves, the player is
    // at 54 - 6 = 48; near the top the result stops at 1.
    const int reachedRank = std::max(tile.RankPosition() - m_PlayerStartOffset, 1);
    m_TilePlayer->SetRank(reachedRank);
    Haptics::Play(engine::HapticType::LightImpact);
    LeaderboardSoundController::Instance()->PlayTickSound();

    InitializeRival(tile, top.Score() + GetScoreVariation(), top.RankPosition() - 1);
    if (reachedRank == 1) return ReInsertPlayerTileInLeaderboard(0);
    if (!m_TargetRank && tile.Score() > m_TargetScore) SetEndPlayerRank(tile.RankPosition());
    if (m_TargetRank && reachedRank <= *m_TargetRank) ReInsertPlayerTileInLeaderboard(*m_TargetRank);
}

/// Just below the rival of rank `target`; 0 makes the player first.
void LeaderboardController::ReInsertPlayerTileInLeaderboard(int target) {
    // Listeners hear of the end before the player's rank changes.
    OnTransitionFinished.Raise();
    m_OnRankUpdate = false;
    // The tile needs its old parent again before the tween, as the height worked out below is
    // local to m_TilesParent.
    MovePlayerTile(*m_TilesParent, engine::ONE);

    // With nobody above, the whole list slides up to the top of the window.
    const float offset =
        target == 0 ? m_TileHeight * static_cast<float>(m_VisibleTileCount - m_PlayerStartOffset + 1) : 0;
    const TileDisplayer& top = *m_TilePool.front();
    // The height of the rival of rank target, counted from the top tile: with rank 35 at 1750 and
    // a target of 40 it is 1750 - 100 * 5 = 1250, and the player goes to 1150.
    const float anchorHeight = HeightOf(top) - m_TileHeight * static_cast<float>(target - top.RankPosition());
    // IsClimbing turns false only when this tween completes. The Ref is tested because the
    // controller may be gone by then.
    tween::LocalMoveY(m_TilePlayer->Object(), anchorHeight - m_TileHeight + offset, OPEN_GAP_TIME)
        .WhenCompleted([self = engine::Ref(this)] {
            if (self) self->m_IsClimbing = false;
            Haptics::Play(engine::HapticType::MediumImpact);
            LeaderboardSoundController::Instance()->PlayValidationSound();
        });
    for (const auto& rival : m_TilePool) {
        if (rival->RankPosition() <= target) continue;
        tween::LocalMoveY(rival->Object(), HeightOf(*rival) - m_TileHeight + offset, OPEN_GAP_TIME);
        rival->SetRank(rival->RankPosition() + 1);
    }

    m_TilePlayer->SetRank(target + 1);
    m_LeaderboardInterface->SetRank(target + 1);
    UpdateRankUpSession(target + 1);
}

void LeaderboardController::UpdateRankUpSession(int newRank) {
    // From 50 to 41 adds 9 to the session's climb. Moving m_PreviousRank along keeps the next
    // climb from counting those ranks again.
    const int climbed = m_PreviousRank - newRank;
    m_LeaderboardInterface->SetLastRankUpSession(m_LeaderboardInterface->GetLastRankUpSession() + climbed);
    SetPreviousRank(newRank);
}

}  // namespace Tarnwell::Leaderboard
