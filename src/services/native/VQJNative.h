/*
 * Gives static access to whichever platform was made active, so callers need not hold a reference
 * to it. HandleCreate has to publish Instance before SetActivePlatform can store the platform in
 * it. Each accessor follows both references anew, so a newly set platform serves the very next
 * call.
 */
#pragma once

#include "engine/scene/Component.h"
#include "services/native/INativePlatform.h"

namespace Tarnwell::MobileToolkit::Native {

/// The way to the phone's own features: `VQJNative::Dialogs().ShowRateDialog()`. The toolkit's start-up creates it;
/// before that, the accessors throw.
class VQJNative final : public engine::Component {
public:
    static inline engine::Ref<VQJNative> Instance;

    static void SetActivePlatform(engine::Ref<INativePlatform> platform) { Instance->m_ActivePlatform = platform; }

    static IDialogs& Dialogs() { return Platform().Dialogs(); }
    static ISocialSharing& SocialSharing() { return Platform().SocialSharing(); }
    static ILocalNotifications& LocalNotifications() { return Platform().LocalNotifications(); }
    static IVibrations& Vibrations() { return Platform().Vibrations(); }
    static ITrackingAuthorization& TrackingAuthorization() { return Platform().TrackingAuthorization(); }

private:
    static INativePlatform& Platform() { return *Instance->m_ActivePlatform; }

    // A second component of this type would take over Instance, starting without an active
    // platform.
    void HandleCreate() override { Instance = this; }

    engine::Ref<INativePlatform> m_ActivePlatform;
};

}  // namespace Tarnwell::MobileToolkit::Native
