/*
 * Shows a panel with the sprite of the brick that the coming level introduces, or switches the
 * panel's canvas off when there is none. Enabling it looks the level up in one of two configured
 * lists, sets the image and plays the animations, and disabling it stops them.
 */
#include "meta/win/LevelBrickUnlock.h"

#include <algorithm>

#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "presentation/tweening/DOTweener.h"
#include "run/flow/Data.h"
#include "run/flow/RemoteManager.h"

namespace sablewing::QXJ {

void LevelBrickAsset::Describe(engine::TypeInfo<LevelBrickAsset>& type) {
    type.Field("m_Sprite", &LevelBrickAsset::m_Sprite);
    type.Field("m_LevelUnlock", &LevelBrickAsset::m_LevelUnlock);
}

void LevelBrickUnlock::Describe(engine::TypeInfo<LevelBrickUnlock>& type) {
    type.Field("m_LevelBricks", &LevelBrickUnlock::m_LevelBricks);
    type.Field("m_LevelBricksRemote", &LevelBrickUnlock::m_LevelBricksRemote);
    type.Field("m_Canvas", &LevelBrickUnlock::m_Canvas);
    type.Field("m_Animations", &LevelBrickUnlock::m_Animations);
    type.Field("m_Image", &LevelBrickUnlock::m_Image);
}

void LevelBrickUnlock::HandleEnable() {
    const LevelBrickAsset* brick = NextLevelBrickIsAvailable();
    m_Canvas->SetEnabled(brick != nullptr);
    if (!brick) return;
    SetupLevelBrick(*brick);
    for (const auto& animation : m_Animations) animation->Play();
}

void LevelBrickUnlock::HandleDisable() {
    for (const auto& animation : m_Animations) animation->Stop();
}

void LevelBrickUnlock::SetupLevelBrick(const LevelBrickAsset& brick) {
    m_Image->SetSprite(brick.Sprite());
}

// `LevelUnlock` counts from 1 and the saved level from 0, so a saved level of 4 finds the brick
// whose `LevelUnlock` is 5.
const LevelBrickAsset* LevelBrickUnlock::NextLevelBrickIsAvailable() {
    // On the win screen the saved level is already the next one.
    return GetLevelBrickToUnlock(Data::Current().level + 1);
}

const LevelBrickAsset* LevelBrickUnlock::GetLevelBrickToUnlock(int levelIndex) {
    const Bricks& bricks = GetLevelBricks();
    // Where two bricks name the same level, the first in the list wins.
    const auto brick = std::ranges::find(bricks, levelIndex, &LevelBrickAsset::LevelUnlock);
    return brick == bricks.end() ? nullptr : brick->get();
}

// The chosen list is copied, so sorting it leaves the configured ones as they were, and a later
// change of the switch goes unnoticed here.
LevelBrickUnlock::Bricks& LevelBrickUnlock::GetLevelBricks() {
    if (!m_CurrentLevelBricks)
        m_CurrentLevelBricks = RemoteManager::CanChangePool() ? m_LevelBricksRemote : m_LevelBricks;
    return *m_CurrentLevelBricks;
}

void LevelBrickUnlock::SortLevelBricks() {
    std::ranges::stable_sort(GetLevelBricks(), {}, &LevelBrickAsset::LevelUnlock);
}

}  // namespace sablewing::QXJ
