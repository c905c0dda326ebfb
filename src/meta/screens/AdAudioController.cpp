/*
 * Picks the levels that carry the audio logo and passes show and hide on to the play-on manager.
 * Both calls do nothing while that manager is absent.
 */
#include "meta/screens/AdAudioController.h"

#include "run/flow/Data.h"
#include "services/adapters/PlayOnManager.h"

namespace sablewing::QXJ {

using Tarnwell::PlayOn::PlayOnManager;

void AdAudioController::Describe(engine::TypeInfo<AdAudioController>& type) {
    type.Field("m_ShowAfterLevelCount", &AdAudioController::m_ShowAfterLevelCount);
    type.Field("m_ShowAfterAdsModulo", &AdAudioController::m_ShowAfterAdsModulo);
}

bool AdAudioController::IsLogoLevel(int level) const {
    // With the defaults 4 and 2, level 4 gives 8 % 2 = 0 and shows, level 5 gives 9 % 2 = 1 and
    // does not. The wide sum cannot overflow, and the lower bound of 1 prevents a division by
    // zero.
    return level >= m_ShowAfterLevelCount &&
           (std::int64_t{level} + m_ShowAfterLevelCount) % std::max(m_ShowAfterAdsModulo, 1) == 0;
}

void AdAudioController::Show() const {
    const auto logo = PlayOnManager::Instance();
    if (logo && IsLogoLevel(Data::Current().level)) logo->ShowAudioLogo(std::string(LOGO_PLACER_TRANSFORM_NAME));
}

void AdAudioController::Hide() const {
    if (const auto logo = PlayOnManager::Instance()) logo->ForceHideAudioLogo();
}

}  // namespace sablewing::QXJ
