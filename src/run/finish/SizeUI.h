#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Image;
class Label;
class RectTransform;
}  // namespace engine

namespace sablewing::QXJ {

/// A label that tells a height.
class SizeUI : public engine::Component {
public:
    static void Describe(engine::TypeInfo<SizeUI>& type);

    void Initialise(float height) { SetHeight(height); }
    virtual void SetHeight(float height);

    engine::Ref<engine::Label> m_HeightText;
};

class SizeObjectiveUI final : public SizeUI {};

class SizeCharacterUI final : public SizeUI {
public:
    /// With at most one decimal.
    void SetHeight(float height) override;
};

/// A flat bar that stands in for something which has become too thin to see from afar.
class FakeUI : public engine::Component {
public:
    static void Describe(engine::TypeInfo<FakeUI>& type);

    /// Takes its colour, fully transparent.
    virtual void Initialization() = 0;
    /// Sets its length, in canvas units.
    virtual void SetSizeDelta(float newSizeDelta) = 0;
    void ShowFakeSizeUI(bool show, bool instant);
    void SetPosition(const engine::Vec3& position);

    engine::Ref<engine::RectTransform> m_FakeSizeUI;
    engine::Ref<engine::Image> m_FakeSizeImage;
    float m_FakeUIDuration = 1;  ///< Seconds of a fade.

private:
    bool m_ShowFakeUI = true;
};

class CharacterFakeUI final : public FakeUI {
public:
    void Initialization() override;
    void SetSizeDelta(float newSizeDelta) override;
};

class FloorFakeUI final : public FakeUI {
public:
    static void Describe(engine::TypeInfo<FloorFakeUI>& type);

    void Initialization() override;
    void SetSizeDelta(float newSizeDelta) override;

    engine::Color m_FloorColor = engine::WHITE;
};

}  // namespace sablewing::QXJ
