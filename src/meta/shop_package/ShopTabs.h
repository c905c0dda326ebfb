#pragma once

#include "meta/templates/Skins.h"

namespace engine {
class Button;
}

/// A ready-made skin shop for hosts on the newer template layer.
namespace Tarnwell::Shop {

using Templates::Core::BaseSkin;
using Templates::Core::SkinManager;
using Templates::Core::SkinUnlockMethod;

class BaseSkinPreview;
class CanvasShop;
class SkinButton;

/// The skins of one unlock method: cell i shows the skin numbered i. The content must be active at the start.
class BaseShopTab : public engine::Component {
public:
    using Cells = std::vector<engine::Ref<SkinButton>>;

    static void Describe(engine::TypeInfo<BaseShopTab>& type);

    virtual void Initialize(CanvasShop& shop);
    virtual void ShowVisuals(bool show);
    /// Selects the cell, and shows its skin in the preview.
    virtual void SkinButtonClicked(SkinButton& cell);

    SkinUnlockMethod UnlockMethod() const { return m_UnlockMethod; }

protected:
    BaseShopTab() = default;

    virtual void GetAllSkinButtons();
    virtual void TabButton_OnClick();

    Cells m_SkinButtons;

private:
    SkinUnlockMethod m_UnlockMethod = SkinUnlockMethod::ByDefault;
    engine::Ref<engine::SceneObject> m_VisualOn;
    engine::Ref<engine::SceneObject> m_VisualOff;
    engine::Ref<engine::SceneObject> m_Content;
    engine::Ref<engine::Button> m_TabButton;

    engine::Ref<CanvasShop> m_CanvasShop;
    engine::Ref<BaseSkinPreview> m_SkinPreview;
};

/// For skins that are unlocked elsewhere.
class ChestRoomShopTab final : public BaseShopTab {};

class ComingSoonTab final : public BaseShopTab {
public:
    static constexpr const char* COMING_SOON_MESSAGE = "Coming Soon!";

private:
    void TabButton_OnClick() override;
};

}  // namespace Tarnwell::Shop
