/*
 * Insets a rectangle to the safe area and raises its bottom edge while a banner shows. Initialize
 * sets the insets once, subscribes to ad status and starts a repeating check. Both the events and
 * the check end in SetLifted, which moves the rectangle, the optional strip and the optional
 * camera viewport together.
 */
#include "services/widgets/SafeZoneUIContainer.h"

#include "engine/host/Application.h"
#include "engine/host/Window.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "services/ads/AdManager.h"

namespace Tarnwell::Widgets {

using namespace MobileToolkit::Ads;

namespace {

constexpr float BANNER_CHECK_INTERVAL = 5;
constexpr float BANNER_SIZE_TOLERANCE = 1;  ///< Pixels.

const engine::Window& Screen() {
    return *engine::App().GetHost().window;
}

}  // namespace

void SafeZoneUIContainer::Describe(engine::TypeInfo<SafeZoneUIContainer>& type) {
    type.Base<engine::UiComponent>();
    type.Field("m_AutoInit", &SafeZoneUIContainer::m_AutoInit);
    type.Field("m_Camera", &SafeZoneUIContainer::m_Camera);
    type.Field("m_HasBottomBackground", &SafeZoneUIContainer::m_HasBottomBackground);
    type.Field("m_BackgroundColor", &SafeZoneUIContainer::m_BackgroundColor);
    type.Operation("Initialize", &SafeZoneUIContainer::Initialize);
}

float SafeZoneUIContainer::SafeOffsetTop() {
    // Vertical positions count up from the bottom, so the top inset is what remains above the safe
    // area: a height of 2400 with a safe maximum of 2300 gives 100.
    return static_cast<float>(Screen().Size().y) - Screen().SafeArea().Max().y;
}

float SafeZoneUIContainer::SafeOffsetBottom() {
    return Screen().SafeArea().min.y;
}

float SafeZoneUIContainer::BannerSize() {
    return std::max(MIN_BANNER_SIZE, AdManager::BannerYMax());
}

void SafeZoneUIContainer::Start() {
    if (m_AutoInit) Initialize();
}

void SafeZoneUIContainer::Initialize() {
    if (m_Initialized) return;
    m_Initialized = true;

    engine::RectTransform& rect = GetRect();
    // The upper offset is negative because it is measured from the parent's top edge and must
    // point inwards.
    rect.SetOffsets({rect.OffsetMin().x, SafeOffsetBottom()}, {rect.OffsetMax().x, -SafeOffsetTop()});
    AdManager::OnAdStatusChanged.Subscribe(this, &SafeZoneUIContainer::FollowAdStatus);
    if (m_HasBottomBackground) {
        m_BottomBackground = CreateBackgroundObject("BottomBackground", SafeOffsetBottom(), 0, false);
    }
    ScheduleBannerCheck();
    // A banner that was already up before the subscription is caught here. The strip must exist by
    // now, or it would not be shown with this first lift.
    if (AdManager::IsBannerVisible()) SetLifted(true);
}

engine::RectTransform& SafeZoneUIContainer::CreateBackgroundObject(std::string name, float sizeY, float yAnchorPos,
                                                                   bool defaultVisibility) {
    engine::Image& strip = engine::CreateObject(std::move(name), Object().Parent()).AddComponent<engine::Image>();
    strip.SetColor(m_BackgroundColor);
    strip.Object().SetActive(defaultVisibility);

    engine::RectTransform& rect = strip.GetRect();
    // Anchors from 0 to 1 with a zero width delta span the parent's full width. The pivot shares
    // the vertical anchor, so the strip grows upwards from 0 and downwards from 1.
    rect.SetAnchors({0, yAnchorPos}, {1, yAnchorPos});
    rect.SetPivot({0.5f, yAnchorPos});
    rect.SetSizeDelta({0, sizeY});
    rect.SetAnchoredPosition({0, 0});
    return rect;
}

void SafeZoneUIContainer::FollowAdStatus(AdType adType, AdStatus adStatus) {
    if (adType != AdType::Banner) return;
    if (adStatus == AdStatus::Show || adStatus == AdStatus::Hide) SetLifted(adStatus == AdStatus::Show);
}

void SafeZoneUIContainer::ScheduleBannerCheck() {
    Invoke("CheckBanner", BANNER_CHECK_INTERVAL, [this] { CheckBanner(); });
}

void SafeZoneUIContainer::CheckBanner() {
    const bool visible = AdManager::IsBannerVisible();
    // Catches a banner that changes size without a new Show event. After a lift by 145, a size of
    // 145.5 is within tolerance and is ignored, while 168 lifts again.
    const bool resized = visible && std::abs(BannerSize() - m_LatestBannerSize) > BANNER_SIZE_TOLERANCE;
    if (visible != m_BannerOffsetEnabled || resized) SetLifted(visible);
    ScheduleBannerCheck();
}

void SafeZoneUIContainer::SetLifted(bool lifted) {
    m_BannerOffsetEnabled = lifted;
    if (lifted) m_LatestBannerSize = BannerSize();
    // With a bottom inset of 34 and a banner of 145 the edge goes to 179; without a banner it
    // returns to 34.
    const float bottom = SafeOffsetBottom() + (lifted ? m_LatestBannerSize : 0);

    GetRect().SetOffsetMin({GetRect().OffsetMin().x, bottom});
    if (m_BottomBackground) {
        m_BottomBackground->Object().SetActive(lifted);
        if (lifted) m_BottomBackground->SetSizeDelta({0, bottom});
    }
    if (m_Camera) {
        // The viewport is a fraction of the screen: 179 pixels of 1790 at a scale of 1 give 0.1.
        m_Camera->m_Viewport.min.y =
            lifted ? bottom / static_cast<float>(Screen().Size().y) * Object().LossyScale().y : 0;
    }
}

}  // namespace Tarnwell::Widgets
