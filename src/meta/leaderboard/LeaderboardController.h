#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Curve.h"
#include "engine/scene/Component.h"

namespace engine {
class LayoutGroup;
class Sprite;
class VerticalLayout;
}  // namespace engine

namespace Tarnwell::Leaderboard {

class ILeaderboard;
class TileDisplayer;

/// The list of rivals around the player. In a climb the player's tile is lifted out and the rivals scroll past it, each
/// that leaves at the bottom coming back at the top as a new one, until one with a higher score is just above.
/// Heights and speeds are in the list's own units.
class LeaderboardController final : public engine::Component {
public:
    static constexpr std::string_view PLAYER_NAME = "YOU";

    /// Once for each launch: when the climb ends, or turns out to lead nowhere.
    static inline engine::Event<> OnTransitionFinished;

    static void Describe(engine::TypeInfo<LeaderboardController>& type);

    /// Builds the list, once. It may still be inactive.
    void Initialization();
    /// Has the player's record add the level's score, and aims the next climb at the total.
    void ComputePlayerScore();
    void ResetDefaultValue();
    void LaunchRankUp();
    /// Closes the gap that the player's tile left, and then scrolls.
    void OnExtractPlayerTile();
    /// Until the tiles have settled again.
    bool IsClimbing() const { return m_IsClimbing; }

    /// The rank from which the next climb counts the ranks gained.
    void SetPreviousRank(int rank) { m_PreviousRank = rank; }
    void SetPlayerArrow(std::shared_ptr<engine::Sprite> arrow);
    int GetScoreVariation() const;
    static void InitializeTile(TileDisplayer& tile, int score, int tileRank, std::string pseudonym,
                               std::shared_ptr<engine::Sprite> flag);

    const TileDisplayer& PlayerTile() const { return *m_TilePlayer; }
    /// Top first.
    const std::vector<engine::Ref<TileDisplayer>>& Rivals() const { return m_TilePool; }

private:
    void Update() override;

    void InitializeTiles();
    void InitializeTilesScore();
    /// With the next pseudonym and a random flag.
    void InitializeRival(TileDisplayer& tile, int score, int rank);

    void CheckStartTilesScore();
    void SetEndPlayerRank(int targetRank);
    void CancelMovement();
    void TilesMovementUpdate();
    float ClimbSpeed() const;
    void PassLowestTile();
    void ReInsertPlayerTileInLeaderboard(int target);
    void MovePlayerTile(engine::SceneObject& parent, const engine::Vec3& scale);
    void UpdateRankUpSession(int newRank);

    engine::Ref<engine::VerticalLayout> m_VerticalGroup;  ///< Places the tiles, until the first climb.
    engine::Ref<engine::LayoutGroup> m_SizeFilter;        ///< Fits the list to them until then; may be the same layout.
    engine::Ref<TileDisplayer> m_TileTemplate;
    engine::Ref<TileDisplayer> m_TilePlayer;  ///< A template with an `ILeaderboard`; once the list is built, its copy.
    engine::Ref<engine::SceneObject> m_TilesParent;
    engine::Ref<engine::SceneObject>
        m_PlayerTileTempParent;  ///< Holds the player's tile, over the others, while they scroll.
    std::vector<std::shared_ptr<engine::Sprite>> m_Flags;
    int m_TilePoolCount = 20;                 ///< With the player's.
    float m_LocalTilePositionReplace = -150;  ///< The height at which a tile leaves.
    float m_TileHeight = 100;
    int m_VisibleTileCount = 8;
    float m_TileClimpSpeed = 3000;
    engine::Curve m_ClimbSpeedCurve = engine::Curve::Constant(1);  ///< On the way to a known target; keep it above 0.
    engine::Vec2i m_TileScoreVariation{2, 5};  ///< From one rival's score to the next: at least x, and below y.
    int m_PlayerStartOffset = 6;               ///< The player's slot, counted from the bottom.

    engine::Ref<ILeaderboard> m_LeaderboardInterface;
    std::vector<engine::Ref<TileDisplayer>> m_TilePool;
    std::optional<int> m_TargetRank;  ///< Of the lowest rival that the player does not beat, once there is one.
    int m_TargetScore = -1;
    int m_PreviousRank = 0;
    float m_InitialTileSpeed = 0;
    int m_PseudonymId = 0;
    int m_PlayerRankOnTargetTileFound = 0;
    bool m_OnRankUpdate = false;  ///< Scrolling.
    bool m_OnCancel = false;
    bool m_IsClimbing = false;
};

}  // namespace Tarnwell::Leaderboard
