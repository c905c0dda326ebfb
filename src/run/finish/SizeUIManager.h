#pragma once

#include <vector>

#include "core/base/Singletons.h"

namespace engine {
class Canvas;
}

namespace sablewing::QXJ {

class CharacterFakeUI;
class FloorFakeUI;
class Objective;
class SizeCharacterUI;
class SizeObjectiveUI;

/// The overlay of the walk past the monuments: their heights, the runner's, the cry for help and the two bars.
class SizeUIManager final : public Tarnwell::Core::Singletons::SceneSingleton<SizeUIManager> {
public:
    static void Describe(engine::TypeInfo<SizeUIManager>& type);

    /// The label follows `anchor` until the next fresh main menu.
    SizeObjectiveUI& AddObjectiveUI(const Objective& objective, engine::SceneObject& anchor);
    /// Only the first call of a level counts.
    void SetBubbleCharacterInDanger(engine::SceneObject& anchor);
    /// Takes the bubble away, if it is this anchor that it follows.
    void HideBubble(const engine::SceneObject& anchor);
    void Active(bool active);

    engine::Ref<engine::Canvas> m_MainCanvas;  ///< Gives the scale from canvas units to pixels.
    engine::Ref<engine::Canvas> m_Canvas;      ///< The overlay's own.
    engine::Ref<SizeObjectiveUI> m_SizeObjectiveUITemplate;
    engine::Ref<SizeCharacterUI> m_SizeCharacterUI;
    engine::Ref<CharacterFakeUI> m_CharacterFakeUI;
    float m_ShowCharacterFakeUICameraHeight = 180;  ///< The height that the camera must frame for the bar to fade in.
    engine::Ref<FloorFakeUI> m_FloorFakeUI;
    float m_ShowFloorFakeUICameraHeight = 180;
    engine::Ref<engine::SceneObject> m_BubbleCharacterInDanger;

private:
    struct AnchoredLabel {
        engine::Ref<SizeObjectiveUI> label;
        engine::Ref<engine::SceneObject> anchor;
    };

    void HandleCreate() override;
    void LateUpdate() override;
    void StateManager_UpdateStateChange();
    void CharacterModel_OnFinishLineRingsAdded(float height);
    void CameraManager_OnChangeCameraHeight(float height);
    void FollowCharacter(const engine::Vec3& feet);

    std::vector<AnchoredLabel> m_ObjectiveUITransormDictionary;
    bool m_NeedUpdate = false;
    engine::Ref<engine::SceneObject> m_CharacterInDanger;
    bool m_CharacterInDangerInitialized = false;
};

}  // namespace sablewing::QXJ
