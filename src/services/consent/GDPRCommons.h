#pragma once

#include <string>
#include <string_view>

#include "engine/text/Json.h"
#include "services/toolkit/ProjectType.h"

/// The consent texts: resources/gdpr_en.json and gdpr_fr.json. They stand apart from the localisation table, which
/// is not loaded yet when consent is asked.
namespace Tarnwell::MobileToolkit::GDPR::GDPRCommons {

/// In French on a French device, else in English. Empty when the file is missing.
engine::Json GetLocalizationDictionary(ProjectType projectType);

/// A text that is missing shows as its key, with a warning, so that a panel can still be answered.
std::string GetText(const engine::Json& dictionary, std::string_view section, std::string_view key);

}  // namespace Tarnwell::MobileToolkit::GDPR::GDPRCommons
