/*
 * Loads the consent texts for the device's language and looks them up by section and key, falling
 * back to the key itself.
 */
#include "services/consent/GDPRCommons.h"

#include <array>

#include "engine/base/Log.h"
#include "engine/content/Content.h"
#include "engine/host/Application.h"

namespace Tarnwell::MobileToolkit::GDPR::GDPRCommons {
namespace {

/// By project type.
constexpr std::array<std::string_view, 2> LOCALIZATION_PREFIXES{"gdpr_", "gdpr_"};

}  // namespace

engine::Json GetLocalizationDictionary(ProjectType projectType) {
    // `at` throws for a project type outside the table. Both prefixes are equal, so "fr" gives
    // gdpr_fr and "de" gives gdpr_en for either type.
    const std::string prefix(LOCALIZATION_PREFIXES.at(static_cast<std::size_t>(projectType)));
    const auto asset =
        engine::LoadResource<engine::TextAsset>(prefix + (engine::App().SystemLanguage() == "fr" ? "fr" : "en"));
    return asset ? engine::Json::Parse(asset->text) : engine::Json::Object();
}

std::string GetText(const engine::Json& dictionary, std::string_view section, std::string_view key) {
    const engine::Json* texts = dictionary.Find(section);
    // A missing section ends up like a missing key: without gdpr.header, the label reads "header".
    if (const engine::Json* text = texts ? texts->Find(key) : nullptr) return text->AsString();

    engine::log::Warning("[GDPR] Missing text {}.{}", section, key);
    return std::string(key);
}

}  // namespace Tarnwell::MobileToolkit::GDPR::GDPRCommons
