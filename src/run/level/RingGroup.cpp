/*
 * Once its type has loaded, copies the group's colour and material to the rings below it, on
 * templates only.
 */
#include "run/level/RingGroup.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "run/elements/Ring.h"

namespace sablewing::QXJ {

void RingGroup::Describe(engine::TypeInfo<RingGroup>& type) {
    type.Field("m_Color", &RingGroup::m_Color);
    type.Field("m_Material", &RingGroup::m_Material);
    type.AfterLoad(&RingGroup::PaintTemplate);
}

void RingGroup::PaintTemplate() {
    if (!Object().IsTemplate()) return;
    // Inactive rings are included, so that layouts which start hidden are painted as well.
    for (const auto& ring : Object().GetComponentsInChildren<Ring>(engine::Search::IncludeInactive)) {
        ring->m_Color = m_Color;
        ring->m_MeshFilter->SetSharedMaterial(m_Material);
    }
}

}  // namespace sablewing::QXJ
