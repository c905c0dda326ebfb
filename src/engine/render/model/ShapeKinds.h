#pragma once

#include <string_view>
#include <vector>

#include "engine/render/model/Surface.h"

namespace engine {
class Value;
}

namespace engine::model {

/// Two factors of a shape's number of segments.
struct Detail {
    float authored = 1;
    float distance = 1;  ///< Below 1 for a model's coarser copies.
};

/// One of the plain shapes that a model's entry can be.
struct ShapeKind {
    std::string_view key;
    std::vector<std::string_view> options;  ///< The further keys that it takes.
    /// `value` is that of `key` in `entry`.
    Surface (*build)(const Value& value, const Value& entry, Detail detail);
};

/// Null when `key` names no shape.
const ShapeKind* FindShapeKind(std::string_view key);

}  // namespace engine::model
