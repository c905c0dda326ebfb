#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/time/Routine.h"
#include "services/ads/AdType.h"

namespace Tarnwell::MobileToolkit::Ads {

class AdManager;

/// One ad unit. Requests come down from the manager; the network's callbacks come up through the `On…` operations.
class BaseAd : public engine::Trackable {
public:
    static constexpr float TIME_BETWEEN_REQUESTS = 5;  ///< Game seconds from a failed load to the next.

    BaseAd(AdManager& manager, AdType adType) : m_Manager(manager), m_AdType(adType) {}

    /// Whether an ad is loaded. A unit whose network keeps track of that may answer from there.
    virtual bool Ready() const { return m_Ready; }
    virtual void SetReady(bool ready) { m_Ready = ready; }

    void Load(std::string placementName = {});
    /// Shows the ad that was loaded last: the name only labels the showing.
    bool Show(std::string placementName);
    void Hide() { _Hide(); }

    virtual void OnShow();
    virtual void OnShowError(const std::string& error);
    virtual void OnHide();
    virtual void OnClick();
    virtual void OnLoadSuccess();
    virtual void OnLoadError(const std::string& error);

protected:
    virtual void ProviderLoad(const std::string& placementID) = 0;
    virtual void ProviderShow(const std::string& placementID) = 0;

    /// A unit that is ready ignores it.
    virtual void _Load(const std::string& placementID);
    virtual bool _Show(const std::string& placementID) = 0;
    virtual void _Hide() = 0;

    AdManager& m_Manager;
    AdType m_AdType;
    std::string m_PlacementName;  ///< Of the last load or show.
    std::string m_PlacementID;    ///< Of the last load.
    std::string m_NetworkID;      ///< Who served the ad shown last; empty when unknown.

private:
    void SendAdStatusNotification(AdStatus status, const std::string& errorMessage = {});
    engine::Routine RestartLoadRequest();

    bool m_Ready = false;
};

}  // namespace Tarnwell::MobileToolkit::Ads
