#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "engine/math/Curve.h"
#include "engine/scene/Component.h"

namespace engine {
class Label;
}

namespace Tarnwell::Pooling {
class ObjectPool;
}

namespace Tarnwell::Widgets {

/// How a text floats. The curves run over the duration, from 0 to 1.
struct FloatMotion {
    float duration = 1;
    engine::Vec2 translation;
    engine::Vec2 positionRandomness;
    engine::Curve alphaCurve;
    engine::Curve scaleCurve;
    engine::Curve xCurve;
    engine::Curve yCurve;
};

/// A label that floats away and fades. Its distances are pixels, or canvas units when its object has a `Canvas`.
class FloatingText final : public engine::Component {
public:
    using EndCallback = std::function<void(FloatingText&)>;

    /// From the position of `parent`, or from `behind` on the way, when that is further back. The object is inactive
    /// again by the time of `onEnd`.
    void Float(const engine::SceneObject& parent, std::string text, FloatMotion motion, EndCallback onEnd,
               std::optional<float> behind = {});
    /// On the way that `leader` floats, in step with it, so that the two lie exactly on each other.
    void FloatWith(FloatingText& leader, std::string text, EndCallback onEnd);

    /// Seconds since it began to float.
    float Clock() const { return m_Clock; }

    /// Both last until the text is disabled.
    void SetColor(const engine::Color& color);
    void SetOutlineColor(const engine::Color& color);
    engine::Label& GetGraphic();

private:
    void HandleDisable() override;
    engine::Routine Co_Float(engine::Vec2 start, FloatMotion motion, EndCallback onEnd);
    void LateUpdate() override;

    engine::Ref<engine::Label> m_TMPText;
    engine::Color m_DefaultColor;
    engine::Color m_DefaultOutlineColor;
    float m_ScaleFactorCanvas = 1;
    float m_Clock = 0;
    engine::Ref<FloatingText> m_Leader;  ///< While it floats in step with another.
    EndCallback m_OnEnd;
};

/// Floats pooled texts from its own position. It forgets them all when disabled, and drops requests while inactive.
///
///     FloatingTextSpawner: {m_TextTemplate: templates/widgets/floating_text, m_AllowStack: true}
class FloatingTextSpawner final : public engine::Component {
public:
    static void Describe(engine::TypeInfo<FloatingTextSpawner>& type);

    void Spawn(std::string text) { Spawn(std::move(text), std::nullopt, std::nullopt); }
    void Spawn(std::string text, std::optional<engine::Color> color, std::optional<engine::Color> outlineColor = {});
    /// Takes back the floating texts and drops the waiting ones.
    void Clear();
    /// Takes back a text that has ended, and starts the next that waits.
    void FreeText(FloatingText& text);

    engine::Ref<engine::SceneObject> m_TextTemplate;  ///< Carries a `FloatingText`.
    int m_PoolCount = 5;
    bool m_AllowStack = false;  ///< Off, texts wait for their turn.
    float m_Duration = 1;       ///< Seconds.
    float m_XTranslation = 0;
    float m_YTranslation = 100;
    engine::Vec2 m_PositionRandomness;     ///< The size of the box in which a text starts.
    engine::Vec2 m_TranslationRandomness;  ///< The size of the box by which its way varies.
    engine::Curve m_AlphaCurve = engine::Curve::Linear(0, 1, 1, 0);
    engine::Curve m_ScaleCurve = engine::Curve::Constant(1);
    engine::Curve m_XCurve = engine::Curve::Linear();
    engine::Curve m_YCurve = engine::Curve::Linear();
    /// Seconds. A like text asked for so soon after the last one floats in step with it: the two read as one, where
    /// the one a moment behind would overlap the other's edge and garble both. A later one starts clear behind it.
    float m_JoinWithin = 0;

private:
    struct FloatingTextData {
        std::string Text;
        std::optional<engine::Color> Color;
        std::optional<engine::Color> OutlineColor;
    };

    void HandleCreate() override;
    void HandleDisable() override { Clear(); }

    engine::Ref<Pooling::ObjectPool> m_Pool;
    std::deque<FloatingTextData> m_TextWaitingRoom;
    engine::Ref<FloatingText> m_Youngest;
};

}  // namespace Tarnwell::Widgets
