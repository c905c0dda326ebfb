#pragma once

#include "run/flow/Data.h"

namespace sablewing::QXJ {

/// Loads the record, and brings numbers that no play can lead to back into range. When it has to, it reports that and
/// keeps the stored text aside. Skin ids and lists stay as they are: they may be those of another catalogue.
Data& LoadRepairedData();

}  // namespace sablewing::QXJ
