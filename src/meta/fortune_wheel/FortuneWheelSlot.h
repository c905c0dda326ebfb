#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Image;
class Label;
class Sprite;
}  // namespace engine

namespace Tarnwell::FortuneWheel {

/// A prize.
class BaseWheelSlotAsset : public engine::Asset {
public:
    static void Describe(engine::TypeInfo<BaseWheelSlotAsset>& type);

    virtual std::string DisplayText() const { return m_DisplayText; }
    virtual void SetDisplayText(std::string text) { m_DisplayText = std::move(text); }
    virtual void ClaimReward() = 0;

    std::shared_ptr<engine::Sprite> Image;

private:
    std::string m_DisplayText;
};

///     {type: CurrencyBaseWheelSlot, Image: sprites/ui/coin, Quantity: 50}
class CurrencyBaseWheelSlot final : public BaseWheelSlotAsset {
public:
    static void Describe(engine::TypeInfo<CurrencyBaseWheelSlot>& type);

    std::string DisplayText() const override { return std::to_string(Quantity); }
    void SetDisplayText(std::string) override {}
    void ClaimReward() override;

    int Quantity = 0;  ///< Coins.
};

/// One sector. Its background fills clockwise from the top; its icon and label are authored straight above the centre.
class FortuneWheelSlot final : public engine::Component {
public:
    static void Describe(engine::TypeInfo<FortuneWheelSlot>& type);

    void Initialize(const BaseWheelSlotAsset& asset, float fillAmount, const engine::Color& color);
    void Highlight();
    void Dim();
    void SetHighlight(bool highlight) { highlight ? Highlight() : Dim(); }

private:
    engine::Ref<engine::Image> m_BackgroundImage;
    engine::Ref<engine::Image> m_Icon;
    engine::Ref<engine::Label> m_Quantity;

    engine::Color m_Color;
};

}  // namespace Tarnwell::FortuneWheel
