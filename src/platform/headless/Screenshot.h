#pragma once

#include <string>

namespace platform {

/// Draws the running application's scene as it stands, and writes it as a PNG file. Throws when that fails.
void SaveScreenshot(const std::string& file);

}  // namespace platform
