#pragma once

#include <string>
#include <vector>

#include "core/base/Singletons.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace Tarnwell::DOTweeners {
class DOTweener;
}

namespace sablewing::QXJ {

/// One slot of the progression bar.
class LevelIndicator final : public engine::Component {
public:
    static void Describe(engine::TypeInfo<LevelIndicator>& type);

    void SetPassed() { SetLook(m_PassedForegroundColor, m_PassedBackgroundColor, false); }
    void SetCurrent() { SetLook(m_CurrentForegroundColor, m_CurrentBackgroundColor, true); }
    void SetDisable() { SetLook(m_DisableForegroundColor, m_DisableBackgroundColor, false); }
    void SetText(std::string number);
    /// The bonus look pulses only on the current slot.
    void ActivateBonus();

private:
    void SetLook(const engine::Color& foreground, const engine::Color& background, bool isCurrent);

    engine::Ref<engine::Label> text;
    engine::Ref<engine::SceneObject> m_DefaultLevelObject;
    engine::Ref<engine::SceneObject> m_BonusLevelObject;
    engine::Ref<engine::Image> m_ForegroundImage;
    engine::Ref<engine::Image> m_BackgroundImage;
    engine::Color m_DisableForegroundColor = engine::WHITE;
    engine::Color m_DisableBackgroundColor = engine::WHITE;
    engine::Color m_PassedForegroundColor = engine::WHITE;
    engine::Color m_PassedBackgroundColor = engine::WHITE;
    engine::Color m_CurrentForegroundColor = engine::WHITE;
    engine::Color m_CurrentBackgroundColor = engine::WHITE;
    engine::Vec3 m_CurrentScale{1.2f, 1.2f, 0};
    engine::Vec3 m_OtherScale = engine::ONE;
    engine::Ref<Tarnwell::DOTweeners::DOTweener> m_BumpAnimation;
    bool m_IsCurrent = false;
};

/// The menu's row of levels, from the last bonus level up to the next.
class LevelProgressionManager final : public Tarnwell::Core::Singletons::SceneSingleton<LevelProgressionManager> {
public:
    static void Describe(engine::TypeInfo<LevelProgressionManager>& type);

    /// Makes the slots anew, for a level counted from 0.
    void Initialize(int level);

private:
    void Clean();
    void CreateChildren(int level);
    void UpdateFilledImage();

    int levelNumberBetweenBonuses = 5;
    int currentIndex = 0;                        ///< The slot of the level about to be played.
    engine::Color defaultColor = engine::BLACK;  ///< Of the fill.
    engine::Ref<engine::SceneObject> parentImage;
    engine::Ref<LevelIndicator> templateLevelIndicator;
    std::vector<engine::Ref<LevelIndicator>> levelIndicators;
    engine::Ref<engine::Image> filledImage;
};

}  // namespace sablewing::QXJ
