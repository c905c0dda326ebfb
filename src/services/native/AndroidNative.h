#pragma once

#include "services/native/ComponentPlatform.h"
#include "services/sdk/JavaBridge.h"

namespace Tarnwell::MobileToolkit::Native::Android {

/// The phone's features, through the Java helper that ships with the application.
class AndroidNative final : public ComponentPlatform {
public:
    static constexpr const char* PLUGIN_PACKAGE = "com.hollowcrest.vqj.androidnative.VQJ_AndroidNative";

private:
    void HandleCreate() override;

    template <class Feature>
    Feature& AddFeature();

    sdk::JavaHandle m_Class;
    sdk::JavaHandle m_NativeInstance;
};

}  // namespace Tarnwell::MobileToolkit::Native::Android
