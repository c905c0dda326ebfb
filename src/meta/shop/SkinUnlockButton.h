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

private:
    void ActiveClaimAdsButton(bool isAvailable);

    engine::Color m_defaultColor = engine::WHITE;
    engine::Color m_NoCoinsColor{1, 0, 0, 1};  ///< Of a price that the player cannot pay.
    engine::Ref<engine::SceneObject> m_VisualOn;
    engine::Ref<engine::SceneObject> m_VisualOff;
    engine::Ref<engine::Label> m_PriceText;
};

}  // namespace sablewing::QXJ
