#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/TypeInfo.h"

/// Paths are relative to content/ and leave out the ending: "materials/track". Each file is loaded once.
namespace engine {

namespace detail {
std::shared_ptr<Asset> LoadAsset(std::string_view path, const Type& wanted, Matcher matches);
std::shared_ptr<Asset> FindAsset(std::string_view path, const Type& wanted, Matcher matches);
std::vector<std::shared_ptr<Asset>> LoadAssetsIn(std::string_view folder, const Type& wanted, Matcher matches);
std::vector<std::shared_ptr<Asset>> LoadedAssets(Matcher matches);

template <class T>
std::vector<std::shared_ptr<T>> CastAll(const std::vector<std::shared_ptr<Asset>>& assets) {
    std::vector<std::shared_ptr<T>> result;
    for (const auto& asset : assets) result.push_back(std::static_pointer_cast<T>(asset));
    return result;
}
}  // namespace detail

/// Throws `ContentError` when the file is missing, faulty or of another type.
template <class T>
std::shared_ptr<T> LoadAsset(std::string_view path) {
    return std::static_pointer_cast<T>(detail::LoadAsset(path, TypeOf<T>(), &detail::Is<T>));
}

/// The never-activated tree of a template file, to read or to `Instantiate`. Throws like `LoadAsset`.
SceneObject& LoadTemplate(std::string_view path);

/// An asset under resources/, by name. Empty when there is none; throws when it is of another type.
template <class T>
std::shared_ptr<T> LoadResource(std::string_view name) {
    const std::string path = "resources/" + std::string(name);
    return std::static_pointer_cast<T>(detail::FindAsset(path, TypeOf<T>(), &detail::Is<T>));
}

/// A template under resources/, by name. Empty when there is none.
Ref<SceneObject> LoadResourceTemplate(std::string_view name);

/// The assets of one type under a folder of resources/, in the order of their paths.
template <class T>
std::vector<std::shared_ptr<T>> LoadAllResources(std::string_view folder) {
    return detail::CastAll<T>(detail::LoadAssetsIn("resources/" + std::string(folder), TypeOf<T>(), &detail::Is<T>));
}

/// The assets of one type that have been loaded from files so far, in the order of their paths.
template <class T>
std::vector<std::shared_ptr<T>> LoadedAssets() {
    return detail::CastAll<T>(detail::LoadedAssets(&detail::Is<T>));
}

/// The bytes of a file, named with its ending: "shaders/lit.frag", "fonts/Quicksand-Bold.ttf".
std::optional<std::string> ReadContentFile(std::string_view path);

/// The paths, with endings, of all files under a folder, sorted.
std::vector<std::string> ListContentFiles(std::string_view folder);

/// Loads a file as whatever it is, to check it. Files that are neither YAML nor a known asset are passed over.
void CheckContentFile(std::string_view path);

}  // namespace engine
