#pragma once

namespace engine {

class Canvas;
class CanvasGroup;
class Graphic;
class LayoutGroup;
class Mask;
class RectTransform;
class SceneObject;
class Selectable;
class Shadow;

/// The enabled UI components of one object, found without a cast, for the passes that walk a canvas in every frame.
struct UiNode {
    explicit UiNode(const SceneObject& object);

    RectTransform* rect = nullptr;
    Canvas* canvas = nullptr;  ///< Enabled or not.
    CanvasGroup* group = nullptr;
    Mask* mask = nullptr;
    Graphic* graphic = nullptr;
    Shadow* shadow = nullptr;
    LayoutGroup* layout = nullptr;
    Selectable* control = nullptr;
    bool handlesPointer = false;
    bool ignoresLayout = false;
};

}  // namespace engine
