#pragma once

#include <string_view>
#include <vector>

#include "engine/render/model/Surface.h"

namespace engine {
class Value;
}

namespace engine::model {

/// One of the plain shapes that a model's entry can be.
struct ShapeKind {
    std::string_view key;
    std::vector<std::string_view> options;  ///< The further keys that it takes.
    /// `value` is that of `key` in `entry`; `detail` multiplies the number of segments.
    Surface (*build)(const Value& value, const Value& entry, float detail);
};

/// Null when `key` names no shape.
const ShapeKind* FindShapeKind(std::string_view key);

}  // namespace engine::model
