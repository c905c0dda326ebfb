/*
 * Delays an interstitial after a request and can hold the input during the wait. A request must
 * pass three checks before it locks the input and schedules the display, which shows the ad and
 * then releases the same lock.
 */
#include "meta/templates/BaseAdDisplayer.h"

#include "core/controls/ControlManager.h"
#include "services/ads/AdManager.h"

namespace Tarnwell::Templates::Core {

using Controls::ControlManager;
using MobileToolkit::Ads::AdManager;

void BaseAdDisplayer::Describe(engine::TypeInfo<BaseAdDisplayer>& type) {
    type.Field("m_DelayBetweenClickAndAd", &BaseAdDisplayer::m_DelayBetweenClickAndAd);
    type.Field("m_LockInputsBeforeAd", &BaseAdDisplayer::m_LockInputsBeforeAd);
    type.Operation("RequestAd", &BaseAdDisplayer::_RequestAd);
}

void BaseAdDisplayer::_RequestAd() {
    if (!CanShowAd()) return;
    if (!AdManager::HasPlatform()) return engine::log::Warning("<color=red>{} ADS ARE NOT SET UP </color>", TAG);
    if (!AdManager::WillInterstitialBeShown()) return;

    // Taken only after every check has passed, since a refused request schedules no _DisplayAd
    // that would release it.
    if (m_LockInputsBeforeAd) ControlManager::Instance().AddLock(LOCK);
    Invoke("_DisplayAd", m_DelayBetweenClickAndAd, [this] { _DisplayAd(); });
}

void BaseAdDisplayer::_DisplayAd() {
    AdManager::ShowAd(MobileToolkit::Ads::AdType::Interstitial);
    if (m_LockInputsBeforeAd) ControlManager::Instance().ReleaseLock(LOCK);
}

}  // namespace Tarnwell::Templates::Core
