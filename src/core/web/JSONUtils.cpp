/*
 * Gives the JSON templates their way to resources and files: a text resource that does not load
 * becomes an empty optional, and written text is passed straight to IOExtensions.
 */
#include "core/web/JSONUtils.h"

#include "core/assets/IOExtensions.h"
#include "engine/content/Content.h"

namespace Tarnwell::JSONTools::JSONUtils::detail {

std::optional<std::string> ReadTextResource(std::string_view path) {
    const auto asset = engine::LoadResource<engine::TextAsset>(path);
    return asset ? std::optional(asset->text) : std::nullopt;
}

void WriteFile(const std::string& path, std::string_view text) {
    IOExtensions::WriteAllText(path, text);
}

}  // namespace Tarnwell::JSONTools::JSONUtils::detail
