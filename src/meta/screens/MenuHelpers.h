#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace sablewing::QXJ {

/// Shows the menu's leaderboard button only where the remote switch allows it.
class CanvasMenu final : public engine::Component {
public:
    static void Describe(engine::TypeInfo<CanvasMenu>& type);

private:
    void HandleCreate() override;

    engine::Ref<engine::SceneObject> m_LeaderboardButton;
};

/// Of two variants of a text, shows the English one, whatever the language.
class ReplaceText final : public engine::Component {
public:
    static void Describe(engine::TypeInfo<ReplaceText>& type);

private:
    void Start() override;

    engine::Ref<engine::SceneObject> m_EnglishText;
    engine::Ref<engine::SceneObject> m_ChinaText;
};

/// Gives the first character of a label a size of its own.
class ChangePrefixSize final : public engine::Component {
public:
    static void Describe(engine::TypeInfo<ChangePrefixSize>& type);

    void ChangeSizePrefix();

private:
    void Start() override { ChangeSizePrefix(); }

    engine::Ref<engine::Label> m_Text;
    float m_PrefixRatio = 1;  ///< Of the font size.
};

/// Scrolls the sprite of the image on its object.
class ScrollImageTexture final : public engine::Component {
public:
    static void Describe(engine::TypeInfo<ScrollImageTexture>& type);

private:
    void Start() override;
    void Update() override;

    float m_ScrollXSpeed = 0.5f;  ///< Widths of the sprite a second.
    float m_ScrollYSpeed = 0.5f;
    engine::Ref<engine::Image> m_Image;
};

}  // namespace sablewing::QXJ
