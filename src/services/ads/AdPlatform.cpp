/*
 * Supplies the default start-up steps of an ad network, which a concrete platform completes
 * through its own hooks.
 */
#include "services/ads/AdPlatform.h"

#include "engine/base/Log.h"
#include "services/ads/AdSettings.h"

namespace Tarnwell::MobileToolkit::Ads {

// An override replaces the settings load as well, so it has to call this version or fill its
// fields itself.
engine::Routine AdPlatform::Preinitialize() {
    AdSettings::LoadSettingsIntoObject(*this);
    if (!_HasPreinitialization()) co_return;

    engine::log::Warning(
        "[AdPlatform] Your platform requires a preinitialization but the Preinitialize method hasn't been defined. "
        "This will lead to a hanging application.");
    co_await engine::NextFrame();
}

engine::Routine AdPlatform::Initialize() {
    if (_AsynchronousInitialization()) {
        co_await _InitializeRoutine();
    } else {
        _Initialize();
    }
}

}  // namespace Tarnwell::MobileToolkit::Ads
