#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Label;
}

namespace sablewing::QXJ {

/// The looks of the shop's button that buys a random skin.
class SkinUnlockButton final : public engine::Component {
public:
    static void Describe(engine::TypeInfo<SkinUnlockButton>& type);

    /// Available means that a locked skin remains.
    void ChangeButtonAspect(bool isAvailable) { ActiveClaimAdsButton(isAvailable); }
    void ChangePriceAspect(int newPrice);

    /// Whether a locked skin remains, and what the next one costs.
    bool IsForSale() const;
    int Price() const { return m_Price; }

private:
    void ActiveClaimAdsButton(bool isAvailable);

    engine::Color m_defaultColor = engine::WHITE;
    engine::Color m_NoCoinsColor{1, 0, 0, 1};  ///< Of a price that the player cannot pay.
    engine::Ref<engine::SceneObject> m_VisualOn;
    engine::Ref<engine::SceneObject> m_VisualOff;
    engine::Ref<engine::Label> m_PriceText;

    int m_Price = 0;  ///< As shown.
};

}  // namespace sablewing::QXJ
