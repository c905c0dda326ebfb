/*
 * Switches the buy button between its two looks and paints the price; the active flag of the "on"
 * look doubles as the record of whether anything is for sale.
 */
#include "meta/shop/SkinUnlockButton.h"

#include "engine/ui/Label.h"
#include "meta/currency/Currency.h"
#include "run/flow/Coins.h"

namespace sablewing::QXJ {

void SkinUnlockButton::Describe(engine::TypeInfo<SkinUnlockButton>& type) {
    type.Field("m_defaultColor", &SkinUnlockButton::m_defaultColor);
    type.Field("m_NoCoinsColor", &SkinUnlockButton::m_NoCoinsColor);
    type.Field("m_VisualOn", &SkinUnlockButton::m_VisualOn);
    type.Field("m_VisualOff", &SkinUnlockButton::m_VisualOff);
    type.Field("m_PriceText", &SkinUnlockButton::m_PriceText);
}

void SkinUnlockButton::ActiveClaimAdsButton(bool isAvailable) {
    m_VisualOn->SetActive(isAvailable);
    m_VisualOff->SetActive(!isAvailable);
}

bool SkinUnlockButton::IsForSale() const {
    return m_VisualOn->ActiveSelf();
}

// The colour is settled against the coins held at this call, so a later change of balance needs
// another call.
void SkinUnlockButton::ChangePriceAspect(int newPrice) {
    m_Price = newPrice;
    m_PriceText->SetColor(Coins::Enough(newPrice) ? m_defaultColor : m_NoCoinsColor);
    m_PriceText->SetText(CoinsText(newPrice));
}

}  // namespace sablewing::QXJ
