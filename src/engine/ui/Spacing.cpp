/*
 * Reads paddings, anchors and alignments from content. An alignment is read as anchors first, so
 * both take the same points and names, and is then refused if it stretches.
 */
#include "engine/ui/Spacing.h"

#include "engine/content/Codec.h"

namespace engine {

Padding Padding::FromContent(const Value& value) {
    if (value.IsList() && value.Items().size() == 4) {
        // The order is left, bottom, right, top: [10, 20, 30, 40] gives a min of (10, 20) and a
        // max of (30, 40). Anything else is read as a pair that serves for both corners.
        const auto sides = value.As<Vec4>();
        return {{sides.x, sides.y}, {sides.z, sides.w}};
    }
    const auto both = value.As<Vec2>();
    return {both, both};
}

Anchors Anchors::FromContent(const Value& value) {
    if (value.IsList()) {
        const auto point = value.As<Vec2>();
        // Both corners are the same point, so anchors given as a list do not stretch.
        return {point, point};
    }

    // Each is min x, min y, max x, max y, with y upwards: top-stretch runs from (0, 1) to (1, 1).
    static const std::pair<std::string_view, Vec4> PRESETS[] = {
        {"top-left", {0, 1, 0, 1}},
        {"top", {0.5f, 1, 0.5f, 1}},
        {"top-right", {1, 1, 1, 1}},
        {"left", {0, 0.5f, 0, 0.5f}},
        {"center", {0.5f, 0.5f, 0.5f, 0.5f}},
        {"right", {1, 0.5f, 1, 0.5f}},
        {"bottom-left", {0, 0, 0, 0}},
        {"bottom", {0.5f, 0, 0.5f, 0}},
        {"bottom-right", {1, 0, 1, 0}},
        {"top-stretch", {0, 1, 1, 1}},
        {"middle-stretch", {0, 0.5f, 1, 0.5f}},
        {"bottom-stretch", {0, 0, 1, 0}},
        {"left-stretch", {0, 0, 0, 1}},
        {"center-stretch", {0.5f, 0, 0.5f, 1}},
        {"right-stretch", {1, 0, 1, 1}},
        {"stretch", {0, 0, 1, 1}},
    };
    for (const auto& [name, corners] : PRESETS) {
        if (value.Text() == name) return {{corners.x, corners.y}, {corners.z, corners.w}};
    }
    // `Fail` does not return, so no value follows it.
    value.Fail("expected a point, or a name such as center, top-left, top-stretch or stretch");
}

Alignment Alignment::FromContent(const Value& value) {
    const Anchors anchors = Anchors::FromContent(value);
    // One differing axis is enough: top-stretch is refused for its x, though its y is 1 at both
    // ends.
    if (anchors.min != anchors.max) value.Fail("an alignment cannot stretch");
    return {anchors.min};
}

}  // namespace engine
