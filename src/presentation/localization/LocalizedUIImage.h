#pragma once

#include <map>
#include <memory>
#include <vector>

#include "presentation/localization/LocalizationEngine.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace Tarnwell::Localization {

/// Gives the image of its object a sprite for each language. One that is not listed gets the image's own sprite; of
/// two entries for one language the later counts.
///
///     LocalizedUIImage: {m_Data: [{Language: FRA, Sprite: sprites/logo_fr}]}
class LocalizedUIImage final : public engine::Component {
public:
    struct LocalizationData {
        static void Describe(engine::TypeInfo<LocalizationData>& type);

        LocalizationEngine::Language Language = LocalizationEngine::Language::ENG;
        std::shared_ptr<engine::Sprite> Sprite;
    };

    static void Describe(engine::TypeInfo<LocalizedUIImage>& type);

    void RefreshImage();
    /// Only when the language is another than the one shown.
    void RefreshImageIfNeeded();

private:
    void HandleCreate() override;

    std::vector<LocalizationData> m_Data;

    bool m_Initialized = false;
    LocalizationEngine::Language m_Language = LocalizationEngine::Language::ENG;
    engine::Ref<engine::Image> m_ImageComponent;
    std::map<LocalizationEngine::Language, std::shared_ptr<engine::Sprite>> m_Sprites;
    std::shared_ptr<engine::Sprite> m_DefaultSprite;
};

}  // namespace Tarnwell::Localization
