#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Content.h"

namespace Tarnwell::AssetSuite {

/// Where a resource is to be found: `{ResourcePath: Icons/Star}`.
struct LoadOnDemandInfo {
    static void Describe(engine::TypeInfo<LoadOnDemandInfo>& type);

    std::string EditorGUID;    ///< For tools.
    std::string ResourcePath;  ///< Under resources/, without its ending.
};

/// Ties a field that is filled on demand to the authored field that says with what.
class LoadOnDemand {
public:
    template <class T>
    LoadOnDemand(std::string fieldName, std::shared_ptr<T>& target, const std::optional<LoadOnDemandInfo>& info)
        : m_FieldName(std::move(fieldName)),
          m_Load([&target, &info] {
              if (info) target = engine::LoadResource<T>(info->ResourcePath);
          }),
          m_Unload([&target] { target.reset(); }) {}

    const std::string& FieldName() const { return m_FieldName; }
    void Load() const { m_Load(); }
    void Unload() const { m_Unload(); }

private:
    std::string m_FieldName;
    std::function<void()> m_Load;
    std::function<void()> m_Unload;
};

/// A data asset whose heavy resources are not loaded with it, but when they are asked for.
class AssetExtended : public engine::Asset {
public:
    static void Describe(engine::TypeInfo<AssetExtended>& type);

    /// "Art/Resources/Icons/Star.png" gives "Icons/Star"; a path outside a resources folder is given back.
    static std::string AssetToResourcePath(std::string_view path);

    /// Fills one field, or all; one whose resource is missing is left empty. With `async` that is done at the start of
    /// the next frame.
    void Load(std::optional<std::string_view> fieldName = std::nullopt, bool async = false);
    /// Also calls off a load that is under way.
    void Unload(std::optional<std::string_view> fieldName = std::nullopt);

    std::string FileName;  ///< By which a list finds it.

protected:
    /// `return {{"Icon", Icon, m_IconInfo}};`
    virtual std::vector<LoadOnDemand> OnDemandFields() { return {}; }

private:
    std::vector<LoadOnDemand> Select(std::optional<std::string_view> fieldName);
};

/// Finishes the loads that were asked for with `async`.
class PendingLoads {
public:
    void Add(AssetExtended& asset, std::string fieldName) { m_Loads.push_back({asset, std::move(fieldName)}); }
    void Cancel(AssetExtended& asset, const std::string& fieldName);
    void Finish();

private:
    struct Request {
        engine::Ref<AssetExtended> asset;
        std::string fieldName;

        bool operator==(const Request&) const = default;
    };

    std::vector<Request> m_Loads;
};

/// An authored list of assets: `m_ObjectList: [assets/hats/cap, assets/hats/crown]`.
template <std::derived_from<AssetExtended> T>
class AssetList : public engine::Asset {
public:
    using List = std::vector<std::shared_ptr<T>>;

    static void Describe(engine::TypeInfo<AssetList>& type) { type.Field("m_ObjectList", &AssetList::m_ObjectList); }

    const List& ObjectList() const { return m_ObjectList; }
    virtual List GetOrderedObjectList() const = 0;

    /// The first whose FileName is exactly that, if any.
    std::shared_ptr<T> GetObjectByName(std::string_view name) const {
        for (const std::shared_ptr<T>& item : m_ObjectList) {
            if (item && item->FileName == name) return item;
        }
        return nullptr;
    }

protected:
    List m_ObjectList;
};

}  // namespace Tarnwell::AssetSuite
