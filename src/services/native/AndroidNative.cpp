/*
 * Starts the Java helper and builds the Android features on top of it, each as a component on this
 * object.
 */
#include "services/native/AndroidNative.h"

#include "engine/host/System.h"
#include "services/native/AndroidFeatures.h"

namespace Tarnwell::MobileToolkit::Native::Android {

template <class Feature>
Feature& AndroidNative::AddFeature() {
    Feature& feature = Object().AddComponent<Feature>();
    // Needs m_NativeInstance to be set already.
    feature.Initialize(*m_NativeInstance);
    return feature;
}

void AndroidNative::HandleCreate() {
    m_Class = engine::Service<sdk::JavaBridge>().OpenClass(PLUGIN_PACKAGE);
    // Passes this object's name, to which the helper addresses its answers.
    m_Class->Call("Initialize", {Object().Name()});
    m_NativeInstance = std::get<sdk::JavaHandle>(m_Class->GetField("Instance"));

    // The Android:: prefix is needed, as plain Dialogs would name the inherited accessor here.
    m_DialogsFeature = AddFeature<Android::Dialogs>();
    m_SharingFeature = AddFeature<Android::SocialSharing>();
    m_LocalNotificationsFeature = AddFeature<Android::LocalNotifications>();
    m_VibrationsFeature = AddFeature<Android::Vibrations>();
    m_TrackingAuthorizationFeature = AddFeature<Android::TrackingAuthorization>();
}

}  // namespace Tarnwell::MobileToolkit::Native::Android
