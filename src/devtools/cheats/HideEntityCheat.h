#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Tarnwell::Cheats {

class ICheatHider;

/// Marks an element that the cheat menu can hide, as for a clean recording. Outside a development build it removes
/// itself.
///
///     HideEntityCheat: {m_HasCanvas: true, m_HideCanvas: true}
class HideEntityCheat final : public engine::Component {
public:
    static inline engine::Event<bool> OnToggleUI;

    static void Describe(engine::TypeInfo<HideEntityCheat>& type);

    /// Shows or hides all marked elements, those that come later too.
    static void ToggleUI(bool showUI);
    static bool UIShown() { return s_UIShown->value; }

    void Toggle(bool enable);
    /// For authoring: sets the has-flags by what the object carries.
    void CheckComponent();

private:
    struct Shown {
        bool value = true;
    };

    void Start() override;
    void AddHider();

    static inline engine::Static<Shown> s_UIShown;

    std::vector<engine::Ref<ICheatHider>> m_CheatHiderDictionary;

    // A component is hidden only when both its flags are set.
    bool m_HasMeshRenderer = false;
    bool m_HasCanvas = false;
    bool m_HasGraphics = false;
    bool m_HasShadow = false;
    bool m_HasSpriteRenderer = false;
    bool m_HasLineRenderer = false;

    bool m_HideSceneObject = false;
    bool m_HideMeshRenderer = false;
    bool m_HideCanvas = false;
    bool m_HideGraphics = false;
    bool m_HideShadow = false;
    bool m_HideSpriteRenderer = false;
    bool m_HideLineRenderer = false;
};

}  // namespace Tarnwell::Cheats
