/*
 * Names the kinds of ad and the moments in an ad's life, and registers both enumerations so
 * logging can print them as text.
 */
#pragma once

#include "engine/base/Enum.h"

namespace Tarnwell::MobileToolkit::Ads {

/// There is no unit for `FloatingSpace`.
enum class AdType { Banner, Interstitial, RewardedVideo, FloatingSpace };
ENGINE_ENUM(AdType, Banner, Interstitial, RewardedVideo, FloatingSpace)

enum class AdStatus { Show, ShowError, Hide, Click, LoadSuccess, LoadError };
ENGINE_ENUM(AdStatus, Show, ShowError, Hide, Click, LoadSuccess, LoadError)

}  // namespace Tarnwell::MobileToolkit::Ads
