/*
 * Swaps the sprite of an image when the active language changes. Creation remembers the image's
 * own sprite, turns the list into a map by language, subscribes to changes and shows the first
 * sprite. RefreshImage then picks from that map or falls back on the remembered sprite.
 */
#include "presentation/localization/LocalizedUIImage.h"

#include "core/base/Debug.h"
#include "core/extensions/TransformExtensions.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace Tarnwell::Localization {

void LocalizedUIImage::LocalizationData::Describe(engine::TypeInfo<LocalizationData>& type) {
    type.Field("Language", &LocalizationData::Language);
    type.Field("Sprite", &LocalizationData::Sprite);
}

void LocalizedUIImage::Describe(engine::TypeInfo<LocalizedUIImage>& type) {
    type.Requires<engine::Image>();
    type.Field("m_Data", &LocalizedUIImage::m_Data);
}

void LocalizedUIImage::HandleCreate() {
    m_ImageComponent = GetComponent<engine::Image>();
    // Must be read before the first refresh, or a localized sprite would become the fallback.
    m_DefaultSprite = m_ImageComponent->GetSprite();
    for (const LocalizationData& entry : m_Data) m_Sprites[entry.Language] = entry.Sprite;

    LocalizationEngine::OnLanguageChanged.Subscribe(this, &LocalizedUIImage::RefreshImageIfNeeded);
    // Reads the active language during creation, so the engine has to be created earlier;
    // RegisterLocalization sets that order.
    RefreshImageIfNeeded();
}

void LocalizedUIImage::RefreshImageIfNeeded() {
    if (m_Initialized && m_Language == LocalizationEngine::ActiveLanguage()) return;
    m_Initialized = true;
    m_Language = LocalizationEngine::ActiveLanguage();
    RefreshImage();
}

void LocalizedUIImage::RefreshImage() {
    const auto localized = m_Sprites.find(m_Language);
    // An entry with an empty sprite still counts as found and does not fall back.
    if (localized != m_Sprites.end()) return m_ImageComponent->SetSprite(localized->second);

    if (Debug::isDebugBuild()) {
        Debug::LogCat("[Localization] ", TransformExtensions::GetPath(Object()), " has no sprite for language ",
                      m_Language, ". Using default one instead.");
    }
    m_ImageComponent->SetSprite(m_DefaultSprite);
}

}  // namespace Tarnwell::Localization
