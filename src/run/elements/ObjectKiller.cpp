#include "run/elements/ObjectKiller.h"

#include "run/character/CharacterModel.h"

namespace sablewing::QXJ {

void ObjectKiller::Describe(engine::TypeInfo<ObjectKiller>& type) {
    type.Field("m_DistanceToKill", &ObjectKiller::m_DistanceToKill);
}

void ObjectKiller::LateUpdate() {
    const auto character = CharacterModel::Instance();
    if (character && character->Object().Position().z > Object().Position().z + m_DistanceToKill)
        engine::Destroy(Object());
}

}  // namespace sablewing::QXJ
