#pragma once

#include <memory>

#include "engine/storage/Storage.h"

namespace platform {

/// A folder of the file system, made when it is first written to.
std::shared_ptr<engine::Storage> MakeDiskStorage(std::string folder);

/// The player's data folder, made now. Where that fails, says so once, and keeps the data in memory only.
std::shared_ptr<engine::Storage> OpenDataFolder(const std::string& folder);

/// The content that ships beside the running program's bin/ folder, with the fonts under "fonts/". Read-only.
std::shared_ptr<engine::Storage> MakeShippedContent();

}  // namespace platform
