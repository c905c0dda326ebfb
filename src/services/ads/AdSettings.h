#pragma once

#include <string>

#include "core/collections/SerializableDictionaryV1.h"
#include "services/ads/AdSettingsField.h"
#include "services/ads/AdType.h"
#include "services/toolkit/MTSettingsFile.h"

namespace Tarnwell::MobileToolkit::Ads {

/// The network's ids for one placement. Only the international one is used at run time.
struct Placement {
    static void Describe(engine::TypeInfo<Placement>& type);

    std::string InternationalPlacementID;
    std::string ChinesePlacementID;
};

using SerializableDictionaries::V1::StringStringDictionary;
using PlacementDictionary = SerializableDictionaries::V1::SerializableDictionary<std::string, Placement>;

/// Which ad platform runs, with which units, placements and pacing. See resources/MTAdSettings.yaml.
class AdSettings final : public Common::MTSettingsFile<AdSettings> {
public:
    enum class Platform { Android, iOS };
    using SettingsDictionary = StringStringDictionary;

    static constexpr std::string_view RESOURCES_PATH = "MTAdSettings";
    static constexpr std::string_view ASSETS_PATH = "Assets/TarnwellConfig/Resources/MTAdSettings.asset";
    static constexpr const char* DEFAULT_PLACEMENT = "default";
    static constexpr const char* LQ_PLACEMENT_SUFFIX = "_lq";
    static std::string DEFAULT_PLACEMENT_LQ() { return std::string(DEFAULT_PLACEMENT) + LQ_PLACEMENT_SUFFIX; }

    static void Describe(engine::TypeInfo<AdSettings>& type);

    /// Gives every placement map its two defaults; an authored map then takes its place.
    AdSettings();

    std::string GetDefaultPlacementName(AdType adType) const;
    /// Both throw for `FloatingSpace`.
    PlacementDictionary& GetPlacementDictionary(AdType adType, Platform platform = Platform::Android);
    StringStringDictionary& GetOldPlacementDictionary(AdType adType, Platform platform = Platform::Android);
    /// An unknown name gives the default placement's id. Throws when that is missing too.
    std::string GetPlacementID(AdType adType, const std::string& placementName);

    static bool IsSupportedLQPlacementType(AdType adType) { return adType == AdType::Interstitial; }
    bool ShouldUseLQPlacement(AdType adType) const;
    /// True when the connection is poor.
    static bool CheckInternetConnection();

    /// A text that is not in the type's format throws. Only "True" is true.
    int GetSettingsAsInt(const std::string& key, int fallback = 0) const;
    std::string GetSettingsAsString(const std::string& key, std::string fallback = {}) const;
    bool GetSettingsAsBool(const std::string& key, bool fallback = false) const;
    float GetSettingsAsFloat(const std::string& key, float fallback = 0) const;
    engine::Color GetSettingsAsColor(const std::string& key, engine::Color fallback = engine::TRANSPARENT) const;

    template <class T>
    void SetSettings(const std::string& key, const T& value) {
        if constexpr (std::is_same_v<T, engine::Color>) {
            m_Settings.Set(key, ToString(value));
        } else if constexpr (std::is_same_v<T, bool>) {
            m_Settings.Set(key, value ? "True" : "False");
        } else if constexpr (std::is_enum_v<T>) {
            SetSettings(key, static_cast<int>(value));
        } else {
            m_Settings.Set(key, fmt::to_string(value));
        }
    }

    /// Colours are twelve digits: RRRGGGBBBAAA.
    static engine::Color ToColor(std::string_view text);
    static std::string ToString(const engine::Color& color);

    /// Overwrites every marked field of an adapter, with zero where its key is missing.
    static void LoadSettingsIntoObject(IAdSettingsUser& caller);

    std::string MainAdPlatformClassName;  ///< Empty for no ads at all.
    bool EnableBanners = false;
    bool EnableInterstitials = false;
    bool EnableRewardedVideos = false;
    bool ShowBannerOnLoad = false;
    int MaxTriesBetweenInterstitials = 0;
    int MaxTimeBetweenFullScreenAd = 0;  ///< Seconds.
    bool FakeInterstitialsAvailable = true;
    bool FakeRewardedVideosAvailable = true;
    bool EnableConnectionPlacements = false;  ///< On a poor connection, interstitials use their own placement.

private:
    void MigratePlacements(AdType adType, Platform platform);

    // The older maps, from name to id.
    StringStringDictionary m_BannerPlacements_iOS, m_InterstitialPlacements_iOS, m_RewardedPlacements_iOS;
    StringStringDictionary m_BannerPlacements_Android, m_InterstitialPlacements_Android, m_RewardedPlacements_Android;

    PlacementDictionary m_NewBannerPlacements_iOS, m_NewInterstitialPlacements_iOS, m_NewRewardedPlacements_iOS;
    PlacementDictionary m_NewBannerPlacements_Android, m_NewInterstitialPlacements_Android,
        m_NewRewardedPlacements_Android;

    SettingsDictionary m_Settings;  ///< By the name of the adapter's field.
};

}  // namespace Tarnwell::MobileToolkit::Ads
