#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Tarnwell {
class RecordFields;
}

/// The project's manifest of enabled features, for the packaging tools. The running game does not read it.
namespace Tarnwell::MobileToolkit::ToolkitConfig {

using FeatureList = std::vector<std::string>;

class BaseFeatureGroup {
public:
    virtual ~BaseFeatureGroup() = default;

    virtual FeatureList GetEnabledFeatures() const = 0;
    bool IsEnabled() const { return !GetEnabledFeatures().empty(); }
};

class FeatureGroup final : public BaseFeatureGroup {
public:
    void ListFields(RecordFields& fields);

    FeatureList GetEnabledFeatures() const override { return EnabledFeatures; }
    void AddFeature(std::string feature) { EnabledFeatures.push_back(std::move(feature)); }
    void RemoveFeature(const std::string& feature) { std::erase(EnabledFeatures, feature); }

    FeatureList EnabledFeatures;
};

class AdsFeatureGroup final : public BaseFeatureGroup {
public:
    void ListFields(RecordFields& fields);

    /// The main platform, if there is one, and then the mediated ones.
    FeatureList GetEnabledFeatures() const override;

    const std::string& GetMainPlatform() const { return MainPlatform; }
    void SetMainPlatform(std::string platform) { MainPlatform = std::move(platform); }
    const FeatureList& GetMediationPlatforms() const { return MediationPlatforms; }
    void AddMediationPlatform(std::string platform) { MediationPlatforms.push_back(std::move(platform)); }
    void RemoveMediationPlatform(const std::string& platform) { std::erase(MediationPlatforms, platform); }
    void ClearAllMediation() { MediationPlatforms.clear(); }

private:
    std::string MainPlatform;
    FeatureList MediationPlatforms;
};

struct Manifest {
    void ListFields(RecordFields& fields);

    std::set<std::string> GetEnabledFeatures() const;
    bool IsFeatureEnabled(const std::string& featureID) const { return GetEnabledFeatures().contains(featureID); }

    AdsFeatureGroup Ads;
    FeatureGroup SpecialAds;
    FeatureGroup Analytics;
    FeatureGroup Attribution;
    FeatureGroup PlatformFeatures;
};

/// The cached manifest, read from the resources when there is none yet. Empty when the resource is missing.
std::optional<Manifest>& Get(bool forceReload = false);
/// Reads the project's own file into the cache.
void Reload();
/// Writes the cached manifest to that file. Throws when nothing is cached.
void Save();

}  // namespace Tarnwell::MobileToolkit::ToolkitConfig
