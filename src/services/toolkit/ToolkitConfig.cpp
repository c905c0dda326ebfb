/*
 * Loads, edits and writes the feature manifest through one cached copy. Get fills the cache from
 * the packaged resource, while Reload and Save work on the project file at the full path. The
 * groups share one interface, so the manifest can merge their features without knowing that the
 * ads group derives its list from other fields.
 */
#include "services/toolkit/ToolkitConfig.h"

#include <fstream>
#include <iterator>

#include "core/assets/TWLPath.h"
#include "core/web/JSONUtils.h"
#include "engine/base/Static.h"

namespace Tarnwell::MobileToolkit::ToolkitConfig {
namespace {

namespace JSONUtils = JSONTools::JSONUtils;
using Core::Commons::ShortPath;

constexpr const char* CONFIG_PATH = "TarnwellConfig/Resources/Tarnwell_LocalConfig.json";

engine::Static<std::optional<Manifest>> s_Manifest;

std::string FullConfigPath() {
    return ShortPath(CONFIG_PATH).ToFullPath().ToString();
}

}  // namespace

void FeatureGroup::ListFields(RecordFields& fields) {
    fields.Field("EnabledFeatures", EnabledFeatures);
}

void AdsFeatureGroup::ListFields(RecordFields& fields) {
    fields.Field("MainPlatform", MainPlatform);
    fields.Field("MediationPlatforms", MediationPlatforms);
    // Filling the fields may have replaced either platform value, so the derived list has to be
    // rebuilt on the next request.
    m_IsDirty = true;
}

const FeatureList& AdsFeatureGroup::UpdateEnabledFeatures() {
    // The exchange clears the flag as it reads it, so the list is rebuilt once per batch of
    // changes. With main platform A and mediation B, C the result is A, B, C; with an empty main
    // platform it is B, C.
    if (std::exchange(m_IsDirty, false)) {
        m_EnabledFeatures = MediationPlatforms;
        if (!MainPlatform.empty()) m_EnabledFeatures.insert(m_EnabledFeatures.begin(), MainPlatform);
    }
    return m_EnabledFeatures;
}

void AdsFeatureGroup::SetMainPlatform(std::string platform) {
    MainPlatform = std::move(platform);
    m_IsDirty = true;
}

void AdsFeatureGroup::AddMediationPlatform(std::string platform) {
    MediationPlatforms.push_back(std::move(platform));
    m_IsDirty = true;
}

void AdsFeatureGroup::RemoveMediationPlatform(const std::string& platform) {
    // Removes each entry equal to the name, and does nothing if there is none. The main platform
    // is left alone even if it has the same name.
    std::erase(MediationPlatforms, platform);
    m_IsDirty = true;
}

void AdsFeatureGroup::ClearAllMediation() {
    MediationPlatforms.clear();
    m_IsDirty = true;
}

void Manifest::ListFields(RecordFields& fields) {
    fields.Field("Ads", Ads);
    fields.Field("SpecialAds", SpecialAds);
    fields.Field("Analytics", Analytics);
    fields.Field("Attribution", Attribution);
    fields.Field("PlatformFeatures", PlatformFeatures);
}

std::set<std::string> Manifest::GetEnabledFeatures() {
    std::set<std::string> features;
    BaseFeatureGroup* const groups[] = {&Ads, &SpecialAds, &Analytics, &Attribution, &PlatformFeatures};
    for (BaseFeatureGroup* group : groups) {
        // The set merges duplicates: a feature listed under both Ads and SpecialAds appears once.
        for (const std::string& feature : group->GetEnabledFeatures()) features.insert(feature);
    }
    return features;
}

std::optional<Manifest>& Get(bool forceReload) {
    std::optional<Manifest>& manifest = *s_Manifest;
    if (!manifest || forceReload) {
        manifest = JSONUtils::ParseAsset<Manifest>(ShortPath(CONFIG_PATH).ResourcePath(), true);
    }
    return manifest;
}

void Reload() {
    std::ifstream file(FullConfigPath(), std::ios::binary);
    // Throws before the cache is assigned, so a file that cannot be opened leaves the previous
    // manifest in place.
    if (!file) throw std::runtime_error("Cannot read " + FullConfigPath());
    *s_Manifest = JSONUtils::ParseText<Manifest>(std::string(std::istreambuf_iterator<char>(file), {}));
}

void Save() {
    JSONUtils::Serialize(s_Manifest->value(), FullConfigPath(), true);
}

}  // namespace Tarnwell::MobileToolkit::ToolkitConfig
