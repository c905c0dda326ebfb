/*
 * Switches a chest between locked and open, and shows what was in it. OpenChest spends a key and
 * raises OnChestOpened, but shows no reward; that is left to the two Unlock overloads, one for
 * currency and one for a sprite. A change to the chest room state locks the chest again.
 */
#include "meta/chests/ChestButton.h"

#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "meta/screens/Feedback.h"
#include "presentation/tweening/DOTweener.h"
#include "run/flow/GameManager.h"

namespace sablewing::QXJ {

void ChestButton::Describe(engine::TypeInfo<ChestButton>& type) {
    type.Field("m_Unlocked", &ChestButton::m_Unlocked);
    type.Field("m_Locked", &ChestButton::m_Locked);
    type.Field("m_CurrencyRewardContainer", &ChestButton::m_CurrencyRewardContainer);
    type.Field("m_SkinRewardContainer", &ChestButton::m_SkinRewardContainer);
    type.Field("m_BestRewardContainers", &ChestButton::m_BestRewardContainers);
    type.Field("m_BestRewardFX", &ChestButton::m_BestRewardFX);
    type.Field("m_BestRewardUnlockAnimation", &ChestButton::m_BestRewardUnlockAnimation);
    type.Field("m_CurrencyUnlockAnimation", &ChestButton::m_CurrencyUnlockAnimation);
    type.Field("m_CurrencyRewardText", &ChestButton::m_CurrencyRewardText);
    type.Field("m_BestRewardImage", &ChestButton::m_BestRewardImage);
    type.Operation("OpenChest", &ChestButton::OpenChest);
}

void ChestButton::HandleCreate() {
    StateManager::Instance()->UpdateStateChange.Subscribe(this, [this](State state) {
        if (state == State::CHEST_ROOM) SetOpen(false);
    });
    // Sets the starting look without waiting for a state change.
    SetOpen(false);
}

void ChestButton::SetOpen(bool open) {
    m_Unlocked->SetActive(open);
    m_Locked->SetActive(!open);
    ShowBestReward(false);
}

void ChestButton::OpenChest() {
    // The unlocked object doubles as the record that the chest is open, so a second press costs no
    // key.
    if (Data::Current().KeyCount == 0 || m_Unlocked->ActiveSelf()) return;
    GameManager::Instance()->RemoveKey(1);
    SetOpen(true);
    Feedback::Vibrate(engine::HapticType::MediumImpact);
    // Raised last: SetOpen hides the best-reward decorations, and after the event it would undo an
    // Unlock called by a subscriber.
    OnChestOpened.Raise(*this);
}

void ChestButton::Unlock(int currencyValue, bool isBestReward) {
    m_CurrencyRewardText->SetText(std::to_string(currencyValue));
    m_CurrencyRewardContainer->SetActive(true);
    m_SkinRewardContainer->SetActive(false);
    m_CurrencyUnlockAnimation->Play();
    // Passing false also hides what an earlier best reward left on.
    ShowBestReward(isBestReward);
}

void ChestButton::Unlock(std::shared_ptr<engine::Sprite> bestRewardSprite) {
    m_BestRewardImage->SetSprite(std::move(bestRewardSprite));
    m_SkinRewardContainer->SetActive(true);
    m_CurrencyRewardContainer->SetActive(false);
    m_BestRewardUnlockAnimation->Play();
    // A sprite always counts as the best reward, while for currency the caller decides.
    ShowBestReward(true);
}

void ChestButton::ShowBestReward(bool show) {
    for (const auto& decoration : m_BestRewardContainers) decoration->SetActive(show);
    if (show) m_BestRewardFX->Play();
}

}  // namespace sablewing::QXJ
