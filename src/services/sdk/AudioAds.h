#pragma once

#include <memory>
#include <string>

#include "engine/base/Event.h"
#include "engine/math/Color.h"
#include "services/sdk/Mediation.h"

namespace engine {
class Canvas;
class SceneObject;
}  // namespace engine

namespace Tarnwell::sdk {

/// An audio ad that plays while a small logo is on screen.
class AudioLogoUnit {
public:
    /// The numbers are those of the settings texts.
    enum class ActionButton { Mute, Close, None };

    virtual ~AudioLogoUnit() = default;

    virtual void SetVisualization(engine::Color progressBarTint, engine::Color background) = 0;
    virtual void SetActionButton(ActionButton button, float delaySeconds) = 0;
    /// Pins the logo to that place of a layout rectangle.
    virtual void LinkLogoTo(AdPosition position, engine::SceneObject& rectangle, engine::Canvas& canvas) = 0;
    virtual void ShowAd() = 0;
    virtual void CloseAd() = 0;

    engine::Event<bool> OnAvailabilityChanged;
    engine::Event<> OnShow;
    engine::Event<> OnClose;
    engine::Event<> OnClick;
    engine::Event<> OnImpression;
};

/// The audio-ad service.
class AudioAds {
public:
    /// The numbers are those of the settings texts.
    enum class LogLevel { None, Info, Debug };

    virtual ~AudioAds() = default;

    virtual void SetLogLevel(LogLevel level) = 0;
    virtual void Initialize(const std::string& applicationKey, const std::string& appStoreId) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void SetGdprConsent(bool consent) = 0;
    virtual void SetApplicationPaused(bool paused) = 0;
    virtual std::shared_ptr<AudioLogoUnit> CreateAudioLogo() = 0;

    engine::Event<> OnInitializationFinished;
};

}  // namespace Tarnwell::sdk
