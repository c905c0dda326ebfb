#pragma once

#include <string>

#include "engine/ui/RectTransform.h"
#include "services/ads/AdType.h"

namespace engine {
class Camera;
}

namespace Tarnwell::Widgets {

/// Keeps its rectangle, which should be stretched over its parent, inside the screen's safe area and above the banner.
/// It takes pixels for canvas units, so the lift is exact only at a canvas scale of 1.
///
///     SafeZoneUIContainer: {m_HasBottomBackground: true, m_BackgroundColor: "#232046"}
class SafeZoneUIContainer final : public engine::UiComponent {
public:
    static constexpr float MIN_BANNER_SIZE = 145;

    static void Describe(engine::TypeInfo<SafeZoneUIContainer>& type);

    static float SafeOffsetTop();
    static float SafeOffsetBottom();
    static float BannerSize();

    void Initialize();
    /// Adds a coloured strip across the parent, over its other children.
    engine::RectTransform& CreateBackgroundObject(std::string name, float sizeY, float yAnchorPos,
                                                  bool defaultVisibility);

    bool m_AutoInit = true;
    engine::Ref<engine::Camera> m_Camera;  ///< Optional: its viewport is lifted too.
    bool m_HasBottomBackground = false;    ///< Paint a strip behind the banner.
    engine::Color m_BackgroundColor = engine::WHITE;

private:
    void Start() override;
    void FollowAdStatus(MobileToolkit::Ads::AdType adType, MobileToolkit::Ads::AdStatus adStatus);
    void ScheduleBannerCheck();
    void CheckBanner();
    void SetLifted(bool lifted);

    engine::Ref<engine::RectTransform> m_BottomBackground;
    bool m_BannerOffsetEnabled = false;
    bool m_Initialized = false;
    float m_LatestBannerSize = 0;
};

}  // namespace Tarnwell::Widgets
