#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "services/native/INativePlatform.h"
#include "services/sdk/JavaBridge.h"

namespace Tarnwell::MobileToolkit::Native::Android {

/// A feature of the Java helper. All of them live on the bridge's object, to which the helper sends its answers.
class ANFeature : public engine::Component {
public:
    /// Fetches the feature's Java object from the helper's singleton.
    virtual void Initialize(sdk::JavaObject& coreInstance);

protected:
    /// The singleton's method that gives the Java object, for a feature that has one.
    virtual std::optional<std::string> m_FeatureName() const = 0;

    sdk::JavaHandle m_Object;
};

class Dialogs final : public ANFeature, public IDialogs {
public:
    static void Describe(engine::TypeInfo<Dialogs>& type) {
        type.Operation("DialogCallback", &Dialogs::DialogCallback);
    }

    void ShowDialog(Text title, Text message, Text button0Text, Callback callback0) override;
    void ShowDialog(Text title, Text message, Text button0Text, Callback callback0, Text button1Text,
                    Callback callback1) override;
    void ShowDialog(Text title, Text message, Text button0Text, Text button1Text, IndexCallback callback) override;
    void ShowDialog(Text title, Text message, Text button0Text, Callback callback0, Text button1Text,
                    Callback callback1, Text button2Text, Callback callback2) override;
    void ShowDialog(Text title, Text message, Text button0Text, Text button1Text, Text button2Text,
                    IndexCallback callback) override;
    void ShowLoaderDialog(Text title, Text message) override;
    void HideLoaderDialog() override;
    void ShowRateDialog() override;

private:
    std::optional<std::string> m_FeatureName() const override { return "Dialogs"; }
    /// The helper's answer: the pressed button's index, as text.
    void DialogCallback(const std::string& text);

    /// Replaces all that an earlier dialog left.
    void AwaitAnswer(IndexCallback byIndex, Callback button0 = {}, Callback button1 = {}, Callback button2 = {});

    Callback m_DialogResultCallback0;
    Callback m_DialogResultCallback1;
    Callback m_DialogResultCallback2;
    IndexCallback m_DialogResultCallback;
};

class SocialSharing final : public ANFeature, public ISocialSharing {
public:
    std::string GetShareImageLocation() override;
    void ShareText(const std::string& subject, const std::string& text) override;
    void ShareImageWithCaption(const std::string& subject, const std::string& text,
                               const engine::Texture2D& image) override;

private:
    std::optional<std::string> m_FeatureName() const override { return "SocialSharing"; }
    std::string ShareImageName() const;
};

class LocalNotifications final : public ANFeature, public ILocalNotifications {
public:
    using ANFeature::Initialize;

    void Initialize(Text channelID, Text channelName, Text channelDescription) override;
    void ScheduleNotification(int notificationID, Text title, Text content, Text icon, int seconds) override;
    void ScheduleNotification(int notificationID, Text title, Text content, Text icon, engine::LocalTime date) override;
    void CancelNotification(int notificationID) override;

private:
    std::optional<std::string> m_FeatureName() const override { return "LocalNotifications"; }
};

/// Goes to the system's vibrator service, not through the helper.
class Vibrations final : public ANFeature, public IVibrations {
public:
    void Initialize(sdk::JavaObject& coreInstance) override;

    bool HasVibration() override;
    void VibrateShort() override;
    void Vibrate(std::int64_t milliseconds);

private:
    std::optional<std::string> m_FeatureName() const override { return "Vibrations"; }

    sdk::JavaHandle m_Vibrator;
    sdk::JavaHandle m_ContextObject;
    sdk::JavaHandle m_ContextClass;
    sdk::JavaHandle m_VibratorService;
};

/// Android asks for no such authorisation.
class TrackingAuthorization final : public ANFeature, public AlwaysAuthorized {
private:
    std::optional<std::string> m_FeatureName() const override { return std::nullopt; }
};

}  // namespace Tarnwell::MobileToolkit::Native::Android
