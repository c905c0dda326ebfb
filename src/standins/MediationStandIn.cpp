/*
 * Plays an ad mediation service with placeholder ads. Each `Format` remembers at most one loaded
 * ad unit: `FinishLoad` sets or clears it, the ready checks compare against it, and `Show` uses it
 * up. Full-screen ads are loaded on request, while a banner reloads itself on a timer from its
 * creation on. Outcomes reach the game through the callbacks of the format.
 */
#include "standins/MediationStandIn.h"

#include "standins/Placeholders.h"

namespace standins {

void MediationStandIn::Initialize() {
    Record("Initialize");
    Answer([this] { OnInitialized.Raise({}); });
}

void MediationStandIn::SetHasUserConsent(bool consent) {
    Record(fmt::format("SetHasUserConsent {}", consent));
}

void MediationStandIn::CreateBanner(const std::string& adUnit, Tarnwell::sdk::AdPosition position) {
    Record("CreateBanner", adUnit);
    m_BannerView = PlaceholderAd::Show(m_Banner.name);
    m_BannerView->Object().SetActive(false);
    m_BannerView->OnClicked.Subscribe(this, [this] { Banner.OnClicked.Raise(); });

    // It spans the screen, so only the height of its position matters.
    const float height = AnchorOf(position).y;
    engine::RectTransform& rect = m_BannerView->m_Body->GetRect();
    // For a top position the height is 1: both anchors lie on the screen's top edge and the pivot
    // on the body's own, so the banner hangs down inside the screen. At 0 it stands on the bottom
    // edge.
    rect.SetAnchors({0, height}, {1, height});
    rect.SetPivot({0.5f, height});

    Answer([this, banner = m_BannerView, adUnit] { RefreshBanner(banner, adUnit); });
}

void MediationStandIn::RefreshBanner(engine::Ref<PlaceholderAd> banner, const std::string& adUnit) {
    // This ends the refresh chain once the banner is gone. The chain holds its own reference
    // rather than reading `m_BannerView`, so it follows the banner it was started for.
    if (!banner) return;
    FinishLoad(m_Banner, adUnit);
    // A hidden banner goes on loading but earns nothing; a visible one pays 0.0012 at each
    // successful refresh.
    if (m_Banner.loadedUnit && banner->Object().ActiveSelf()) PayRevenue(m_Banner, adUnit);
    AnswerAfter(BANNER_REFRESH_TIME, [this, banner, adUnit] { RefreshBanner(banner, adUnit); });
}

void MediationStandIn::SetBannerBackgroundColor(const std::string& adUnit, engine::Color color) {
    Record("SetBannerBackgroundColor", adUnit);
    if (m_BannerView) m_BannerView->m_Body->SetColor(color);
}

void MediationStandIn::ShowBanner(const std::string& adUnit) {
    Record("ShowBanner", adUnit);
    if (m_BannerView) m_BannerView->Object().SetActive(true);
}

void MediationStandIn::HideBanner(const std::string& adUnit) {
    Record("HideBanner", adUnit);
    if (m_BannerView) m_BannerView->Object().SetActive(false);
}

void MediationStandIn::DestroyBanner(const std::string& adUnit) {
    Record("DestroyBanner", adUnit);
    if (m_BannerView) engine::DestroyNow(m_BannerView->Object());
}

engine::Rect MediationStandIn::GetBannerLayout(const std::string&) const {
    return m_BannerView ? engine::Rect{{}, m_BannerSize} : engine::Rect{};
}

void MediationStandIn::Load(Format& format, const std::string& adUnit) {
    Record("Load " + format.name, adUnit);
    Answer([this, &format, adUnit] { FinishLoad(format, adUnit); });
}

void MediationStandIn::FinishLoad(Format& format, const std::string& adUnit) {
    if (Succeeds()) {
        // The unit is stored before the event is raised, so a handler of `OnLoaded` already finds
        // the ad ready.
        format.loadedUnit = adUnit;
        format.callbacks.OnLoaded.Raise();
    } else {
        format.loadedUnit.reset();
        format.callbacks.OnLoadFailed.Raise(IsOffline() ? "No network" : "No fill");
    }
}

void MediationStandIn::Show(Format& format, const std::string& adUnit) {
    Record("Show " + format.name, adUnit);
    Tarnwell::sdk::AdCallbacks& callbacks = format.callbacks;
    // The exchange comes first, so any attempt uses up the loaded ad, even one that fails. With
    // "a" loaded, showing "b" fails and "a" has to be loaded again.
    if (std::exchange(format.loadedUnit, std::nullopt) != adUnit || !Succeeds()) {
        Answer([&callbacks] { callbacks.OnDisplayFailed.Raise("The ad could not be displayed"); });
        return;
    }

    PlaceholderAd& ad = PlaceholderAd::Show(format.name);
    ad.OnClicked.Subscribe(this, [&callbacks] { callbacks.OnClicked.Raise(); });
    ad.OnClosed.Subscribe(this, [&callbacks] { callbacks.OnHidden.Raise(); });
    // The reward hangs on playing to the end, which is raised before the ad closes, so it precedes
    // `OnHidden`. Closing early gives none.
    if (&format == &m_Rewarded) ad.OnPlayedThrough.Subscribe(this, [this] { Rewarded.OnReceivedReward.Raise(); });
    AnswerAfter(0, [this, &format, adUnit] { PayRevenue(format, adUnit); });
}

void MediationStandIn::PayRevenue(const Format& format, const std::string& adUnit) {
    format.callbacks.OnRevenuePaid.Raise(adUnit, {adUnit, NETWORK_NAME, format.name, format.revenue});
}

void MediationStandIn::ExpireAds() {
    // With no unit left, a later `Show` takes its failure path until a new load succeeds.
    m_Interstitial.loadedUnit.reset();
    m_Rewarded.loadedUnit.reset();
}

}  // namespace standins
