/*
 * Holds the ad configuration in two forms: typed fields with placement maps, and a text dictionary
 * for the settings of individual adapters. Construction fills the placement maps with default
 * entries. A lookup turns a placement name into a network id and falls back to a default that can
 * depend on connection quality. For an adapter, LoadSettingsIntoObject walks the fields it
 * declares and converts the stored texts to the types of their targets. Colours are stored as
 * fixed-width digits, so ToColor and ToString must change together.
 */
#include "services/ads/AdSettings.h"

#include <cmath>

#include "engine/text/Numbers.h"
#include "services/toolkit/InternetChecker.h"

namespace Tarnwell::MobileToolkit::Ads {
namespace {

constexpr std::size_t CHANNEL_DIGITS = 3;

// Returns one of the maps passed in, not a copy, so callers can change the settings through it.
// FloatingSpace matches no case and throws.
template <class Map>
Map& ByType(AdType adType, Map& banner, Map& interstitial, Map& rewarded) {
    if (adType == AdType::Banner) return banner;
    if (adType == AdType::Interstitial) return interstitial;
    if (adType == AdType::RewardedVideo) return rewarded;
    throw std::invalid_argument("[AdSettings] Unexpected AdType");
}

// Visitor for the target of a settings field: the pointer type picks the parser. An enum has no
// pointer overload and arrives through a setter that takes the number. It holds references, so it
// must not outlive the settings and the key.
struct FieldReader {
    void operator()(int* field) const { *field = settings.GetSettingsAsInt(key); }
    void operator()(std::string* field) const { *field = settings.GetSettingsAsString(key); }
    void operator()(bool* field) const { *field = settings.GetSettingsAsBool(key); }
    void operator()(float* field) const { *field = settings.GetSettingsAsFloat(key); }
    void operator()(engine::Color* field) const { *field = settings.GetSettingsAsColor(key); }
    void operator()(const AdSettingsField::EnumSetter& set) const { set(settings.GetSettingsAsInt(key)); }

    const AdSettings& settings;
    const std::string& key;
};

}  // namespace

void Placement::Describe(engine::TypeInfo<Placement>& type) {
    type.Field("InternationalPlacementID", &Placement::InternationalPlacementID);
    type.Field("ChinesePlacementID", &Placement::ChinesePlacementID);
}

// The strings tie stored data to members; changing one detaches the values saved under the old
// name.
void AdSettings::Describe(engine::TypeInfo<AdSettings>& type) {
    type.Field("MainAdPlatformClassName", &AdSettings::MainAdPlatformClassName);
    type.Field("EnableBanners", &AdSettings::EnableBanners);
    type.Field("EnableInterstitials", &AdSettings::EnableInterstitials);
    type.Field("EnableRewardedVideos", &AdSettings::EnableRewardedVideos);
    type.Field("m_BannerPlacements_iOS", &AdSettings::m_BannerPlacements_iOS);
    type.Field("m_InterstitialPlacements_iOS", &AdSettings::m_InterstitialPlacements_iOS);
    type.Field("m_RewardedPlacements_iOS", &AdSettings::m_RewardedPlacements_iOS);
    type.Field("m_BannerPlacements_Android", &AdSettings::m_BannerPlacements_Android);
    type.Field("m_InterstitialPlacements_Android", &AdSettings::m_InterstitialPlacements_Android);
    type.Field("m_RewardedPlacements_Android", &AdSettings::m_RewardedPlacements_Android);
    type.Field("m_NewBannerPlacements_iOS", &AdSettings::m_NewBannerPlacements_iOS);
    type.Field("m_NewInterstitialPlacements_iOS", &AdSettings::m_NewInterstitialPlacements_iOS);
    type.Field("m_NewRewardedPlacements_iOS", &AdSettings::m_NewRewardedPlacements_iOS);
    type.Field("m_NewBannerPlacements_Android", &AdSettings::m_NewBannerPlacements_Android);
    type.Field("m_NewInterstitialPlacements_Android", &AdSettings::m_NewInterstitialPlacements_Android);
    type.Field("m_NewRewardedPlacements_Android", &AdSettings::m_NewRewardedPlacements_Android);
    type.Field("ShowBannerOnLoad", &AdSettings::ShowBannerOnLoad);
    type.Field("MaxTriesBetweenInterstitials", &AdSettings::MaxTriesBetweenInterstitials);
    type.Field("MaxTimeBetweenFullScreenAd", &AdSettings::MaxTimeBetweenFullScreenAd);
    type.Field("FakeInterstitialsAvailable", &AdSettings::FakeInterstitialsAvailable);
    type.Field("FakeRewardedVideosAvailable", &AdSettings::FakeRewardedVideosAvailable);
    type.Field("EnableConnectionPlacements", &AdSettings::EnableConnectionPlacements);
    type.Field("m_Settings", &AdSettings::m_Settings);
}

AdSettings::AdSettings() {
    // Two platforms times three ad types gives six maps. FloatingSpace is left out because the map
    // lookups throw for it.
    for (const Platform platform : {Platform::iOS, Platform::Android}) {
        for (const AdType adType : {AdType::Banner, AdType::Interstitial, AdType::RewardedVideo}) {
            MigratePlacements(adType, platform);
        }
    }
}

void AdSettings::MigratePlacements(AdType adType, Platform platform) {
    StringStringDictionary& older = GetOldPlacementDictionary(adType, platform);
    PlacementDictionary& placements = GetPlacementDictionary(adType, platform);
    if (older.Count() > 0) {
        for (const auto& [name, id] : older) placements.Set(name, {id, DEFAULT_PLACEMENT});
        older.Clear();
        return;
    }
    // A default starts with its own name as both ids: default gets default twice, and default_lq
    // gets default_lq twice. An entry that already exists is kept.
    for (const std::string& name : {std::string(DEFAULT_PLACEMENT), DEFAULT_PLACEMENT_LQ()}) {
        if (!placements.ContainsKey(name)) placements.Add(name, {name, name});
    }
}

PlacementDictionary& AdSettings::GetPlacementDictionary(AdType adType, Platform platform) {
    if (platform == Platform::Android) {
        return ByType(adType, m_NewBannerPlacements_Android, m_NewInterstitialPlacements_Android,
                      m_NewRewardedPlacements_Android);
    }
    return ByType(adType, m_NewBannerPlacements_iOS, m_NewInterstitialPlacements_iOS, m_NewRewardedPlacements_iOS);
}

StringStringDictionary& AdSettings::GetOldPlacementDictionary(AdType adType, Platform platform) {
    if (platform == Platform::Android) {
        return ByType(adType, m_BannerPlacements_Android, m_InterstitialPlacements_Android,
                      m_RewardedPlacements_Android);
    }
    return ByType(adType, m_BannerPlacements_iOS, m_InterstitialPlacements_iOS, m_RewardedPlacements_iOS);
}

std::string AdSettings::GetDefaultPlacementName(AdType adType) const {
    return ShouldUseLQPlacement(adType) ? DEFAULT_PLACEMENT_LQ() : DEFAULT_PLACEMENT;
}

std::string AdSettings::GetPlacementID(AdType adType, const std::string& placementName) {
    const PlacementDictionary& placements = GetPlacementDictionary(adType);
    const Placement* named = placements.TryGetValue(placementName);
    // A known name wins whatever the connection. An unknown interstitial name on a poor
    // connection, with EnableConnectionPlacements on, gives the id of default_lq; otherwise it
    // gives that of default.
    return (named ? *named : placements[GetDefaultPlacementName(adType)]).InternationalPlacementID;
}

bool AdSettings::ShouldUseLQPlacement(AdType adType) const {
    // The connection check comes last, so it runs only for interstitials with the switch on.
    return IsSupportedLQPlacementType(adType) && EnableConnectionPlacements && CheckInternetConnection();
}

bool AdSettings::CheckInternetConnection() {
    return !InternetChecker::HasHQConnection();
}

int AdSettings::GetSettingsAsInt(const std::string& key, int fallback) const {
    const std::string* text = m_Settings.TryGetValue(key);
    // The fallback covers a missing key and nothing else: a text that is present gets parsed, even
    // an empty one.
    return text ? engine::ParseNumber<int>(*text) : fallback;
}

std::string AdSettings::GetSettingsAsString(const std::string& key, std::string fallback) const {
    const std::string* text = m_Settings.TryGetValue(key);
    return text ? *text : fallback;
}

bool AdSettings::GetSettingsAsBool(const std::string& key, bool fallback) const {
    const std::string* text = m_Settings.TryGetValue(key);
    // Matches the exact text that SetSettings writes. A stored "true" or "1" gives false, even
    // with a fallback of true.
    return text ? *text == "True" : fallback;
}

float AdSettings::GetSettingsAsFloat(const std::string& key, float fallback) const {
    const std::string* text = m_Settings.TryGetValue(key);
    return text ? engine::ParseNumber<float>(*text) : fallback;
}

engine::Color AdSettings::GetSettingsAsColor(const std::string& key, engine::Color fallback) const {
    const std::string* text = m_Settings.TryGetValue(key);
    return text ? ToColor(*text) : fallback;
}

engine::Color AdSettings::ToColor(std::string_view text) {
    // Checked up front because the slices below need twelve characters; characters beyond the
    // twelfth are ignored.
    if (text.size() < 4 * CHANNEL_DIGITS) throw engine::FormatError("[AdSettings] A colour needs twelve digits");
    const auto channel = [text](std::size_t index) {
        // Channel 1 takes the characters at 3 to 5: in 183043227255 that is 043, which gives 43 /
        // 255, about 0.169.
        return static_cast<float>(engine::ParseNumber<int>(text.substr(index * CHANNEL_DIGITS, CHANNEL_DIGITS))) / 255;
    };
    return {channel(0), channel(1), channel(2), channel(3)};
}

std::string AdSettings::ToString(const engine::Color& color) {
    std::string text;
    for (const float channel : {color.r, color.g, color.b, color.a}) {
        // Padding turns 43 into 043, so the next channel starts where ToColor expects it. Rounding
        // absorbs the float error left by the division by 255, where truncation could give 42.
        // Channels must lie between 0 and 1: a value of 4 would write 1020 and shift the digits
        // after it.
        text += fmt::format("{:03}", std::lround(channel * 255));
    }
    return text;
}

void AdSettings::LoadSettingsIntoObject(IAdSettingsUser& caller) {
    const AdSettings& settings = Required();
    for (const AdSettingsField& field : caller.AdSettingsFields()) {
        // The readers pass no fallback, so an adapter cannot keep a default by initialising its
        // field; the value has to be in the settings. The targets point into the caller, which
        // must stay alive during the loop.
        std::visit(FieldReader{settings, field.key}, field.target);
    }
}

}  // namespace Tarnwell::MobileToolkit::Ads
