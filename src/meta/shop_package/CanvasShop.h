#pragma once

#include "meta/shop_package/ShopTabs.h"
#include "meta/templates/BaseCanvas.h"

namespace engine {
class RawImage;
}
namespace Tarnwell::DOTweeners {
class DOTweener;
}

namespace Tarnwell::Shop {

class BaseShopCurrencyTab;

/// The shop's screen. It opens on the first of the tabs under it.
class CanvasShop : public Templates::Core::BaseCanvas {
public:
    static void Describe(engine::TypeInfo<CanvasShop>& type);

    const std::vector<engine::Ref<BaseShopTab>>& BaseTabs() const { return m_BaseTabs; }
    void ChangeTab(const BaseShopTab& tab);

    virtual void Close();
    /// Shakes the preview; for a host to bind to a skin event.
    virtual void BumpFeedbackVisualization(int skinId);

protected:
    void HandleCreate() override;
    engine::Routine _Show() override;
    engine::Routine _Hide() override;

private:
    void Start() override { Initialization(); }
    void Initialization();

    engine::Ref<engine::RawImage> m_RawImage;  ///< Shows the preview camera's picture.
    engine::Ref<engine::Button> m_CloseButton;

    std::vector<engine::Ref<BaseShopTab>> m_BaseTabs;
    std::vector<engine::Ref<DOTweeners::DOTweener>> m_Tweeners;
};

/// Tells, from outside the shop, that a skin can be afforded.
class ShopNotifyDot final : public engine::Component {
public:
    static void Describe(engine::TypeInfo<ShopNotifyDot>& type);

    bool CheckCanUnlockSkin() const;
    bool CanShow() const { return CheckCanUnlockSkin(); }

private:
    void Start() override;
    void FindCurrencyTabsToCheck();
    void CheckEnable() { m_NotifyDotObject->SetActive(CheckCanUnlockSkin()); }

    engine::Ref<engine::SceneObject> m_NotifyDotObject;
    std::vector<SkinUnlockMethod> m_SkinUnlockMethodsToCheck;  ///< Their tabs must be currency tabs.

    std::vector<engine::Ref<BaseShopCurrencyTab>> m_BaseCurrencyTabsToCheck;
};

}  // namespace Tarnwell::Shop
