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
}

FeatureList AdsFeatureGroup::GetEnabledFeatures() const {
    FeatureList features = MediationPlatforms;
    if (!MainPlatform.empty()) features.insert(features.begin(), MainPlatform);
    return features;
}

void Manifest::ListFields(RecordFields& fields) {
    fields.Field("Ads", Ads);
    fields.Field("SpecialAds", SpecialAds);
    fields.Field("Analytics", Analytics);
    fields.Field("Attribution", Attribution);
    fields.Field("PlatformFeatures", PlatformFeatures);
}

std::set<std::string> Manifest::GetEnabledFeatures() const {
    std::set<std::string> features;
    const BaseFeatureGroup* const groups[] = {&Ads, &SpecialAds, &Analytics, &Attribution, &PlatformFeatures};
    for (const BaseFeatureGroup* group : groups) {
        for (const std::string& feature : group->GetEnabledFeatures()) features.insert(feature);
    }
    return features;
}

std::optional<Manifest>& Get(bool forceReload) {
    std::optional<Manifest>& manifest = *s_Manifest;
    if (!manifest || forceReload)
        manifest = JSONUtils::ParseAsset<Manifest>(ShortPath(CONFIG_PATH).ResourcePath(), true);
    return manifest;
}

void Reload() {
    std::ifstream file(FullConfigPath(), std::ios::binary);
    if (!file) throw std::runtime_error("Cannot read " + FullConfigPath());
    *s_Manifest = JSONUtils::ParseText<Manifest>(std::string(std::istreambuf_iterator<char>(file), {}));
}

void Save() {
    JSONUtils::Serialize(s_Manifest->value(), FullConfigPath(), true);
}

}  // namespace Tarnwell::MobileToolkit::ToolkitConfig
