/*
 * Plays the part of an ad network inside the running game: loads are timed waits and ads are scene
 * objects copied from templates. A load starts a routine on the manager that ends in the unit's
 * load callback. A show brings up the object and reports OnShow, and the object's buttons lead
 * back into OnClick, OnHide and OnRewardSuccess. The banner object is made once and then switched
 * on and off, whereas a full-screen object is made for each showing and destroyed when it closes.
 */
#include "services/ads/EditorFakeAdsPlatform.h"

#include "engine/content/Content.h"
#include "engine/ui/controls/Button.h"
#include "services/ads/AdManager.h"

namespace Tarnwell::MobileToolkit::Ads::EditorFakeAds {
namespace {

using engine::Ref;
using engine::SceneObject;

constexpr float BANNER_LOAD_TIME = 1;
constexpr float FULL_SCREEN_LOAD_TIME = 2;

/// Makes a copy of a template whose first button counts as a click on the ad.
SceneObject& InstantiateAd(std::string_view resource, BaseAd& ad) {
    SceneObject& object = engine::Instantiate(*engine::LoadResourceTemplate(resource));
    object.GetComponentInChildren<engine::Button>()->onClick.Subscribe(&ad, &BaseAd::OnClick);
    return object;
}

// The template must have a child of this name that carries a Button, since both results are
// dereferenced directly.
engine::Action& ClickOf(const SceneObject& ad, std::string_view child) {
    return ad.Find(child)->GetComponent<engine::Button>()->onClick;
}

/// With no delay, the callback runs at once.
engine::Routine AddDelay(float delay, std::function<void()> callback) {
    // Both parameters are taken by value, so the coroutine holds its own copies across the wait.
    if (delay > 0) co_await engine::Seconds(delay);
    callback();
}

// A refusal goes through OnLoadError, which schedules another load. With a pause of 5 seconds and
// a load time of 2, a full-screen unit that is refused asks again about every 7 seconds.
void FinishLoad(BaseAd& ad, bool available, const std::string& error) {
    if (available) {
        ad.OnLoadSuccess();
    } else {
        ad.OnLoadError(error);
    }
}

class EditorFakeBannerAd final : public BaseBannerAd {
public:
    static constexpr std::string_view TEMPLATE_RESOURCE_PATH = "EditorFakeAds_Banner";

    // The base class is complete before m_FakeBanner is made, so the button can already be
    // subscribed to this unit.
    explicit EditorFakeBannerAd(AdManager& manager)
        : BaseBannerAd(manager), m_FakeBanner(InstantiateAd(TEMPLATE_RESOURCE_PATH, *this)) {
        // The one object serves every later showing, so it has to survive a change of scene.
        engine::KeepAcrossScenes(*m_FakeBanner);
        m_FakeBanner->SetActive(false);
    }

    void Destroy() override {}

private:
    // False makes the base class call _Show itself when a load succeeds and a show is pending.
    bool _PlatformAutomaticallyShowsOnLoad() const override { return false; }

    void ProviderLoad(const std::string&) override {
        m_Manager.StartRoutine(AddDelay(BANNER_LOAD_TIME, [this] { OnLoadSuccess(); }));
    }
    void ProviderShow(const std::string&) override {
        m_FakeBanner->SetActive(true);
        OnShow();
    }
    void ProviderHide() override {
        m_FakeBanner->SetActive(false);
        // For a banner this only reports the closing. The unit stays ready, so the next show needs
        // no new load.
        OnHide();
    }

    Ref<SceneObject> m_FakeBanner;
};

class EditorFakeInterstitialAd final : public BaseInterstitialAd {
public:
    static constexpr std::string_view TEMPLATE_RESOURCE_PATH = "EditorFakeAds_Interstitial";

    using BaseInterstitialAd::BaseInterstitialAd;

private:
    void ProviderLoad(const std::string&) override {
        m_Manager.StartRoutine(AddDelay(FULL_SCREEN_LOAD_TIME, [this] {
            // Availability is read when the wait ends, so a change made during the two seconds
            // still counts.
            FinishLoad(*this, m_Manager.FakeInterstitialsAvailable(), "[AdFlow] Fake Ads - No Interstitials Available");
        }));
    }
    void ProviderShow(const std::string&) override {
        m_FakeInterstitial = InstantiateAd(TEMPLATE_RESOURCE_PATH, *this);
        ClickOf(*m_FakeInterstitial, "CloseButton").Subscribe(this, &EditorFakeInterstitialAd::HideFakeObject);
        OnShow();
    }
    void HideFakeObject() {
        engine::Destroy(m_FakeInterstitial);
        // OnHide does more than report: it ends the showing, raises OnAfterClose and starts the
        // next load.
        OnHide();
    }

    Ref<SceneObject> m_FakeInterstitial;
};

class EditorFakeRewardedAd final : public BaseRewardedAd {
public:
    static constexpr std::string_view TEMPLATE_RESOURCE_PATH = "EditorFakeAds_Rewarded";

    using BaseRewardedAd::BaseRewardedAd;

private:
    void ProviderLoad(const std::string&) override {
        m_Manager.StartRoutine(AddDelay(FULL_SCREEN_LOAD_TIME, [this] {
            FinishLoad(*this, m_Manager.FakeRewardedVideosAvailable(),
                       "[AdFlow] Fake Ads - No Rewarded Video Available");
        }));
    }
    void ProviderShow(const std::string&) override {
        m_FakeRewarded = InstantiateAd(TEMPLATE_RESOURCE_PATH, *this);
        ClickOf(*m_FakeRewarded, "CloseButton").Subscribe(this, &EditorFakeRewardedAd::Close);
        ClickOf(*m_FakeRewarded, "RewardButton").Subscribe(this, &EditorFakeRewardedAd::DoReward);
        OnShow();
    }
    void HideFakeObject() { engine::Destroy(m_FakeRewarded); }

    void Close() {
        HideFakeObject();
        m_Manager.StartRoutine(AddDelay(0, [this] { OnHide(); }));
    }
    void DoReward() {
        // The reward must be noted before closing, because OnHide hands the flag to OnAfterClose
        // and clears it. Closing with the other button leaves it false.
        OnRewardSuccess();
        Close();
    }

    Ref<SceneObject> m_FakeRewarded;
};

}  // namespace

// The caller owns the new unit, which keeps a reference to the manager, so the manager has to
// outlive it.
std::unique_ptr<BaseBannerAd> EditorFakeAdsPlatform::CreateBanner(AdManager& manager) {
    return std::make_unique<EditorFakeBannerAd>(manager);
}

std::unique_ptr<BaseInterstitialAd> EditorFakeAdsPlatform::CreateInterstitial(AdManager& manager) {
    return std::make_unique<EditorFakeInterstitialAd>(manager);
}

std::unique_ptr<BaseRewardedAd> EditorFakeAdsPlatform::CreateRewardedVideo(AdManager& manager) {
    return std::make_unique<EditorFakeRewardedAd>(manager);
}

}  // namespace Tarnwell::MobileToolkit::Ads::EditorFakeAds
