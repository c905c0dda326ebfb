/*
 * Checks the toolkit's configuration in memory and on disk. The first test edits one manifest
 * through references and watches the lists of enabled features follow. The second runs an
 * application on a real folder and follows a change through saving, further editing and reloading.
 */
#include <filesystem>

#include <unistd.h>

#include "platform/files/DiskStorage.h"
#include "services/Phone.h"
#include "services/toolkit/ToolkitConfig.h"

namespace services_test {
namespace {

constexpr const char* RESOURCE = "resources/Tarnwell_LocalConfig.json";
// "b" is both a mediation platform and an analytics feature, which lets the tests see that the
// combined list names it once.
constexpr const char* MANIFEST = R"({"Ads": {"MainPlatform": "m", "MediationPlatforms": ["b"]},
                                     "Analytics": {"EnabledFeatures": ["b", "c"]}})";

TEST(ToolkitConfig, ListsEachEnabledFeatureOnceAndFollowsEveryChange) {
    Phone phone;
    EXPECT_FALSE(ToolkitConfig::Get());
    phone.AddFile(RESOURCE, MANIFEST);
    // The earlier Get found no file. The references taken here point into the live configuration,
    // so the edits below show up in both ads and manifest.
    ToolkitConfig::Manifest& manifest = ToolkitConfig::Get(true).value();
    ToolkitConfig::AdsFeatureGroup& ads = manifest.Ads;
    EXPECT_THAT(ads.GetEnabledFeatures(), ElementsAre("m", "b"));
    EXPECT_THAT(manifest.GetEnabledFeatures(), ElementsAre("b", "c", "m"));

    // An empty name removes the main platform. The ads list then goes from "m", "b" to "b", to
    // "b", "a", to "a" and finally to nothing, which turns the group off.
    ads.SetMainPlatform("");
    EXPECT_FALSE(manifest.IsFeatureEnabled("m"));
    ads.AddMediationPlatform("a");
    EXPECT_THAT(ads.GetEnabledFeatures(), ElementsAre("b", "a"));
    ads.RemoveMediationPlatform("b");
    EXPECT_THAT(ads.UpdateEnabledFeatures(), ElementsAre("a"));
    ads.ClearAllMediation();
    EXPECT_FALSE(ads.IsEnabled());
}

TEST(ToolkitConfig, IsSavedToTheProjectAndReloadedFromThere) {
    // The process id keeps test processes that run at the same time out of each other's folder.
    const std::string project = TempDir() + fmt::format("ringstride-project-{}", getpid());
    platform::HeadlessHost device;
    device.host.content = platform::MakeDiskStorage(project);
    // The disk folder replaces the device's own content, so the application settings are copied
    // into it before the Application is built.
    device.host.content->Write("settings/application.yaml", *device.content->Read("settings/application.yaml"));
    {
        const engine::Application application(device.host, RegisterStandins);
        EXPECT_THROW(ToolkitConfig::Reload(), std::runtime_error);
        EXPECT_ANY_THROW(ToolkitConfig::Save());

        device.host.content->Write(RESOURCE, MANIFEST);
        ToolkitConfig::Get()->Attribution.AddFeature("saved");
        ToolkitConfig::Save();
        EXPECT_TRUE(device.host.content->Exists("TarnwellConfig/Resources/Tarnwell_LocalConfig.json"));

        // This removal is never saved, so Reload brings "c" back, while "saved" survives because
        // it was written. Get(true) then shows the manifest without "saved".
        ToolkitConfig::Get()->Analytics.RemoveFeature("c");
        ToolkitConfig::Reload();
        EXPECT_THAT(ToolkitConfig::Get()->GetEnabledFeatures(), ElementsAre("b", "c", "m", "saved"));
        EXPECT_FALSE(ToolkitConfig::Get(true)->IsFeatureEnabled("saved"));
    }
    // Runs after the inner scope has destroyed the Application, so nothing there still uses the
    // folder.
    std::filesystem::remove_all(project);
}

}  // namespace
}  // namespace services_test
