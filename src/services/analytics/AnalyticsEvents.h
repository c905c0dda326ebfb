/*
 * Fixes the spelling of the standard analytics events and of their parameters in one place.
 * AnalyticsPlatform combines a name from the first group with parameters from the second and
 * passes the texts on unchanged, so editing one changes what the back-ends receive.
 */
#pragma once

namespace Tarnwell::MobileToolkit::Analytics {

/// The names of the standard events.
namespace AnalyticsEvents {
inline constexpr const char* SessionStart = "session_start";
inline constexpr const char* SessionNotification = "session_notification";
inline constexpr const char* AdBannerShown = "ad_banner_show";
inline constexpr const char* AdBannerClicked = "ad_banner_click";
inline constexpr const char* AdInterstitialShown = "ad_interstitial_show";
inline constexpr const char* AdInterstitialClicked = "ad_interstitial_click";
inline constexpr const char* AdRewardedShown = "ad_rewarded_show";
inline constexpr const char* AdRewardedClicked = "ad_rewarded_click";
inline constexpr const char* FloatingSpaceShown = "ad_floatingspace_show";
inline constexpr const char* FloatingSpaceClicked = "ad_floatingspace_click";
inline constexpr const char* AdCriticalInterShown = "ad_critical_inter_show";
inline constexpr const char* AdCriticalInterClosed = "ad_critical_inter_closed";
inline constexpr const char* LevelStart = "level_start";
inline constexpr const char* LevelSuccess = "level_success";
inline constexpr const char* LevelFail = "level_fail";
// This and the next constant end in an underscore: they are beginnings of event names, to be
// completed with a suffix.
inline constexpr const char* GDPRAdConsentPrefix = "gdpr_adconsent_";
inline constexpr const char* GDPRAnalyticsConsentPrefix = "gdpr_analyticsconsent_";
inline constexpr const char* GDPRForgetMe = "gdpr_forgetme";
inline constexpr const char* GDPRInitialConsent = "gdpr_initialconsent";
}  // namespace AnalyticsEvents

/// The names of their parameters.
namespace AnalyticsParameters {
inline constexpr const char* Placement = "placement";
inline constexpr const char* Network = "network";
// Goes with the showings of interstitials and rewarded videos, and holds the profile's count of
// those seen.
inline constexpr const char* Count = "count";
// Its meaning depends on the event: a notification ID, the ID of a critical-path interstitial or a
// level number.
inline constexpr const char* Index = "index";
inline constexpr const char* Score = "score";
inline constexpr const char* Progression = "progression";
}  // namespace AnalyticsParameters

}  // namespace Tarnwell::MobileToolkit::Analytics
