#include "core/assets/AssetExtended.h"

#include <stdexcept>
#include <utility>

#include "engine/base/Log.h"
#include "engine/host/System.h"

namespace Tarnwell::AssetSuite {

void LoadOnDemandInfo::Describe(engine::TypeInfo<LoadOnDemandInfo>& type) {
    type.Field("EditorGUID", &LoadOnDemandInfo::EditorGUID);
    type.Field("ResourcePath", &LoadOnDemandInfo::ResourcePath);
}

void AssetExtended::Describe(engine::TypeInfo<AssetExtended>& type) {
    type.Field("FileName", &AssetExtended::FileName);
}

std::string AssetExtended::AssetToResourcePath(std::string_view path) {
    constexpr std::string_view FOLDER = "Resources/";
    const std::size_t folderAt = path.find(FOLDER);
    if (folderAt == std::string_view::npos) return std::string(path);

    path.remove_prefix(folderAt + FOLDER.size());
    const std::size_t point = path.rfind('.');
    if (point == std::string_view::npos) throw std::invalid_argument("The path of a resource needs a file ending");
    return std::string(path.substr(0, point));
}

void AssetExtended::Load(std::optional<std::string_view> fieldName, bool async) {
    for (const LoadOnDemand& field : Select(fieldName)) {
        if (async) {
            engine::System<PendingLoads>().Add(*this, field.FieldName());
        } else {
            field.Load();
        }
    }
}

void AssetExtended::Unload(std::optional<std::string_view> fieldName) {
    for (const LoadOnDemand& field : Select(fieldName)) {
        engine::System<PendingLoads>().Cancel(*this, field.FieldName());
        field.Unload();
    }
}

std::vector<LoadOnDemand> AssetExtended::Select(std::optional<std::string_view> fieldName) {
    std::vector<LoadOnDemand> fields = OnDemandFields();
    if (fieldName) std::erase_if(fields, [&](const LoadOnDemand& field) { return field.FieldName() != *fieldName; });
    return fields;
}

void PendingLoads::Cancel(AssetExtended& asset, const std::string& fieldName) {
    std::erase(m_Loads, Request{asset, fieldName});
}

void PendingLoads::Finish() {
    for (const Request& request : std::exchange(m_Loads, {})) {
        if (request.asset) engine::log::Guard("a load on demand", [&] { request.asset->Load(request.fieldName); });
    }
}

}  // namespace Tarnwell::AssetSuite
