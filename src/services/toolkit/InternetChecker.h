#pragma once

#include <optional>

#include "core/base/Singletons.h"

namespace Tarnwell::MobileToolkit {

/// Tells a good connection from a poor one by a ping every two minutes.
class InternetChecker final : public Core::Singletons::ProtectedSceneSingleton<InternetChecker> {
public:
    /// The latest result; true while there is none, and when there is no checker.
    static bool HasHQConnection();
    static bool HasTestedConnection();
    /// Reports the player's connection group, once there is a result.
    static void SendAnalytics();

private:
    void Start() override;
    engine::Routine Co_Probe();
    void InternetCheckCompleted(bool available);

    std::optional<bool> m_HasHQConnection;
    bool m_FirstTestDone = false;
    bool m_IsFirstConnection = false;  ///< This run took the first measurement of the install.
};

}  // namespace Tarnwell::MobileToolkit
