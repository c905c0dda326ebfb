/*
 * Implements the platform's accessors once, over five references that a derived class fills with
 * its own components in HandleCreate.
 */
#pragma once

#include "engine/scene/Component.h"
#include "services/native/INativePlatform.h"

namespace Tarnwell::MobileToolkit::Native {

/// A native platform whose features are components beside it.
class ComponentPlatform : public engine::Component, public INativePlatform {
public:
    IDialogs& Dialogs() final { return *m_DialogsFeature; }
    ISocialSharing& SocialSharing() final { return *m_SharingFeature; }
    ILocalNotifications& LocalNotifications() final { return *m_LocalNotificationsFeature; }
    IVibrations& Vibrations() final { return *m_VibrationsFeature; }
    ITrackingAuthorization& TrackingAuthorization() final { return *m_TrackingAuthorizationFeature; }

protected:
    // The accessors dereference these without a check, so a derived class has to fill all five
    // before anyone asks for a feature.
    engine::Ref<IDialogs> m_DialogsFeature;
    engine::Ref<ISocialSharing> m_SharingFeature;
    engine::Ref<ILocalNotifications> m_LocalNotificationsFeature;
    engine::Ref<IVibrations> m_VibrationsFeature;
    engine::Ref<ITrackingAuthorization> m_TrackingAuthorizationFeature;
};

}  // namespace Tarnwell::MobileToolkit::Native
