#pragma once

#include <memory>
#include <vector>

#include "engine/math/Random.h"
#include "engine/render/Renderer.h"

namespace sablewing::QXJ {

/// The endless city under the track. Its towers are not objects: each block of a grid works its own out from its
/// coordinates, and only the blocks that a camera sees are drawn.
class CityBackdrop final : public engine::Renderer {
public:
    static void Describe(engine::TypeInfo<CityBackdrop>& type);

    void Collect(engine::DrawList& list) const override;

    std::vector<std::shared_ptr<engine::Mesh>> m_Towers;  ///< Of unit size, standing on the origin.
    std::shared_ptr<engine::Mesh> m_Street;               ///< A unit plane.
    float m_BlockSize = 11;
    float m_StreetLevel = -34;
    engine::Vec2 m_RoofLevels{-22, -3};  ///< The lowest and the highest.
    engine::Vec2 m_Widths{4, 6.5f};
    float m_AvenueWidth = 12;  ///< Kept clear along the track.

private:
    engine::Mat4 TowerPose(engine::Vec2i block, engine::RandomGenerator& chance) const;
};

}  // namespace sablewing::QXJ
