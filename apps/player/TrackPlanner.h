#pragma once

#include <array>
#include <map>

#include "engine/math/Shapes.h"
#include "run/flow/GameplayColors.h"

namespace engine {
class Collider;
}

namespace sablewing::QXJ {
class CharacterModel;
}

namespace player {

/// Looks down the track and finds the line that gathers most and meets least harm, at a speed a thumb could manage.
class TrackPlanner {
public:
    /// Where across the track the runner should be heading now.
    float BestX(const sablewing::QXJ::CharacterModel& runner);

private:
    static constexpr int COLUMNS = 17;
    static constexpr int ROWS = 48;
    static constexpr int COLORS = 3;

    /// One patch of the track ahead.
    struct Cell {
        std::array<float, COLORS> gain{};  ///< By the colour that the runner arrives in.
        int gate = -1;                     ///< The colour that it leaves in.
        bool launches = false;             ///< A bumper: what lies beyond is flown over.
    };

    void Survey(const sablewing::QXJ::CharacterModel& runner);
    void SurveyPickups(bool inFever);
    void SurveyObstacles();
    void SurveyBumpersAndHoles();
    int BestColumn(int column, int color) const;

    /// Visits the cells from which the runner would come within `reach` of the box; with `firstRow`, only the nearest.
    template <class Visit>
    void ForCells(const engine::Bounds& box, float reach, bool firstRow, Visit visit);

    engine::Vec3 m_Origin;
    std::array<std::array<Cell, COLUMNS>, ROWS> m_Cells;
    std::map<int, float> m_ObstacleX;  ///< Where each was at the last look, by instance id.
    float m_LastLook = 0;
};

}  // namespace player
