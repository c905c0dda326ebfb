#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/Node.h"
#include "engine/content/TypeInfo.h"

namespace engine {

/// The parsed files, assets and templates of one application. Other code uses the functions of Content.h.
class ContentCache {
public:
    /// Null when there is no such YAML file.
    const Node* FindDocument(std::string_view path);
    /// The asset type that a YAML file names, itself, by its bases or by its folder. Null for a template.
    const Type* DeclaredType(std::string_view path);

    /// Empty when there is no file for it. Throws when the file is faulty.
    std::shared_ptr<Asset> FindAsset(std::string_view path, const Type& wanted);
    /// An asset that is written in place.
    std::shared_ptr<Asset> MakeAsset(const Value& map, const Type& wanted);
    Ref<SceneObject> FindTemplate(std::string_view path);

    const std::map<std::string, std::shared_ptr<Asset>, std::less<>>& Assets() const { return m_Assets; }

    /// A map and its bases, the deepest base first.
    std::vector<Value> Lineage(const Value& map);

private:
    const Type* NamedType(const std::vector<Value>& lineage) const;
    std::shared_ptr<Asset> DecodeFile(std::string_view path, const Type& type);

    std::map<std::string, std::optional<Node>, std::less<>> m_Documents;
    std::map<std::string, std::shared_ptr<Asset>, std::less<>> m_Assets;
    std::map<std::string, Ref<SceneObject>, std::less<>> m_Templates;
};

/// "track" for "materials/track".
std::string FileStem(std::string_view path);

}  // namespace engine
