/*
 * Tells the kinds of skin apart, as for Library's prices.
 */
#pragma once

#include "engine/base/Enum.h"

namespace sablewing::QXJ {

enum class SkinType { Character, Ring, Pet };
ENGINE_ENUM(SkinType, Character, Ring, Pet)

}  // namespace sablewing::QXJ
