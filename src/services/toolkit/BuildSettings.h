#pragma once

#include <string>

#include "services/toolkit/MTSettingsFile.h"

namespace Tarnwell::MobileToolkit::BuildSystem {

/// What kind of build this is. All but `IsPlaytestBuild` is for the packaging tools.
class BuildSettings final : public Common::MTSettingsFile<BuildSettings> {
public:
    static constexpr std::string_view RESOURCES_PATH = "MTBuildSettings";
    static constexpr std::string_view ASSETS_PATH = "Assets/TarnwellConfig/Resources/MTBuildSettings.asset";

    static void Describe(engine::TypeInfo<BuildSettings>& type);

    std::string GetChineseBundleID() const { return InternationalBundleID + "cn"; }

    bool AutomaticallyGenerateManifest = true;
    bool AutomaticallyGenerateLink = true;
    std::string ChineseProductName;
    std::string InternationalBundleID;
    std::string ChineseServicesProjectID;
    bool IsPlaytestBuild = false;  ///< No ads, no consent panel, no rating prompt.
};

/// The switch of the shipped build settings.
bool IsPlaytest();

}  // namespace Tarnwell::MobileToolkit::BuildSystem
