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

    virtual const FeatureList& GetEnabledFeatures() = 0;
    /// Brings a list that is derived from other fields up to date.
    virtual const FeatureList& UpdateEnabledFeatures() = 0;
    bool IsEnabled() { return !GetEnabledFeatures().empty(); }
};

class FeatureGroup final : public BaseFeatureGroup {
public:
    void ListFields(RecordFields& fields);

    const FeatureList& GetEnabledFeatures() override { return EnabledFeatures; }
    const FeatureList& UpdateEnabledFeatures() override { return EnabledFeatures; }
    void AddFeature(std::string feature) { EnabledFeatures.push_back(std::move(feature)); }
    void RemoveFeature(const std::string& feature) { std::erase(EnabledFeatures, feature); }

    FeatureList EnabledFeatures;
};

class AdsFeatureGroup final : public BaseFeatureGroup {
public:
    void ListFields(RecordFields& fields);

    /// The main platform, if there is one, and then the mediated ones.
    const FeatureList& GetEnabledFeatures() override { return UpdateEnabledFeatures(); }
    const FeatureList& UpdateEnabledFeatures() override;

    const std::string& GetMainPlatform() const { return MainPlatform; }
    void SetMainPlatform(std::string platform);
    const FeatureList& GetMediationPlatforms() const { return MediationPlatforms; }
    void AddMediationPlatform(std::string platform);
    void RemoveMediationPlatform(const std::string& platform);
    void ClearAllMediation();

private:
    std::string MainPlatform;
    FeatureList MediationPlatforms;
    FeatureList m_EnabledFeatures;
    bool m_IsDirty = true;  ///< The platforms have changed since `m_EnabledFeatures` was made.
};

struct Manifest {
    void ListFields(RecordFields& fields);

    std::set<std::string> GetEnabledFeatures();
    bool IsFeatureEnabled(const std::string& featureID) { return GetEnabledFeatures().contains(featureID); }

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
