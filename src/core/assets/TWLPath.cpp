#include "core/assets/TWLPath.h"

#include <filesystem>
#include <stdexcept>

#include "engine/host/Application.h"
#include "engine/storage/Storage.h"
#include "engine/text/Strings.h"

namespace Tarnwell::Core::Commons {
namespace {

using Path = std::filesystem::path;

constexpr std::string_view ASSETS = "Assets";

std::string AssetsFolder() {
    return engine::App().GetHost().content->Location();
}

std::string Combine(std::string_view folder, std::string_view path) {
    return (Path(folder) / path).generic_string();
}

std::string WithFolderAs(const std::string& fullPath, std::string_view replacement) {
    std::string path = engine::ReplaceAll(fullPath, AssetsFolder(), replacement);
    if (path.starts_with('/') || path.starts_with('\\')) path.erase(0, 1);
    return path;
}

}  // namespace

std::string TWLPath::FileName() const {
    return Path(m_Path).filename().string();
}

std::string TWLPath::FileNameWithoutExtensions() const {
    return Path(m_Path).stem().string();
}

std::string TWLPath::DirectoryName() const {
    return Path(m_Path).parent_path().generic_string();
}

std::string TWLPath::ResourcePath() const {
    if (m_Path.find("Resources/") == std::string::npos) {
        throw std::invalid_argument("Cannot cast to ResourcePath, there's no occurence of Resources in the path");
    }
    return FileNameWithoutExtensions();
}

AssetPath::AssetPath(std::string path) : TWLPath(std::move(path)) {
    if (!m_Path.starts_with(ASSETS)) {
        throw std::invalid_argument("Invalid AssetPath exception: doesn't start with Assets");
    }
}

ShortPath AssetPath::ToShortPath() const {
    return m_Path.substr(ASSETS.size() + 1);
}

FullPath AssetPath::ToFullPath() const {
    return Combine(AssetsFolder(), m_Path.substr(ASSETS.size() + 1));
}

ShortPath::ShortPath(std::string path) : TWLPath(std::move(path)) {
    if (m_Path.starts_with(ASSETS)) {
        throw std::invalid_argument("Invalid ShortPath exception: should not start with Assets");
    }
}

AssetPath ShortPath::ToAssetPath() const {
    return Combine(ASSETS, m_Path);
}

FullPath ShortPath::ToFullPath() const {
    return Combine(AssetsFolder(), m_Path);
}

ShortPath FullPath::ToShortPath() const {
    return WithFolderAs(m_Path, "");
}

AssetPath FullPath::ToAssetPath() const {
    return WithFolderAs(m_Path, ASSETS);
}

ShortPath TWLPaths::GetModuleDirectory(std::string_view module) {
    return Combine(MODULES.ToString(), module);
}

ShortPath TWLPaths::GetPluginsPlatformDirectory(TWLBuildPlatform platform) {
    return Combine(PLUGINS.ToString(), engine::EnumName(platform));
}

}  // namespace Tarnwell::Core::Commons
