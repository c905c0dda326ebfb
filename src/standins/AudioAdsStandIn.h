#pragma once

#include "services/sdk/AudioAds.h"
#include "standins/StandIn.h"

namespace standins {

/// Shows a small, silent placeholder for the audio logo. Out of order, it never finishes starting, or shows nothing.
class AudioAdsStandIn final : public StandIn, public Tarnwell::sdk::AudioAds {
public:
    AudioAdsStandIn() : StandIn("Audio ads") {}

    void SetLogLevel(LogLevel level) override;
    void Initialize(const std::string& applicationKey, const std::string& appStoreId) override;
    bool IsInitialized() const override { return m_IsInitialized; }
    void SetGdprConsent(bool consent) override;
    void SetApplicationPaused(bool paused) override;
    std::shared_ptr<Tarnwell::sdk::AudioLogoUnit> CreateAudioLogo() override;

private:
    class Logo;

    bool m_IsInitialized = false;
};

}  // namespace standins
