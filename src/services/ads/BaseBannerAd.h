#pragma once

#include "services/ads/BaseAd.h"

namespace Tarnwell::MobileToolkit::Ads {

/// A banner stays loaded when it is hidden, and one that is asked for too early shows as soon as it has loaded.
class BaseBannerAd : public BaseAd {
public:
    static constexpr float DEFAULT_BANNER_HEIGHT = 145;

    explicit BaseBannerAd(AdManager& manager) : BaseAd(manager, AdType::Banner) {}

    bool Shown() const { return m_Shown; }
    /// The height in pixels.
    virtual float GetYMax() const { return DEFAULT_BANNER_HEIGHT; }
    /// Releases the network's banner.
    virtual void Destroy() = 0;

    void OnLoadSuccess() override;

protected:
    virtual bool _PlatformAutomaticallyShowsOnLoad() const = 0;
    virtual void ProviderHide() = 0;

    /// At the end of the frame, shows the banner if that is pending and hides it if not.
    engine::Routine ShowOnLoadBehaviour();

private:
    bool _Show(const std::string& placementID) override;
    void _Hide() override;

    bool m_Shown = false;
    bool m_ShowOnLoad = false;
};

}  // namespace Tarnwell::MobileToolkit::Ads
