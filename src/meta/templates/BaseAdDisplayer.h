#pragma once

#include "core/base/Singletons.h"

namespace Tarnwell::Templates::Core {

/// Shows an interstitial a moment after a request, holding the input meanwhile, if the ad manager would show one.
class BaseAdDisplayer : public Tarnwell::Core::Singletons::ProtectedSceneSingleton<BaseAdDisplayer> {
public:
    static constexpr std::string_view TAG = "[AdDisplayer]";
    static constexpr std::string_view LOCK = "WaitingForInter";

    static void Describe(engine::TypeInfo<BaseAdDisplayer>& type);

    static void RequestAd() { _Instance()->_RequestAd(); }

protected:
    virtual bool CanShowAd() const { return true; }

private:
    void _RequestAd();
    void _DisplayAd();

    float m_DelayBetweenClickAndAd = 1;  ///< Seconds.
    bool m_LockInputsBeforeAd = true;
};

}  // namespace Tarnwell::Templates::Core
