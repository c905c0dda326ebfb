/*
 * Draws a street and a grid of towers that surround the camera wherever it goes. `Collect` walks
 * the blocks within the material's range, drops those out of sight or on the avenue, and has
 * `TowerPose` place a tower in each of the rest. No tower is stored: its size, place, mesh and
 * shade are drawn from a generator seeded with its block, so a block looks the same in every
 * frame.
 */
#include "run/world/CityBackdrop.h"

#include <algorithm>

#include "engine/render/DrawList.h"

namespace sablewing::QXJ {

using engine::Vec2;
using engine::Vec2i;
using engine::Vec3;

void CityBackdrop::Describe(engine::TypeInfo<CityBackdrop>& type) {
    type.Base<Renderer>();
    type.Field("m_Towers", &CityBackdrop::m_Towers);
    type.Field("m_Street", &CityBackdrop::m_Street);
    type.Field("m_BlockSize", &CityBackdrop::m_BlockSize);
    type.Field("m_StreetLevel", &CityBackdrop::m_StreetLevel);
    type.Field("m_RoofLevels", &CityBackdrop::m_RoofLevels);
    type.Field("m_Widths", &CityBackdrop::m_Widths);
    type.Field("m_AvenueWidth", &CityBackdrop::m_AvenueWidth);
}

void CityBackdrop::Collect(engine::DrawList& list) const {
    if (m_Towers.empty() || !m_Street || m_BlockSize <= 0) return;
    const engine::Material& material = MaterialToDraw(0);
    const Vec3 eye = list.GetView().position;
    const float range = material.GetFloat("_Range");
    // Said to be furthest, so that it is shaded only between the towers.
    list.Add({m_Street.get(), engine::INFINITE}, 0, material,
             engine::Compose({eye.x, m_StreetLevel, eye.z}, {}, Vec3(range * 2.5f)), engine::WHITE);

    // Rounds down, also below 0: with blocks of 20, an eye at x = -5 is in block -1, which spans
    // -20 to 0. A range of 90 then reaches 5 blocks each way.
    const Vec2i here = glm::floor(Vec2(eye.x, eye.z) / m_BlockSize);
    const int blocks = engine::CeilToInt(range / m_BlockSize);
    const Vec3 half(m_BlockSize / 2, (m_RoofLevels.y - m_StreetLevel) / 2, m_BlockSize / 2);
    // Rows go near to far along the track, so that hidden walls fail the depth test before they are shaded.
    for (int z = here.y - blocks; z <= here.y + blocks; ++z) {
        const Vec3 rowCenter(eye.x, m_StreetLevel + half.y, (z + 0.5f) * m_BlockSize);
        // One test of a box as wide as the range spares the tests of all the blocks in an unseen
        // row.
        if (!list.Sees({rowCenter, {range, half.y, half.z}})) continue;
        for (int x = here.x - blocks; x <= here.x + blocks; ++x) {
            const Vec3 center((x + 0.5f) * m_BlockSize, rowCenter.y, rowCenter.z);
            // Keeps the avenue along x = 0 clear, judging by block centres. With blocks of 20 and
            // an avenue of 30, centres at 10 and -10 are skipped and those at 30 and -30 stay.
            if (std::abs(center.x) < m_AvenueWidth / 2 || list.DepthOf(center) > range || !list.Sees({center, half}))
                continue;

            // x fills the upper half of the seed and z the lower, so no two blocks share one. The
            // unsigned cast stops a negative z from spreading its sign over x. The order of the
            // draws that follow is part of the city's look: changing it changes the towers.
            engine::RandomGenerator chance(static_cast<std::uint64_t>(x) << 32 ^ static_cast<std::uint32_t>(z));
            const engine::Mat4 pose = TowerPose({x, z}, chance);
            const engine::Mesh& tower = *m_Towers[chance.Range(0, static_cast<int>(m_Towers.size()))];
            const float shade = chance.Range(0.93f, 1.05f);
            const engine::DrawList::Sighting sighting = list.Sight(tower, pose);
            if (sighting.mesh) list.Add(sighting, 0, material, pose, {shade, shade, 1});
        }
    }
}

engine::Mat4 CityBackdrop::TowerPose(Vec2i block, engine::RandomGenerator& chance) const {
    const Vec2 size{chance.Range(m_Widths.x, m_Widths.y), chance.Range(m_Widths.x, m_Widths.y)};
    // Keeps the tower inside its block as long as it is no wider than that. In block 2 of size 20,
    // a width of 12 leaves 8 to spare, so the centre falls between 46 and 54 and the walls between
    // 40 and 60.
    const Vec2 place =
        Vec2(block) * m_BlockSize + size / 2.0f + (m_BlockSize - size) * Vec2{chance.Value(), chance.Value()};
    // Measured from the street: a roof level of 30 over a street at -10 makes a height of 40.
    const float height = chance.Range(m_RoofLevels.x, m_RoofLevels.y) - m_StreetLevel;
    return engine::Compose({place.x, m_StreetLevel, place.y}, {}, {size.x, height, size.y});
}

}  // namespace sablewing::QXJ
