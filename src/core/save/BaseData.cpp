/*
 * Gives out the current record and lists the stored fields by name, with one list serving both
 * reading and writing.
 */
#include "core/save/BaseData.h"

#include <stdexcept>

#include "core/save/Record.h"

namespace Brackenmill::SaveSystem {

BaseData& BaseData::Instance() {
    if (!_Instance) throw std::logic_error("No class inherit from BaseData");
    return *_Instance;
}

void BaseData::ListFields(Tarnwell::RecordFields& fields) {
    fields.Field("version", version);
    fields.Field("coins", coins);
    fields.Field("firstConnection", firstConnection);
    fields.Field("vibrations", vibrations);
    fields.Field("sounds", sounds);
}

void LevelBasedData::ListFields(Tarnwell::RecordFields& fields) {
    // Base fields come first in the stored document, so `level` follows `sounds`.
    BaseData::ListFields(fields);
    fields.Field("level", level);
}

}  // namespace Brackenmill::SaveSystem
