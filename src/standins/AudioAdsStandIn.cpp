/*
 * Plays the part of an audio ad service by recording calls and showing a placeholder in place of a
 * logo. CreateAudioLogo hands out a unit that collects its colours, close delay and place first,
 * and applies them when ShowAd creates the view. The view's click and close events are then passed
 * on as the unit's own.
 */
#include "standins/AudioAdsStandIn.h"

#include "engine/ui/Canvas.h"
#include "standins/Placeholders.h"

namespace standins {

using Tarnwell::sdk::AdPosition;

// The caller owns the logo through the shared pointer; the service keeps no pointer to it.
// Settings changed while a view is showing take effect at the next ShowAd, since they are copied
// into the view there.
class AudioAdsStandIn::Logo final : public engine::Trackable, public Tarnwell::sdk::AudioLogoUnit {
public:
    explicit Logo(AudioAdsStandIn& service) : m_Service(service) {}

    void SetVisualization(engine::Color progressBarTint, engine::Color background) override {
        m_Tint = progressBarTint;
        m_Background = background;
    }

    void SetActionButton(ActionButton button, float delaySeconds) override {
        // The placeholder is silent, so a mute button would have nothing to do.
        m_CloseButtonDelay = button == ActionButton::Close ? delaySeconds : std::numeric_limits<float>::infinity();
    }

    void LinkLogoTo(AdPosition position, engine::SceneObject& rectangle, engine::Canvas&) override {
        m_Place = rectangle.GetComponent<engine::RectTransform>();
        m_Anchor = AnchorOf(position);
    }

    void ShowAd() override {
        m_Service->Record("ShowAd");
        // A second call while a view is up is recorded but changes nothing. When the service does
        // not succeed, no view is made and no event is raised.
        if (m_View || !m_Service->Succeeds()) return;

        m_View = PlaceholderAd::Show("audio_logo");
        m_View->m_CloseButtonDelay = m_CloseButtonDelay;
        m_View->m_Progress->SetColor(m_Tint);
        m_View->m_Body->SetColor(m_Background);
        if (m_Place) m_View->PinTo(*m_Place, m_Anchor);
        m_View->OnClicked.Subscribe(this, [this] { OnClick.Raise(); });
        m_View->OnClosed.Subscribe(this, [this] {
            // Cleared before the event, so that a listener which calls ShowAd again is not turned
            // away by the check for an existing view.
            m_View = nullptr;
            OnClose.Raise();
        });
        OnShow.Raise();
        OnImpression.Raise();
    }

    void CloseAd() override {
        m_Service->Record("CloseAd");
        // OnClose is not raised here; it comes from the subscription to the view's own close
        // event.
        if (m_View) m_View->Close();
    }

private:
    engine::Ref<AudioAdsStandIn> m_Service;
    engine::Color m_Tint = engine::WHITE;
    engine::Color m_Background = engine::BLACK;
    float m_CloseButtonDelay = 0;
    engine::Vec2 m_Anchor;
    engine::Ref<engine::RectTransform> m_Place;  ///< Followed while the logo shows.
    engine::Ref<PlaceholderAd> m_View;
};

void AudioAdsStandIn::SetLogLevel(LogLevel level) {
    Record(fmt::format("SetLogLevel {}", static_cast<int>(level)));
}

void AudioAdsStandIn::Initialize(const std::string& applicationKey, const std::string&) {
    Record("Initialize", applicationKey);
    Answer([this] {
        // The state is set before the event, so a listener that asks IsInitialized gets true.
        m_IsInitialized = Succeeds();
        if (m_IsInitialized) OnInitializationFinished.Raise();
    });
}

void AudioAdsStandIn::SetGdprConsent(bool consent) {
    Record(fmt::format("SetGdprConsent {}", consent));
}

void AudioAdsStandIn::SetApplicationPaused(bool paused) {
    Record(fmt::format("SetApplicationPaused {}", paused));
}

std::shared_ptr<Tarnwell::sdk::AudioLogoUnit> AudioAdsStandIn::CreateAudioLogo() {
    Record("CreateAudioLogo");
    return std::make_shared<Logo>(*this);
}

}  // namespace standins
