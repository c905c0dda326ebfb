#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "run/flow/GameplayColors.h"

namespace sablewing::QXJ {

/// A brick that shows the colours which the level's creator chose. Each kind answers one of the two calls.
class ILevelBrickColored {
public:
    using OptionalColor = std::optional<GameplayColors>;

    virtual ~ILevelBrickColored() = default;

    virtual void SetColor(GameplayColors /*color*/) {}
    virtual void SetColors(OptionalColor /*color1*/, OptionalColor /*color2*/) {}
};

/// A brick with one object for each colour.
class ColorLevelBrick : public engine::Component {
public:
    static void Describe(engine::TypeInfo<ColorLevelBrick>& type);

    /// The colours that the runner can have behind this gate.
    GameplayColors FirstGameplayColor() const { return m_FirstGameplayColor; }
    GameplayColors SecondGameplayColor() const { return m_SecondGameplayColor; }
    engine::Ref<engine::SceneObject> GetColorObject(GameplayColors color) const;

    engine::Ref<engine::SceneObject> m_OrangeColor;  ///< For red.
    engine::Ref<engine::SceneObject> m_GreenColor;
    engine::Ref<engine::SceneObject> m_BlueColor;  ///< For yellow.
    GameplayColors m_FirstGameplayColor = GameplayColors::Red;
    GameplayColors m_SecondGameplayColor = GameplayColors::Red;
};

/// A gate of one colour, across the whole track.
class BasicColorLevelBrick final : public ColorLevelBrick, public ILevelBrickColored {
public:
    void SetColor(GameplayColors color) override;
};

/// Two gates side by side.
class AdvancedColorLevelBrick final : public ColorLevelBrick, public ILevelBrickColored {
public:
    static void Describe(engine::TypeInfo<AdvancedColorLevelBrick>& type);

    /// The order of the two does not matter; equal colours show nothing.
    void SetColors(OptionalColor color1, OptionalColor color2) override;

    engine::Ref<engine::SceneObject> m_RedBlueColor;    ///< Red and yellow.
    engine::Ref<engine::SceneObject> m_BlueGreenColor;  ///< Green and yellow.
    engine::Ref<engine::SceneObject> m_GreenRedColor;
};

}  // namespace sablewing::QXJ
