#pragma once

#include <memory>

#include "engine/content/Asset.h"
#include "engine/math/Math.h"

namespace engine {
class Mesh;
}

namespace sablewing::QXJ {

/// One monument. "Visual" sizes are units of the scene; "real" ones are what the labels tell the player.
class SizeObjectiveAsset final : public engine::Asset {
public:
    static void Describe(engine::TypeInfo<SizeObjectiveAsset>& type);

    float VisualWidth() const { return m_Width * m_VisualScale; }
    float VisualHeight() const { return m_Height * m_VisualScale; }
    float VisualDepth() const { return m_Depth * m_VisualScale; }
    float PositionYOffsetByScale() const { return m_PositionYOffset * m_VisualScale; }
    /// The top above the ground: what the runner must reach.
    float VisualHeightByScaleAndPositionYOffsetByScale() const {
        return (m_Height + m_PositionYOffset) * m_VisualScale;
    }
    float RealHeight() const { return m_Height * m_RealScale; }
    float RealHeightByScaleAndPositionYOffsetByScale() const { return RealHeight() + PositionYOffsetByScale(); }

    float m_VisualScale = 1;
    float m_RealScale = 1;
    /// Where the label sits: 0 over the track's side of the monument, 1 over its middle.
    float m_IndicatorPosition = 1;
    std::shared_ptr<engine::Mesh> m_Mesh;  ///< Of height 1, with its base at the origin.
    float m_Height = 1;
    float m_Width = 1;  ///< Along the track.
    float m_Depth = 1;
    float m_PositionYOffset = 0;       ///< Of the mesh's base above the ground.
    bool m_CharacterInDanger = false;  ///< A figure calls for help from the top while the monument is locked.
    engine::Vec3 m_CharacterInDangerPositionOffset;
    engine::Vec3 m_CharacterInDangerRotation;  ///< Degrees; at zero the figure faces the track.
};

}  // namespace sablewing::QXJ
