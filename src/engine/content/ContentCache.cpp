/*
 * Loads YAML documents, assets and templates on first request and keeps them by path. A document
 * is parsed, its chain of bases is followed, the type is chosen from that chain or the folder, and
 * the maps are then applied to a new object from the deepest base up. Assets and templates are
 * entered before they are filled, which lets them refer to each other in circles, and are taken
 * out again if filling fails. Assets in other formats are decoded from their bytes instead.
 */
#include "engine/content/ContentCache.h"

#include <algorithm>

#include "engine/content/Content.h"
#include "engine/content/Registry.h"
#include "engine/content/TemplateBuilder.h"
#include "engine/host/Application.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

std::shared_ptr<Asset> Create(const Type& type, std::string_view path) {
    // The unique pointer owns the object until the cast has shown that it is an asset, so it is
    // freed if the exception is thrown.
    std::unique_ptr<Trackable> made(type.Create());
    if (!dynamic_cast<Asset*>(made.get())) {
        throw ContentError(fmt::format("{}: {} is not an asset that can be made", path, type.FullName()));
    }
    std::shared_ptr<Asset> asset(static_cast<Asset*>(made.release()));
    asset->SetName(FileStem(path));
    return asset;
}

void Fill(Asset& asset, const Type& type, const std::vector<Value>& lineage) {
    // `Type` works on untyped memory, so it gets the address of the complete object, which may
    // differ from that of its `Asset` part.
    void* instance = dynamic_cast<void*>(&asset);
    // Later maps overwrite earlier ones, so the lineage must start with the deepest base. The
    // finishing step waits until all of them are read.
    for (const Value& map : lineage) type.Read(instance, map, {"type", "base"});
    type.FinishLoading(instance);
}

}  // namespace

std::string FileStem(std::string_view path) {
    // Without a slash, `npos + 1` wraps to 0 and the whole path is kept.
    return std::string(path.substr(path.rfind('/') + 1));
}

const Node* ContentCache::FindDocument(std::string_view path) {
    auto entry = m_Documents.find(path);
    if (entry == m_Documents.end()) {
        const std::string file = std::string(path) + ".yaml";
        const auto text = ReadContentFile(file);
        // A missing file is remembered as an empty entry, so storage is asked only once. A file
        // that fails to parse throws before it is entered. Entries of a `std::map` do not move, so
        // the returned pointer survives later additions.
        entry = m_Documents.emplace(path, text ? std::optional(Node::Parse(*text, file)) : std::nullopt).first;
    }
    return entry->second ? &*entry->second : nullptr;
}

std::vector<Value> ContentCache::Lineage(const Value& map) {
    std::vector<Value> lineage{map};
    while (const auto base = lineage.back().IsMap() ? lineage.back().Find("base") : std::nullopt) {
        const Node* document = FindDocument(base->Text());
        if (!document) base->Fail(fmt::format("there is no file {}.yaml", base->Text()));
        // Documents are cached once per path, so comparing addresses is enough to spot a repeat.
        // If a has base b and b has base a, the second step finds a again and fails instead of
        // looping forever.
        const auto isRepeat = [&](const Value& known) { return &known.Source() == document; };
        if (std::ranges::any_of(lineage, isRepeat)) base->Fail("the bases form a cycle");
        lineage.emplace_back(*document, Value::Scope{});
    }
    std::ranges::reverse(lineage);
    return lineage;
}

const Type* ContentCache::NamedType(const std::vector<Value>& lineage) const {
    const Type* type = nullptr;
    for (const Value& map : lineage) {
        const auto name = map.IsMap() ? map.Find("type") : std::nullopt;
        if (!name) continue;
        // The last name wins, and the maps run from the deepest base to the map itself: a file's
        // own type overrides its base's, and a file without one inherits it.
        type = App().GetRegistry().FindType(name->Text());
        if (!type) name->Fail(fmt::format("unknown type {}", name->Text()));
    }
    return type;
}

const Type* ContentCache::DeclaredType(std::string_view path) {
    const Node* document = FindDocument(path);
    if (!document) return nullptr;
    const Type* named = NamedType(Lineage({*document, {}}));
    return named ? named : App().GetRegistry().TypeOfFolder(path);
}

std::shared_ptr<Asset> ContentCache::FindAsset(std::string_view path, const Type& wanted) {
    // The wanted type is not compared here; callers have to check what they get.
    if (const auto known = m_Assets.find(path); known != m_Assets.end()) return known->second;

    // A YAML document takes precedence over a file in another format at the same path.
    const Node* document = FindDocument(path);
    if (!document) {
        auto asset = DecodeFile(path, wanted);
        if (asset) m_Assets.emplace(path, asset);
        return asset;
    }

    const Type* declared = DeclaredType(path);
    // If neither the document, its bases nor its folder gives a type, the caller's wish decides.
    const Type& type = declared ? *declared : wanted;
    const auto asset = Create(type, path);
    // Known before it is filled, so that what it refers to may refer back.
    const auto entry = m_Assets.emplace(path, asset).first;
    try {
        Fill(*asset, type, Lineage({*document, {}}));
    } catch (...) {
        // A half-filled asset must not be handed out by a later request. The iterator is still
        // valid, although filling may have added other entries.
        m_Assets.erase(entry);
        throw;
    }
    return asset;
}

std::shared_ptr<Asset> ContentCache::DecodeFile(std::string_view path, const Type& type) {
    // Endings are tried in the type's order, and the first file that exists is used.
    for (const std::string_view ending : type.Endings()) {
        const std::string file = fmt::format("{}{}", path, ending);
        auto bytes = ReadContentFile(file);
        if (!bytes) continue;
        const auto asset = Create(type, path);
        try {
            type.Decode(dynamic_cast<void*>(asset.get()), std::move(*bytes));
        } catch (const std::exception& error) {
            throw ContentError(fmt::format("{}: {}", file, error.what()));
        }
        return asset;
    }
    // A field may ask for a base class of the asset that knows the file's ending.
    for (const auto& [name, derived] : App().GetRegistry().Types()) {
        // Skipping the type itself keeps the recursion from starting over with the same type.
        if (derived == &type || !derived->IsA(type)) continue;
        if (auto asset = DecodeFile(path, *derived)) return asset;
    }
    return nullptr;
}

// The result is not cached, so two equal maps give two separate assets. The map's key supplies the
// name.
std::shared_ptr<Asset> ContentCache::MakeAsset(const Value& map, const Type& wanted) {
    const std::vector<Value> lineage = Lineage(map);
    const Type* named = NamedType(lineage);
    const Type& type = named ? *named : wanted;
    const auto asset = Create(type, map.Key());
    Fill(*asset, type, lineage);
    return asset;
}

Ref<SceneObject> ContentCache::FindTemplate(std::string_view path) {
    if (const auto known = m_Templates.find(path); known != m_Templates.end()) return known->second;
    const Node* document = FindDocument(path);
    if (!document) return {};

    SceneObject& root = World::Get().NewTemplateObject(FileStem(path), nullptr);
    // Entered before it is built, so a reference back to this path finds the unfinished root
    // instead of building it again without end.
    const auto entry = m_Templates.emplace(path, root).first;
    try {
        BuildTemplate(root, *document, *this);
    } catch (...) {
        m_Templates.erase(entry);
        throw;
    }
    return root;
}

}  // namespace engine
