/*
 * Rates the connection by pinging a fixed address. `Start` either records a failure at once or
 * launches an endless probe, and both paths end in `InternetCheckCompleted`, which alone writes
 * the results that the static queries read. Failures count as results too, because the start-up
 * waits for `HasTestedConnection` and needs an answer of either kind.
 */
#include "services/toolkit/InternetChecker.h"

#include "core/prefs/PrefsField.h"
#include "engine/host/System.h"
#include "services/analytics/TWAnalytics.h"
#include "services/sdk/Network.h"

namespace Tarnwell::MobileToolkit {
namespace {

constexpr const char* ANALYTICS_FIRST_CONNECTION_EVENT = "first_connection_group";
constexpr const char* ANALYTICS_CONNECTION_EVENT = "connection_group";
constexpr const char* ANALYTICSPARAMETER_CONNECTION_QUALITY = "high_quality";
constexpr const char* PING_ADDRESS = "9.9.9.9";
constexpr float PING_TIMEOUT = 2;          ///< Real seconds.
constexpr float TIME_BETWEEN_PINGS = 120;  ///< Real seconds.

/// Whether this install has measured before.
engine::Static<std::optional<PrefsFields::BoolPrefsField>> s_FirstConnectionTest;

}  // namespace

bool InternetChecker::HasHQConnection() {
    const auto checker = _Instance();
    return !checker || checker->m_HasHQConnection.value_or(true);
}

bool InternetChecker::HasTestedConnection() {
    const auto checker = _Instance();
    return checker && checker->m_FirstTestDone;
}

void InternetChecker::SendAnalytics() {
    if (!HasTestedConnection()) return;
    const sdk::EventData quality{{ANALYTICSPARAMETER_CONNECTION_QUALITY, HasHQConnection()}};
    // The run that took the install's first measurement sends both events; later runs send just
    // the general one.
    if (_Instance()->m_IsFirstConnection) Analytics::TWAnalytics::LogEvent(ANALYTICS_FIRST_CONNECTION_EVENT, quality);
    Analytics::TWAnalytics::LogEvent(ANALYTICS_CONNECTION_EVENT, quality);
}

void InternetChecker::Start() {
    // Has to come before both branches: `InternetCheckCompleted` calls `value()`, which throws on
    // an empty optional.
    s_FirstConnectionTest->emplace("InternetChecker_FirstConnectionTest", false);
    if (engine::Service<sdk::Network>().IsReachable()) {
        StartRoutine(Co_Probe());
    } else {
        InternetCheckCompleted(false);
    }
}

engine::Routine InternetChecker::Co_Probe() {
    while (true) {
        const auto ping = engine::Service<sdk::Network>().StartPing(PING_ADDRESS);
        float clock = 0;
        // Unscaled time keeps the time-out in real seconds even when the game's time scale is
        // changed or zero.
        while (clock < PING_TIMEOUT && !ping->IsDone()) {
            clock += engine::Time::UnscaledDelta();
            co_await engine::NextFrame();
        }
        // Both tests are needed, since a finished ping may still have failed. A reply of 80 ms
        // within the limit gives true, a reply time of -1 gives false, and after a time-out
        // `ReplyTime` is not asked at all.
        InternetCheckCompleted(clock < PING_TIMEOUT && ping->ReplyTime() >= 0);
        co_await engine::RealSeconds(TIME_BETWEEN_PINGS);
    }
}

void InternetChecker::InternetCheckCompleted(bool available) {
    // The stored flag is false just once per install. `m_IsFirstConnection` then stays true for
    // the rest of the run, although later results find the flag set.
    if (auto& hasMeasured = s_FirstConnectionTest->value(); !hasMeasured.GetValue()) {
        hasMeasured.SetValue(true);
        hasMeasured.Save(true);
        m_IsFirstConnection = true;
    }
    m_FirstTestDone = true;
    m_HasHQConnection = available;
}

}  // namespace Tarnwell::MobileToolkit
