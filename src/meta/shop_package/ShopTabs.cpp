/*
 * Gives a shop tab its cells, its preview and its on and off looks. Initialize numbers the cells
 * and fetches the preview, and must run before the tab is shown or a cell clicked. A click on the
 * tab goes up to the shop, which calls ShowVisuals on all tabs.
 */
#include "meta/shop_package/ShopTabs.h"

#include "engine/ui/controls/Button.h"
#include "meta/shop_package/CanvasShop.h"
#include "meta/shop_package/SkinButton.h"
#include "meta/shop_package/SkinPreviews.h"
#include "presentation/widgets/CanvasBannerMessage.h"

namespace Tarnwell::Shop {

void BaseShopTab::Describe(engine::TypeInfo<BaseShopTab>& type) {
    type.Field("m_UnlockMethod", &BaseShopTab::m_UnlockMethod);
    type.Field("m_VisualOn", &BaseShopTab::m_VisualOn);
    type.Field("m_VisualOff", &BaseShopTab::m_VisualOff);
    type.Field("m_Content", &BaseShopTab::m_Content);
    type.Field("m_TabButton", &BaseShopTab::m_TabButton);
}

void BaseShopTab::Initialize(CanvasShop& shop) {
    m_CanvasShop = shop;
    GetAllSkinButtons();
    // The method's numeric value is the first skin id. A value of 100 would give three cells the
    // ids 100, 101 and 102, so reordering the cells changes which skin each one shows.
    int skinId = static_cast<int>(m_UnlockMethod);
    for (const auto& cell : m_SkinButtons) cell->Initialize(*this, skinId++);
    m_TabButton->onClick.Subscribe(this, &BaseShopTab::TabButton_OnClick);
    m_SkinPreview = SkinPreviewManager::Instance()->GetPreview(m_UnlockMethod);
}

void BaseShopTab::GetAllSkinButtons() {
    m_SkinButtons = m_Content->GetComponentsInChildren<SkinButton>();
}

void BaseShopTab::TabButton_OnClick() {
    m_CanvasShop->ChangeTab(*this);
}

void BaseShopTab::ShowVisuals(bool show) {
    m_VisualOn->SetActive(show);
    m_VisualOff->SetActive(!show);
    m_Content->SetActive(show);
    // A hidden tab stops here, leaving the preview to the one being shown; its cells are refreshed
    // when it is next opened.
    if (!show) return;
    m_SkinPreview->Show();
    for (const auto& cell : m_SkinButtons) cell->UpdateVisual();
}

void BaseShopTab::SkinButtonClicked(SkinButton& cell) {
    // Every cell is told which one was chosen, so each can update its own mark.
    for (const auto& each : m_SkinButtons) each->SelectedButton(cell);
    m_SkinPreview->UpdateVisual(cell.GetSkin());
}

void ComingSoonTab::TabButton_OnClick() {
    // The tab still opens like the others, and the message follows.
    BaseShopTab::TabButton_OnClick();
    Widgets::CanvasBannerMessage::Instance()->ShowMessage(COMING_SOON_MESSAGE);
}

}  // namespace Tarnwell::Shop
