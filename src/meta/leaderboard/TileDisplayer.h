#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace engine {
class Image;
class Label;
class Sprite;
}  // namespace engine

namespace Tarnwell::Leaderboard {

/// One row of the list.
class TileDisplayer final : public engine::Component {
public:
    static constexpr std::string_view PREFIX_RANK = "#";

    static void Describe(engine::TypeInfo<TileDisplayer>& type);

    void Initialization(int rank, int score, std::string pseudonym, std::shared_ptr<engine::Sprite> flag);
    /// Never shows less than 0.
    void SetScore(int score);
    /// A rank above the first hides the tile for good.
    void SetRank(int rank);
    void SetPseudonym(std::string pseudonym);
    /// None hides the flag.
    void SetFlag(std::shared_ptr<engine::Sprite> flag);
    void SetArrow(std::shared_ptr<engine::Sprite> arrow);

    bool IsActive() const { return m_IsActive; }
    int RankPosition() const { return m_RankPosition; }
    int Score() const { return m_Score; }

private:
    engine::Ref<engine::Label> m_RankText;
    engine::Ref<engine::Label> m_ScoreText;
    engine::Ref<engine::Label> m_Pseudonym;
    engine::Ref<engine::Image> m_ClimbArrow;
    engine::Ref<engine::Image> m_Flag;
    engine::Ref<engine::SceneObject> m_Visual;

    int m_RankPosition = 0;
    int m_Score = 0;
    bool m_IsActive = true;
};

}  // namespace Tarnwell::Leaderboard
