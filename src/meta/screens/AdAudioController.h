#pragma once

#include <string_view>

#include "core/base/Singletons.h"

namespace sablewing::QXJ {

/// Decides on which levels the run shows the audio-logo ad.
class AdAudioController final : public Tarnwell::Core::Singletons::SceneSingleton<AdAudioController> {
public:
    static constexpr std::string_view LOGO_PLACER_TRANSFORM_NAME = "PlayOnLogoPlacer";

    static void Describe(engine::TypeInfo<AdAudioController>& type);

    bool IsLogoLevel(int level) const;
    void Show() const;
    void Hide() const;

private:
    int m_ShowAfterLevelCount = 4;  ///< The first level with a logo, counted from 0.
    int m_ShowAfterAdsModulo = 2;   ///< It comes back every so many levels.
};

}  // namespace sablewing::QXJ
