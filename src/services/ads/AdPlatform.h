#pragma once

#include <memory>

#include "engine/base/Ref.h"
#include "engine/time/Routine.h"
#include "services/ads/AdSettingsField.h"

namespace Tarnwell::MobileToolkit::Ads {

class AdManager;
class BaseBannerAd;
class BaseInterstitialAd;
class BaseRewardedAd;

/// Brings one ad network up and creates its units.
class AdPlatform : public engine::Trackable, public IAdSettingsUser {
public:
    bool HasPreinitialization() const { return _HasPreinitialization(); }
    /// Runs ahead of the consent panel. A platform that has a pre-initialisation overrides it.
    virtual engine::Routine Preinitialize();
    engine::Routine Initialize();
    /// Once the units exist.
    virtual void PostInitialization() {}

    virtual void SetConsent(bool consent) = 0;

    virtual std::unique_ptr<BaseBannerAd> CreateBanner(AdManager& manager) = 0;
    virtual std::unique_ptr<BaseInterstitialAd> CreateInterstitial(AdManager& manager) = 0;
    virtual std::unique_ptr<BaseRewardedAd> CreateRewardedVideo(AdManager& manager) = 0;

protected:
    virtual bool _HasPreinitialization() const = 0;
    /// Picks `_InitializeRoutine` over `_Initialize`.
    virtual bool _AsynchronousInitialization() const { return false; }
    virtual void _Initialize() {}
    virtual engine::Routine _InitializeRoutine() { co_return; }
};

}  // namespace Tarnwell::MobileToolkit::Ads
