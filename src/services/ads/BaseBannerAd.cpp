/*
 * Keeps the wish to see a banner apart from its actual visibility: a show that comes before the
 * load is remembered, and the load's success then shows the banner or, where the network has
 * already shown it, reports or hides it.
 */
#include "services/ads/BaseBannerAd.h"

namespace Tarnwell::MobileToolkit::Ads {

bool BaseBannerAd::_Show(const std::string& placementID) {
    if (m_Shown) return false;
    if (!Ready()) {
        m_ShowOnLoad = true;
        return false;
    }
    m_Shown = true;
    ProviderShow(placementID);
    return true;
}

void BaseBannerAd::_Hide() {
    if (m_Shown) ProviderHide();
    m_Shown = false;
    m_ShowOnLoad = false;
}

void BaseBannerAd::OnLoadSuccess() {
    BaseAd::OnLoadSuccess();
    if (!_PlatformAutomaticallyShowsOnLoad()) {
        if (m_ShowOnLoad) _Show(m_PlacementID);
        return;
    }

    // Has to precede _Hide, which calls the provider only for a banner marked as shown.
    m_Shown = true;
    if (m_ShowOnLoad) {
        OnShow();
    } else {
        _Hide();
    }
}

engine::Routine BaseBannerAd::ShowOnLoadBehaviour() {
    co_await engine::EndOfFrame();
    if (m_ShowOnLoad) {
        _Show(m_PlacementID);
    } else {
        _Hide();
    }
}

}  // namespace Tarnwell::MobileToolkit::Ads
