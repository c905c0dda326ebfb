/*
 * Translates between layer names and numbers, a name's place in the application settings being its
 * number, and reads masks from content by joining one bit per name.
 */
#include "engine/scene/Layers.h"

#include <algorithm>

#include "engine/content/Value.h"
#include "engine/host/Application.h"

namespace engine {

int LayerFromName(std::string_view name) {
    const auto& layers = App().Settings().layers;
    const auto layer = std::ranges::find(layers, name);
    return layer == layers.end() ? -1 : static_cast<int>(layer - layers.begin());
}

std::string_view LayerName(int layer) {
    const auto& layers = App().Settings().layers;
    return layer >= 0 && layer < std::ssize(layers) ? std::string_view(layers[layer]) : std::string_view{};
}

int ReadLayer(const Value& name) {
    const int layer = LayerFromName(name.Text());
    if (layer < 0) name.Fail("settings/application.yaml has no layer " + name.Text());
    return layer;
}

// `all` is tested before the names, so a layer called that can only be picked in a list. Names at
// 0 and 3 give the bits 1 + 8 = 9, and `except` around them gives all bits but those two.
LayerMask LayerMask::FromContent(const Value& value) {
    if (value.IsScalar()) return value.Text() == "all" ? All() : Of(ReadLayer(value));
    if (value.IsMap()) {
        value.AllowOnly({"except"});
        return {~FromContent(value["except"]).bits};
    }
    LayerMask mask;
    for (const Value& name : value.Items()) mask.bits |= Of(ReadLayer(name)).bits;
    return mask;
}

}  // namespace engine
