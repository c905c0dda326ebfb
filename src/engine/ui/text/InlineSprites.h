/*
 * Holds a map from names to shared sprites as an asset and describes it as the single field
 * "sprites".
 */
#pragma once

#include <map>

#include "engine/content/TypeInfo.h"
#include "engine/render/Sprite.h"

namespace engine {

/// The sprites that text can name.
class InlineSprites final : public Asset {
public:
    static constexpr std::string_view PATH = "settings/inline_sprites";

    static void Describe(TypeInfo<InlineSprites>& type) { type.Field("sprites", &InlineSprites::sprites); }

    std::map<std::string, std::shared_ptr<Sprite>> sprites;
};

}  // namespace engine
