/*
 * Sets the graphic's colour anew in each late update while a runner exists, so a change of colour
 * needs no event; without a runner the last colour stays.
 */
#include "run/hud/RunnerTint.h"

#include "engine/ui/Graphic.h"
#include "run/character/CharacterModel.h"
#include "run/flow/Library.h"

namespace sablewing::QXJ {

void RunnerTint::Describe(engine::TypeInfo<RunnerTint>& type) {
    type.Field("m_Graphic", &RunnerTint::m_Graphic);
}

void RunnerTint::LateUpdate() {
    if (CharacterModel::Instance()) m_Graphic->SetColor(Library::Instance()->GetMainColorByCharacterColor());
}

}  // namespace sablewing::QXJ
