#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "run/flow/SkinType.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace sablewing::QXJ {

class SkinAsset;

/// One cell of the shop. The same cells serve every tab.
class SkinSelector final : public engine::Component {
public:
    static inline engine::Event<SkinSelector&> OnButtonSelected;

    static void Describe(engine::TypeInfo<SkinSelector>& type);

    void Initialization(SkinType skinType, int skinIndex, std::shared_ptr<SkinAsset> skin, bool unlock, bool selected);

    /// Puts the skin on if it is unlocked, and otherwise shows its silhouette.
    void RealSelected();
    /// Shows the silhouette.
    void FakeSelected();
    void ButtonPress_Lock() {}
    /// Only marks the cell; the save record is the tab's to change.
    void RandomUnlockPicked() { m_IsUnlocked = true; }

    bool IsUnlocked() const { return m_IsUnlocked; }
    bool IsComingSoon() const { return m_IsComingSoon; }
    bool IsSelected() const { return m_IsSelected; }
    int SkinIndex() const { return m_SkinIndex; }

private:
    void HandleEnable() override;
    void HandleDisable() override;
    void SkinSelector_OnButtonSelected(SkinSelector& cell);

    void ComingSoon(bool isComingSoon);
    void Selected();
    void ActiveVisual();
    void ButtonPress_UnLock();

    engine::Ref<engine::Button> m_Button;
    engine::Ref<engine::SceneObject> m_LockedObject;
    engine::Ref<engine::SceneObject> m_UnlockedObject;
    engine::Ref<engine::SceneObject> m_SelectedObject;
    engine::Ref<engine::SceneObject> m_ComingSoonObject;
    engine::Ref<engine::SceneObject> m_LockText;
    engine::Ref<engine::Image> m_VisualSkin;

    SkinType m_SkinType = SkinType::Character;
    int m_SkinIndex = 0;
    std::shared_ptr<SkinAsset> skinAsset;
    bool m_IsUnlocked = false;
    bool m_IsComingSoon = false;
    bool m_IsSelected = false;
};

}  // namespace sablewing::QXJ
