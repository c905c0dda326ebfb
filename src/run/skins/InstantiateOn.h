#pragma once

#include "engine/scene/Objects.h"

namespace sablewing::QXJ {

/// Copies a template exactly onto an attachment point, whose layer it takes so that the same cameras see it.
inline engine::SceneObject& InstantiateOn(engine::SceneObject& root, const engine::SceneObject& source) {
    engine::SceneObject& copy =
        engine::Instantiate(source, {.parent = root, .position = root.Position(), .rotation = root.Rotation()});
    std::vector<engine::SceneObject*> pending{&copy};
    while (!pending.empty()) {
        engine::SceneObject& object = *pending.back();
        pending.pop_back();
        object.SetLayer(root.Layer());
        pending.insert(pending.end(), object.Children().begin(), object.Children().end());
    }
    return copy;
}

}  // namespace sablewing::QXJ
