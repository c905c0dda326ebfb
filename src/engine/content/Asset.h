#pragma once

#include <string>

#include "engine/base/Ref.h"

namespace engine {

template <class T>
class TypeInfo;

/// Data that is loaded once and shared, as `std::shared_ptr`. Changes last until the `Application` ends.
class Asset : public Trackable {
public:
    /// The file's name without folder and ending, unless set in code.
    const std::string& Name() const { return m_AssetName; }
    void SetName(std::string name) { m_AssetName = std::move(name); }

private:
    std::string m_AssetName;
};

/// A .txt, .csv or .json file, without its byte-order mark.
class TextAsset final : public Asset {
public:
    static void Describe(TypeInfo<TextAsset>& type);

    std::string text;
};

}  // namespace engine
