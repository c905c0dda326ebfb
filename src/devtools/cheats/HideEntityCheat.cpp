/*
 * Lets a menu hide and show the chosen parts of an object. When an instance starts, AddHider gives
 * its object one hider component for each part that is flagged, and keeps them in
 * m_CheatHiderDictionary. ToggleUI then records the wanted state in the shared s_UIShown and
 * raises OnToggleUI, which reaches Toggle on the subscribed instances, and each passes the state
 * to its own hiders.
 */
#include "devtools/cheats/HideEntityCheat.h"

#include "core/base/Debug.h"
#include "devtools/cheats/CheatHiders.h"

namespace Tarnwell::Cheats {

void HideEntityCheat::Describe(engine::TypeInfo<HideEntityCheat>& type) {
    type.Field("m_HasMeshRenderer", &HideEntityCheat::m_HasMeshRenderer);
    type.Field("m_HasCanvas", &HideEntityCheat::m_HasCanvas);
    type.Field("m_HasGraphics", &HideEntityCheat::m_HasGraphics);
    type.Field("m_HasShadow", &HideEntityCheat::m_HasShadow);
    type.Field("m_HasSpriteRenderer", &HideEntityCheat::m_HasSpriteRenderer);
    type.Field("m_HasLineRenderer", &HideEntityCheat::m_HasLineRenderer);
    type.Field("m_HideSceneObject", &HideEntityCheat::m_HideSceneObject);
    type.Field("m_HideMeshRenderer", &HideEntityCheat::m_HideMeshRenderer);
    type.Field("m_HideCanvas", &HideEntityCheat::m_HideCanvas);
    type.Field("m_HideGraphics", &HideEntityCheat::m_HideGraphics);
    type.Field("m_HideShadow", &HideEntityCheat::m_HideShadow);
    type.Field("m_HideSpriteRenderer", &HideEntityCheat::m_HideSpriteRenderer);
    type.Field("m_HideLineRenderer", &HideEntityCheat::m_HideLineRenderer);
}

void HideEntityCheat::ToggleUI(bool showUI) {
    // Stored before the event goes out, so a listener that asks UIShown while it handles the event
    // gets the new state.
    s_UIShown->value = showUI;
    OnToggleUI.Raise(showUI);
}

void HideEntityCheat::Start() {
    // Leaves before the subscription, so a component that is about to go neither listens to the
    // event nor adds hiders.
    if (!Debug::isDebugBuild()) return engine::DestroyComponent(this);
    OnToggleUI.Subscribe(this, &HideEntityCheat::Toggle);
    AddHider();
}

void HideEntityCheat::Toggle(bool enable) {
    for (const auto& hider : m_CheatHiderDictionary) hider->Toggle(enable);
}

// Reads the flags once and only appends, so a second call would add a second set of hiders. With
// m_HasCanvas, m_HideCanvas and m_HideShadow set but m_HasShadow not, the object gets a canvas
// hider and no shadow hider.
void HideEntityCheat::AddHider() {
    engine::SceneObject& object = Object();
    auto& hiders = m_CheatHiderDictionary;
    // Needs no has-flag, because there is always an object to hide.
    if (m_HideSceneObject) hiders.push_back(object.AddComponent<CheatHider_SceneObject>());
    if (m_HasMeshRenderer && m_HideMeshRenderer) hiders.push_back(object.AddComponent<CheatHider_MeshRenderer>());
    if (m_HasCanvas && m_HideCanvas) hiders.push_back(object.AddComponent<CheatHider_Canvas>());
    if (m_HasGraphics && m_HideGraphics) hiders.push_back(object.AddComponent<CheatHider_Graphics>());
    if (m_HasShadow && m_HideShadow) hiders.push_back(object.AddComponent<CheatHider_Shadow>());
    if (m_HasSpriteRenderer && m_HideSpriteRenderer) hiders.push_back(object.AddComponent<CheatHider_SpriteRenderer>());
    if (m_HasLineRenderer && m_HideLineRenderer) hiders.push_back(object.AddComponent<CheatHider_LineRenderer>());
}

// Overwrites the six has-flags and leaves the hide-flags alone. AddHider reads the flags at the
// start, so a later call does not change the hiders that are already there.
void HideEntityCheat::CheckComponent() {
    m_HasMeshRenderer = static_cast<bool>(GetComponent<engine::MeshRenderer>());
    m_HasCanvas = static_cast<bool>(GetComponent<engine::Canvas>());
    m_HasGraphics = static_cast<bool>(GetComponent<engine::Graphic>());
    m_HasShadow = static_cast<bool>(GetComponent<engine::Shadow>());
    m_HasSpriteRenderer = static_cast<bool>(GetComponent<engine::SpriteRenderer>());
    m_HasLineRenderer = static_cast<bool>(GetComponent<engine::LineRenderer>());
}

}  // namespace Tarnwell::Cheats
