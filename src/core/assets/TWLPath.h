#pragma once

#include <string>
#include <string_view>

#include "engine/base/Enum.h"

/// Keeps the three ways of naming a project file apart. The assets folder is content/, which asset paths call "Assets".
namespace Tarnwell::Core::Commons {

enum class TWLBuildPlatform { Editor, iOS, Android };
ENGINE_ENUM(TWLBuildPlatform, Editor, iOS, Android)

enum class TWLBuildConfig { Release, Debug };
ENGINE_ENUM(TWLBuildConfig, Release, Debug)

class AssetPath;
class FullPath;
class ShortPath;

/// The text is kept as it was given.
class TWLPath {
public:
    const std::string& ToString() const { return m_Path; }
    operator const std::string&() const { return m_Path; }

    std::string FileName() const;
    /// Only the last extension goes.
    std::string FileNameWithoutExtensions() const;
    std::string DirectoryName() const;
    /// The bare name of a file under a "Resources/" folder. Throws std::invalid_argument for any other.
    std::string ResourcePath() const;

protected:
    explicit TWLPath(std::string path) : m_Path(std::move(path)) {}

    std::string m_Path;
};

/// From the project's root. Throws std::invalid_argument unless it starts with "Assets".
class AssetPath final : public TWLPath {
public:
    AssetPath(std::string path);
    AssetPath(const char* path) : AssetPath(std::string(path)) {}

    ShortPath ToShortPath() const;
    FullPath ToFullPath() const;
};

/// From the assets folder. Throws std::invalid_argument if it starts with "Assets".
class ShortPath final : public TWLPath {
public:
    ShortPath(std::string path);
    ShortPath(const char* path) : ShortPath(std::string(path)) {}

    AssetPath ToAssetPath() const;
    FullPath ToFullPath() const;
};

class FullPath final : public TWLPath {
public:
    FullPath(std::string path) : TWLPath(std::move(path)) {}
    FullPath(const char* path) : TWLPath(path) {}

    ShortPath ToShortPath() const;
    AssetPath ToAssetPath() const;
};

/// The framework's own folders.
namespace TWLPaths {

inline const ShortPath BASE = "Tarnwell/";
inline const ShortPath MODULES = "Tarnwell/Modules";
inline const ShortPath TEMPLATES = "Tarnwell/Templates";
inline const ShortPath WIDGETS = "Tarnwell/Widgets";
inline const ShortPath THIRD_PARTY = "Tarnwell/ThirdPartyAssets";
inline const ShortPath PLUGINS = "Tarnwell/Plugins";
inline const ShortPath ACTIVE_PLUGINS = "Tarnwell/Plugins/Active";
inline const ShortPath DEPRECATED = "TarnwellDeprecated/";
inline const ShortPath SCRIPTS = "Scripts/";

ShortPath GetModuleDirectory(std::string_view module);
ShortPath GetPluginsPlatformDirectory(TWLBuildPlatform platform);

}  // namespace TWLPaths
}  // namespace Tarnwell::Core::Commons
