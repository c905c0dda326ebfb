/*
 * Binds the fields of a monument asset to the names by which the engine's type info knows them,
 * each text being the same as its member's name. Just the stored values are registered: the scaled
 * sizes are worked out from them on each call, so a changed scale needs no other update.
 */
#include "run/finish/SizeObjectiveAsset.h"

#include "engine/content/TypeInfo.h"
#include "engine/render/Mesh.h"

namespace sablewing::QXJ {

void SizeObjectiveAsset::Describe(engine::TypeInfo<SizeObjectiveAsset>& type) {
    type.Field("m_VisualScale", &SizeObjectiveAsset::m_VisualScale);
    type.Field("m_RealScale", &SizeObjectiveAsset::m_RealScale);
    type.Field("m_IndicatorPosition", &SizeObjectiveAsset::m_IndicatorPosition);
    type.Field("m_Mesh", &SizeObjectiveAsset::m_Mesh);
    type.Field("m_Height", &SizeObjectiveAsset::m_Height);
    type.Field("m_Width", &SizeObjectiveAsset::m_Width);
    type.Field("m_Depth", &SizeObjectiveAsset::m_Depth);
    type.Field("m_PositionYOffset", &SizeObjectiveAsset::m_PositionYOffset);
    type.Field("m_CharacterInDanger", &SizeObjectiveAsset::m_CharacterInDanger);
    type.Field("m_CharacterInDangerPositionOffset", &SizeObjectiveAsset::m_CharacterInDangerPositionOffset);
    type.Field("m_CharacterInDangerRotation", &SizeObjectiveAsset::m_CharacterInDangerRotation);
}

}  // namespace sablewing::QXJ
