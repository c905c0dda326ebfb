#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "run/flow/SkinType.h"

namespace sablewing::QXJ {

class SkinAsset;

/// The save record's own list for a kind of skin.
std::vector<bool>& UnlockedSkins(SkinType type);
/// The save record's own id for a kind of skin.
int& EquippedSkin(SkinType type);

/// One of the shop's tabs, with the skins that it shows.
class Tab final : public engine::Component {
public:
    using SkinAssets = std::vector<std::shared_ptr<SkinAsset>>;

    static void Describe(engine::TypeInfo<Tab>& type);

    void Initialization();
    void ActiveVisual(bool active);
    void InitializeData();
    void ButtonSelected();
    /// Unlocks that skin in the save record.
    void UpdateSkinData(int index);

    QXJ::SkinType SkinType() const { return m_SkinType; }
    const std::vector<bool>& _SkinsData() const { return UnlockedSkins(m_SkinType); }
    const SkinAssets& _SkinAssets() const { return m_SkinAssets; }

    engine::Event<Tab&> OnButtonSelected;

private:
    /// Brings both lists to one length: the saved one with locked entries, the catalogue with placeholders.
    void SetUpData(std::vector<bool>& skinsUnlocked, SkinAssets currentSkins);

    QXJ::SkinType m_SkinType = QXJ::SkinType::Character;
    std::shared_ptr<SkinAsset> m_ComingSoonSkin;
    engine::Ref<engine::SceneObject> m_VisualOff;
    engine::Ref<engine::SceneObject> m_VisualOn;
    engine::Ref<engine::SceneObject> m_Group;  ///< Shown while the tab is selected. May be empty, and may be shared.
    SkinAssets m_SkinAssets;
};

}  // namespace sablewing::QXJ
