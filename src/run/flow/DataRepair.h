#pragma once

#include "run/flow/Data.h"

namespace sablewing::QXJ {

/// Loads the record, and brings each number that is beyond its limit (`DATA_LIMITS`), which no play can lead to, back
/// within it. When it has to, it reports that and keeps the stored text aside.
Data& LoadRepairedData();

}  // namespace sablewing::QXJ
