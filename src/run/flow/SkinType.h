#pragma once

namespace sablewing::QXJ {

enum class SkinType { Character, Ring, Pet };

}  // namespace sablewing::QXJ
