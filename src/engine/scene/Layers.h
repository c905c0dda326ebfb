#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

class Value;

inline constexpr int LAYER_COUNT = 32;

/// The index of a layer named in settings/application.yaml, or -1.
int LayerFromName(std::string_view name);
/// Empty for a layer without a name.
std::string_view LayerName(int layer);
/// Fails on an unknown name.
int ReadLayer(const Value& name);

/// A set of layers. In content: a list of names, `all`, or `{except: [names]}`.
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    static constexpr LayerMask Of(int layer) { return {1u << (layer & 31)}; }
    static LayerMask FromContent(const Value& value);

    constexpr bool Contains(int layer) const { return (bits & Of(layer).bits) != 0; }
    bool operator==(const LayerMask&) const = default;
};

}  // namespace engine
