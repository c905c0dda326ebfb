/*
 * Defines what the toolkit expects of a device: dialogs, sharing, notifications, vibration and
 * tracking permission, gathered behind INativePlatform. Callers reach a feature through the
 * platform's accessors and see only these interfaces, so each kind of device can bring its own
 * implementations. Most of the classes are purely abstract. Two hold code that implementations
 * share: ILocalNotifications keeps the flag that guards its order of calls, and AlwaysAuthorized
 * answers for devices without a permission to ask for.
 */
#pragma once

#include <functional>
#include <string>

#include "engine/base/Log.h"
#include "engine/time/Calendar.h"

namespace engine {
// A forward declaration is enough, because the interface takes the texture only by reference.
class Texture2D;
}

namespace Tarnwell::MobileToolkit::Native {

/// The phone's own message boxes. Callbacks may be empty; a new dialog takes over those of an unanswered one.
class IDialogs {
public:
    using Text = const std::string&;
    using Callback = std::function<void()>;
    /// Takes the index of the button that was pressed.
    using IndexCallback = std::function<void(int)>;

    virtual ~IDialogs() = default;

    virtual void ShowDialog(Text title, Text message, Text button0Text, Callback callback0) = 0;
    virtual void ShowDialog(Text title, Text message, Text button0Text, Callback callback0, Text button1Text,
                            Callback callback1) = 0;
    // The index counts from 0 in the order of the button texts, so button1Text answers with 1.
    virtual void ShowDialog(Text title, Text message, Text button0Text, Text button1Text, IndexCallback callback) = 0;
    virtual void ShowDialog(Text title, Text message, Text button0Text, Callback callback0, Text button1Text,
                            Callback callback1, Text button2Text, Callback callback2) = 0;
    // Takes six arguments, as does the two-button overload with a callback per button. The fourth
    // argument tells them apart: a text here, a callback there.
    virtual void ShowDialog(Text title, Text message, Text button0Text, Text button1Text, Text button2Text,
                            IndexCallback callback) = 0;
    virtual void ShowLoaderDialog(Text title, Text message) = 0;
    virtual void HideLoaderDialog() = 0;
    /// The store's rating prompt.
    virtual void ShowRateDialog() = 0;
};

class ISocialSharing {
public:
    virtual ~ISocialSharing() = default;

    virtual std::string GetShareImageLocation() = 0;
    virtual void ShareText(const std::string& subject, const std::string& text) = 0;
    // The image travels with the call, so a caller need not write a file first.
    virtual void ShareImageWithCaption(const std::string& subject, const std::string& text,
                                       const engine::Texture2D& image) = 0;
};

class ILocalNotifications {
public:
    using Text = const std::string&;

    virtual ~ILocalNotifications() = default;

    /// Must come before the rest.
    virtual void Initialize(Text channelID, Text channelName, Text channelDescription) = 0;
    virtual void ScheduleNotification(int notificationID, Text title, Text content, Text icon, int seconds) = 0;
    virtual void ScheduleNotification(int notificationID, Text title, Text content, Text icon,
                                      engine::LocalTime date) = 0;
    virtual void CancelNotification(int notificationID) = 0;

protected:
    /// Logs an error while the channel is missing.
    bool CheckInitialized() const {
        // Only reports the problem and returns false; the caller has to leave its work undone.
        if (!m_Initialized) engine::log::Error("[LocalNotifications] Not initialized! Please initialize first");
        return m_Initialized;
    }

    // Each implementation sets this in its own Initialize; nothing here does.
    bool m_Initialized = false;
};

class IVibrations {
public:
    virtual ~IVibrations() = default;

    virtual bool HasVibration() = 0;
    virtual void VibrateShort() = 0;
};

enum class TrackingAuthorizationStatus { Authorized, Denied, ShouldBeAsked };

class ITrackingAuthorization {
public:
    virtual ~ITrackingAuthorization() = default;

    virtual void RequestTrackingAuthorization(std::function<void(TrackingAuthorizationStatus)> callback) = 0;
    virtual TrackingAuthorizationStatus GetTrackingAuthorizationStatus() const = 0;
};

/// For devices that have nothing to ask.
class AlwaysAuthorized : public ITrackingAuthorization {
public:
    void RequestTrackingAuthorization(std::function<void(TrackingAuthorizationStatus)>) override {}
    TrackingAuthorizationStatus GetTrackingAuthorizationStatus() const override {
        return TrackingAuthorizationStatus::Authorized;
    }
};

/// The five features as one kind of device offers them.
class INativePlatform {
public:
    // The accessors below return references, so ownership of the features stays with the platform.
    virtual ~INativePlatform() = default;

    virtual IDialogs& Dialogs() = 0;
    virtual ISocialSharing& SocialSharing() = 0;
    virtual ILocalNotifications& LocalNotifications() = 0;
    virtual IVibrations& Vibrations() = 0;
    virtual ITrackingAuthorization& TrackingAuthorization() = 0;
};

}  // namespace Tarnwell::MobileToolkit::Native
