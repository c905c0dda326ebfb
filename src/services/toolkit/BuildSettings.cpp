/*
 * Ties the build settings' fields to the names they have in the asset, and answers the playtest
 * question from that asset.
 */
#include "services/toolkit/BuildSettings.h"

namespace Tarnwell::MobileToolkit::BuildSystem {

void BuildSettings::Describe(engine::TypeInfo<BuildSettings>& type) {
    type.Field("AutomaticallyGenerateManifest", &BuildSettings::AutomaticallyGenerateManifest);
    type.Field("AutomaticallyGenerateLink", &BuildSettings::AutomaticallyGenerateLink);
    type.Field("ChineseProductName", &BuildSettings::ChineseProductName);
    type.Field("InternationalBundleID", &BuildSettings::InternationalBundleID);
    type.Field("ChineseServicesProjectID", &BuildSettings::ChineseServicesProjectID);
    type.Field("IsPlaytestBuild", &BuildSettings::IsPlaytestBuild);
}

// Goes through `Required`, so a missing asset throws here instead of passing for a normal build.
bool IsPlaytest() {
    return BuildSettings::Required().IsPlaytestBuild;
}

}  // namespace Tarnwell::MobileToolkit::BuildSystem
