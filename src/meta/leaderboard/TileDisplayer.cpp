/*
 * Keeps one tile's rank and score and writes them to its labels and images. Initialization fills
 * in everything but the arrow, which is set separately.
 */
#include "meta/leaderboard/TileDisplayer.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Tarnwell::Leaderboard {

void TileDisplayer::Describe(engine::TypeInfo<TileDisplayer>& type) {
    type.Field("m_RankText", &TileDisplayer::m_RankText);
    type.Field("m_ScoreText", &TileDisplayer::m_ScoreText);
    type.Field("m_Pseudonym", &TileDisplayer::m_Pseudonym);
    type.Field("m_ClimbArrow", &TileDisplayer::m_ClimbArrow);
    type.Field("m_Flag", &TileDisplayer::m_Flag);
    type.Field("m_Visual", &TileDisplayer::m_Visual);
}

void TileDisplayer::Initialization(int rank, int score, std::string pseudonym, std::shared_ptr<engine::Sprite> flag) {
    SetScore(score);
    SetRank(rank);
    SetPseudonym(std::move(pseudonym));
    SetFlag(std::move(flag));
}

void TileDisplayer::SetScore(int score) {
    // The stored score is raised to 0 as well, so a later Score() returns what the label shows,
    // not what was passed in.
    m_Score = std::max(score, 0);
    m_ScoreText->SetText(std::to_string(m_Score));
}

void TileDisplayer::SetRank(int rank) {
    m_RankPosition = rank;
    m_RankText->SetText(fmt::format("{}{}", PREFIX_RANK, rank));
    // Nothing here sets m_IsActive or the visual back, so a later positive rank changes only the
    // number and the text.
    if (rank > 0) return;
    m_IsActive = false;
    m_Visual->SetActive(false);
}

void TileDisplayer::SetPseudonym(std::string pseudonym) {
    m_Pseudonym->SetText(std::move(pseudonym));
}

void TileDisplayer::SetFlag(std::shared_ptr<engine::Sprite> flag) {
    // Tested before the move below, which leaves the pointer null.
    m_Flag->SetEnabled(flag != nullptr);
    m_Flag->SetSprite(std::move(flag));
}

void TileDisplayer::SetArrow(std::shared_ptr<engine::Sprite> arrow) {
    m_ClimbArrow->SetSprite(std::move(arrow));
}

}  // namespace Tarnwell::Leaderboard
