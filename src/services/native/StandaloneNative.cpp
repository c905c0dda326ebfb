/*
 * Stands in for the phone's features where there is no native side, so that code written against
 * the interfaces still runs. HandleCreate adds one component per feature to this object and stores
 * it in the slot that the ComponentPlatform accessors read. Dialogs answer themselves at once with
 * the first button, notifications only check their order of calls, and sharing and vibration calls
 * mostly do nothing.
 */
#include "services/native/StandaloneNative.h"

#include <stdexcept>

namespace Tarnwell::MobileToolkit::Native::Standalone {
namespace {

class StandaloneNativeFeature : public engine::Component {};

class StandaloneDialogs final : public StandaloneNativeFeature, public IDialogs {
public:
    void ShowDialog(Text, Text, Text, Callback callback0) override { Press(callback0); }
    // The second button's callback is ignored, so its branch does not run here.
    void ShowDialog(Text, Text, Text, Callback callback0, Text, Callback) override { Press(callback0); }
    void ShowDialog(Text, Text, Text, Text, IndexCallback callback) override { Press(callback); }
    void ShowDialog(Text, Text, Text, Callback callback0, Text, Callback, Text, Callback) override { Press(callback0); }
    void ShowDialog(Text, Text, Text, Text, Text, IndexCallback callback) override { Press(callback); }
    void ShowLoaderDialog(Text, Text) override {}
    void HideLoaderDialog() override {}
    void ShowRateDialog() override {}

private:
    static void Press(const Callback& callback) {
        // Runs before ShowDialog returns, with no wait for a later answer as on Android. The check
        // matters because calling an empty std::function throws.
        if (callback) callback();
    }
    static void Press(const IndexCallback& callback) {
        // Index 0 is the first button, matching what the overloads with separate callbacks run.
        if (callback) callback(0);
    }
};

class StandaloneSharing final : public StandaloneNativeFeature, public ISocialSharing {
public:
    // There is no file to point to, so this throws, while the two share calls below return
    // quietly.
    std::string GetShareImageLocation() override { throw std::logic_error("Sharing is not implemented on desktop"); }
    void ShareText(const std::string&, const std::string&) override {}
    void ShareImageWithCaption(const std::string&, const std::string&, const engine::Texture2D&) override {}
};

class StandaloneNotifications final : public StandaloneNativeFeature, public ILocalNotifications {
public:
    // Keeps the flag so that a forgotten Initialize logs the same error here as on a phone.
    void Initialize(Text, Text, Text) override { m_Initialized = true; }
    void ScheduleNotification(int, Text, Text, Text, int) override { CheckInitialized(); }
    void ScheduleNotification(int, Text, Text, Text, engine::LocalTime) override { CheckInitialized(); }
    void CancelNotification(int) override { CheckInitialized(); }
};

class StandaloneVibrations final : public StandaloneNativeFeature, public IVibrations {
public:
    bool HasVibration() override { return false; }
    void VibrateShort() override {}
};

class StandaloneTracking final : public StandaloneNativeFeature, public AlwaysAuthorized {};

}  // namespace

void StandaloneNative::HandleCreate() {
    m_DialogsFeature = Object().AddComponent<StandaloneDialogs>();
    m_SharingFeature = Object().AddComponent<StandaloneSharing>();
    m_LocalNotificationsFeature = Object().AddComponent<StandaloneNotifications>();
    m_VibrationsFeature = Object().AddComponent<StandaloneVibrations>();
    m_TrackingAuthorizationFeature = Object().AddComponent<StandaloneTracking>();
}

}  // namespace Tarnwell::MobileToolkit::Native::Standalone
