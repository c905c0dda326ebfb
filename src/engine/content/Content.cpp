/*
 * Gives the rest of the engine its access to content, by passing requests on to the application's
 * one `ContentCache` or to the host's storage. The cache looks assets up by path alone, so the
 * functions here test the result against the wanted type and turn a mismatch into an error. Paths
 * carry an ending when they name files and lose it before they reach the cache.
 */
#include "engine/content/Content.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/content/ContentCache.h"
#include "engine/content/Registry.h"
#include "engine/host/Application.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/Storage.h"

namespace engine {
namespace {

ContentCache& Cache() {
    return System<ContentCache>();
}

std::string_view EndingOf(std::string_view file) {
    // Without a dot, `rfind` gives `npos`, which `substr` would reject with an exception; the
    // minimum turns it into the size, so "track" has an empty ending.
    return file.substr(std::min(file.rfind('.'), file.size()));
}

std::string_view WithoutEnding(std::string_view file) {
    return file.substr(0, file.rfind('.'));
}

/// The asset type of a file, named with its ending. Null for a template or an unknown kind of file.
const Type* AssetTypeOf(std::string_view file) {
    // YAML is shared by assets and templates, so the ending does not settle the type and the
    // document itself must be consulted.
    if (EndingOf(file) == ".yaml") return Cache().DeclaredType(WithoutEnding(file));
    for (const auto& [name, type] : App().GetRegistry().Types()) {
        if (std::ranges::count(type->Endings(), EndingOf(file))) return type;
    }
    return nullptr;
}

std::string WrongType(std::string_view path, const Type& wanted) {
    return fmt::format("{} is not a {}", path, wanted.FullName());
}

std::string Missing(std::string_view path, const Type& wanted) {
    return fmt::format("there is no {} at {}", wanted.FullName(), path);
}

}  // namespace

void TextAsset::Describe(TypeInfo<TextAsset>& type) {
    // The field serves text assets written as YAML, while the decoder below serves the three plain
    // endings.
    type.Field("text", &TextAsset::text);
    type.FromFile({".txt", ".csv", ".json"},
                  [](TextAsset& asset, std::string bytes) { asset.text = WithoutByteOrderMark(std::move(bytes)); });
}

std::shared_ptr<Asset> detail::FindAsset(std::string_view path, const Type& wanted, Matcher matches) {
    auto asset = Cache().FindAsset(path, wanted);
    // The cache returns whatever is already loaded under the path, even if it was first asked for
    // as another type.
    if (asset && !matches(*asset)) throw ContentError(WrongType(path, wanted));
    return asset;
}

std::shared_ptr<Asset> detail::LoadAsset(std::string_view path, const Type& wanted, Matcher matches) {
    auto asset = FindAsset(path, wanted, matches);
    if (!asset) throw ContentError(Missing(path, wanted));
    return asset;
}

std::shared_ptr<Asset> detail::ReadAsset(const Value& value, const Type& wanted, Matcher matches) {
    if (value.IsNull()) return nullptr;
    // A scalar is a path and gives the shared asset; anything else is built in place as a new one.
    auto asset = value.IsScalar() ? Cache().FindAsset(value.Text(), wanted) : Cache().MakeAsset(value, wanted);
    if (!asset) value.Fail(Missing(value.Text(), wanted));
    if (!matches(*asset)) value.Fail(WrongType(asset->Name(), wanted));
    return asset;
}

// Each file decides its own type and the matcher filters afterwards, so assets of other types in
// the folder are loaded too and then left out.
std::vector<std::shared_ptr<Asset>> detail::LoadAssetsIn(std::string_view folder, const Type&, Matcher matches) {
    std::vector<std::shared_ptr<Asset>> assets;
    for (const std::string& file : ListContentFiles(folder)) {
        const Type* type = AssetTypeOf(file);
        if (!type) continue;
        auto asset = Cache().FindAsset(WithoutEnding(file), *type);
        if (matches(*asset)) assets.push_back(std::move(asset));
    }
    return assets;
}

// Assets written in place are not among these, because `MakeAsset` does not enter them in the
// cache.
std::vector<std::shared_ptr<Asset>> detail::LoadedAssets(Matcher matches) {
    std::vector<std::shared_ptr<Asset>> assets;
    for (const auto& [path, asset] : Cache().Assets()) {
        if (matches(*asset)) assets.push_back(asset);
    }
    return assets;
}

SceneObject& LoadTemplate(std::string_view path) {
    const Ref<SceneObject> root = Cache().FindTemplate(path);
    if (!root) throw ContentError(fmt::format("there is no file {}.yaml", path));
    return *root;
}

Ref<SceneObject> LoadResourceTemplate(std::string_view name) {
    return Cache().FindTemplate(fmt::format("resources/{}", name));
}

std::optional<std::string> ReadContentFile(std::string_view path) {
    try {
        return App().GetHost().content->Read(path);
    } catch (const StorageError& error) {
        // Translated so that callers meet a storage failure as the same kind of error as faulty
        // content. A missing file is no failure here but an empty result.
        throw ContentError(error.what());
    }
}

std::vector<std::string> ListContentFiles(std::string_view folder) {
    return App().GetHost().content->List(folder);
}

void CheckContentFile(std::string_view path) {
    // The type must be found while the ending is still there. For "materials/track.yaml" the cache
    // is then asked for "materials/track"; a YAML file without an asset type is loaded as a
    // template.
    if (const Type* type = AssetTypeOf(path)) {
        Cache().FindAsset(WithoutEnding(path), *type);
    } else if (EndingOf(path) == ".yaml") {
        LoadTemplate(WithoutEnding(path));
    }
}

}  // namespace engine
