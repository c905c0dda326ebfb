#pragma once

#include <memory>
#include <string>

#include "core/base/Singletons.h"
#include "services/ads/AdSettingsField.h"
#include "services/sdk/AudioAds.h"
#include "services/toolkit/IInstantiablePlatform.h"

namespace Tarnwell::PlayOn {

/// Marks the UI element at whose bottom centre the audio logo appears. It has no fields: `PlayOnLogoPlacer:`.
class PlayOnLogoPlacer final : public engine::Component {
public:
    struct Place {
        engine::Ref<engine::SceneObject> rectangle;
        engine::Ref<engine::Canvas> canvas;
    };

    /// The first active placer on an object of that name, or of any name when it is empty. Throws when there is none.
    static Place GetPlacer(const std::string& name = {});
};

/// Runs the audio-ad service: an ad that plays while a small logo is on screen.
class PlayOnManager final : public Core::Singletons::SceneSingleton<PlayOnManager>,
                            public MobileToolkit::Common::IInstantiablePlatform,
                            public MobileToolkit::Ads::IAdSettingsUser {
public:
    static bool IsInitialized();

    /// Both do nothing until the service is up.
    void ShowAudioLogo(const std::string& transformName = {});
    void ForceHideAudioLogo();

    std::string GetName() const override { return "PlayOnManager"; }
    std::vector<MobileToolkit::Ads::AdSettingsField> AdSettingsFields() override;

private:
    void Start() override;
    void HandlePause(bool paused) override;
    void PrepareAudioLogo();

    sdk::AudioAds::LogLevel m_PlayOnLogLevel{};
    std::string m_PlayOnApplicationKeyAndroid;
    std::string m_PlayOnApplicationKeyiOS;
    std::string m_PlayOnAppStoreID;
    engine::Color m_PlayOnBackgroundColor;
    engine::Color m_PlayOnProgressBarTint;
    sdk::AudioLogoUnit::ActionButton m_PlayOnActionButtonType{};
    float m_PlayOnActionButtonDelay = 0;  ///< Seconds.

    std::shared_ptr<sdk::AudioLogoUnit> m_AudioLogo;
};

}  // namespace Tarnwell::PlayOn
