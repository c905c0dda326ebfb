/*
 * Fills a row of level slots for the stretch that ends in a bonus level. The level's remainder
 * picks the current slot, and from that index follow each slot's look and number and the length of
 * the fill. Initialize therefore sets the index before anything else, and clears the old slots
 * before it makes new ones.
 */
#include "meta/progression/LevelProgressionManager.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "presentation/tweening/DOTweener.h"

namespace sablewing::QXJ {

void LevelIndicator::Describe(engine::TypeInfo<LevelIndicator>& type) {
    type.Field("text", &LevelIndicator::text);
    type.Field("m_DefaultLevelObject", &LevelIndicator::m_DefaultLevelObject);
    type.Field("m_BonusLevelObject", &LevelIndicator::m_BonusLevelObject);
    type.Field("m_ForegroundImage", &LevelIndicator::m_ForegroundImage);
    type.Field("m_BackgroundImage", &LevelIndicator::m_BackgroundImage);
    type.Field("m_DisableForegroundColor", &LevelIndicator::m_DisableForegroundColor);
    type.Field("m_DisableBackgroundColor", &LevelIndicator::m_DisableBackgroundColor);
    type.Field("m_PassedForegroundColor", &LevelIndicator::m_PassedForegroundColor);
    type.Field("m_PassedBackgroundColor", &LevelIndicator::m_PassedBackgroundColor);
    type.Field("m_CurrentForegroundColor", &LevelIndicator::m_CurrentForegroundColor);
    type.Field("m_CurrentBackgroundColor", &LevelIndicator::m_CurrentBackgroundColor);
    type.Field("m_CurrentScale", &LevelIndicator::m_CurrentScale);
    type.Field("m_OtherScale", &LevelIndicator::m_OtherScale);
    type.Field("m_BumpAnimation", &LevelIndicator::m_BumpAnimation);
}

void LevelIndicator::SetLook(const engine::Color& foreground, const engine::Color& background, bool isCurrent) {
    m_IsCurrent = isCurrent;
    Object().SetLocalScale(isCurrent ? m_CurrentScale : m_OtherScale);
    m_ForegroundImage->SetColor(foreground);
    m_BackgroundImage->SetColor(background);
}

void LevelIndicator::SetText(std::string number) {
    text->SetText(std::move(number));
}

void LevelIndicator::ActivateBonus() {
    m_BonusLevelObject->SetActive(true);
    m_DefaultLevelObject->SetActive(false);
    // Relies on the flag that SetLook stored, so the look has to be set before this is called.
    if (!m_IsCurrent) m_BumpAnimation->Stop();
}

void LevelProgressionManager::Describe(engine::TypeInfo<LevelProgressionManager>& type) {
    type.Field("levelNumberBetweenBonuses", &LevelProgressionManager::levelNumberBetweenBonuses);
    type.Field("defaultColor", &LevelProgressionManager::defaultColor);
    type.Field("parentImage", &LevelProgressionManager::parentImage);
    type.Field("templateLevelIndicator", &LevelProgressionManager::templateLevelIndicator);
    type.Field("filledImage", &LevelProgressionManager::filledImage);
}

void LevelProgressionManager::Initialize(int level) {
    // With 5 slots, level 7 gives index 2: slots 0 and 1 are passed, slot 2 is current, and the
    // rest are disabled. The slot count must be at least 2, as it divides here and one less than
    // it divides the fill.
    currentIndex = level % levelNumberBetweenBonuses;
    Clean();
    CreateChildren(level);
    UpdateFilledImage();
}

void LevelProgressionManager::Clean() {
    // Whatever sits under parentImage goes, whether it was made here or not, so anything meant to
    // last must live elsewhere.
    for (engine::SceneObject* slot : parentImage->Children()) engine::Destroy(slot);
    levelIndicators.clear();
}

void LevelProgressionManager::CreateChildren(int level) {
    for (int i = 0; i < levelNumberBetweenBonuses; ++i) {
        LevelIndicator& slot = engine::Instantiate(*templateLevelIndicator, {.parent = parentImage});
        if (i < currentIndex) {
            slot.SetPassed();
        } else if (i == currentIndex) {
            slot.SetCurrent();
        } else {
            slot.SetDisable();
        }
        if (i == levelNumberBetweenBonuses - 1) slot.ActivateBonus();
        // The 1LL widens the sum, so a level at the top of int's range does not overflow. Level 7
        // at index 2 starts the row at 7 - 2 + 1 + 0 = 6 and ends it at 10.
        slot.SetText(std::to_string(level - currentIndex + 1LL + i));
        levelIndicators.emplace_back(slot);
    }
}

void LevelProgressionManager::UpdateFilledImage() {
    filledImage->SetColor(defaultColor);
    // Divides by the gaps between slots, not by the slots, so the fill is empty at the first and
    // full at the bonus: index 2 of 5 gives 2 / 4 = 0.5. Without the casts, integer division would
    // drop the fraction.
    filledImage->SetFillAmount(static_cast<float>(currentIndex) / static_cast<float>(levelNumberBetweenBonuses - 1));
}

}  // namespace sablewing::QXJ
