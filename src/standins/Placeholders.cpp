#include "standins/Placeholders.h"

#include <array>
#include <cmath>

#include "engine/content/Content.h"

namespace standins {
namespace {

template <class T>
T& ShowTemplate(std::string_view name) {
    engine::SceneObject& object = engine::Instantiate(engine::LoadTemplate("templates/standins/" + std::string(name)));
    engine::KeepAcrossScenes(object);
    return *object.GetComponent<T>();
}

}  // namespace

engine::Vec2 AnchorOf(Tarnwell::sdk::AdPosition position) {
    // The order has to match the numeric values of `AdPosition`: value 7 gives (0.5, 0), the
    // middle of the bottom edge. A value past 8 makes `at` throw.
    static const std::array<engine::Vec2, 9> ANCHORS{
        {{0, 1}, {0.5f, 1}, {1, 1}, {0.5f, 0.5f}, {0, 0.5f}, {1, 0.5f}, {0, 0}, {0.5f, 0}, {1, 0}}};
    return ANCHORS.at(static_cast<std::size_t>(position));
}

void PlaceholderAd::Describe(engine::TypeInfo<PlaceholderAd>& type) {
    type.Field("m_Body", &PlaceholderAd::m_Body);
    type.Field("m_Duration", &PlaceholderAd::m_Duration);
    type.Field("m_Progress", &PlaceholderAd::m_Progress);
    type.Field("m_Countdown", &PlaceholderAd::m_Countdown);
    type.Field("m_CloseButton", &PlaceholderAd::m_CloseButton);
    type.Field("m_CloseButtonDelay", &PlaceholderAd::m_CloseButtonDelay);
    type.Operation("Click", &PlaceholderAd::Click);
    type.Operation("Close", &PlaceholderAd::Close);
}

PlaceholderAd& PlaceholderAd::Show(std::string_view name) {
    return ShowTemplate<PlaceholderAd>(name);
}

void PlaceholderAd::Update() {
    if (m_Duration <= 0) return;
    m_Elapsed += engine::Time::UnscaledDelta();
    // The end is checked before anything is drawn, so the share below stays under 1. With a
    // duration of 3 and 0.6 elapsed, the bar is filled to 0.2 and the countdown reads 3, as 2.4 is
    // rounded up.
    if (m_Elapsed >= m_Duration) {
        OnPlayedThrough.Raise();
        Close();
        return;
    }
    if (m_Progress) m_Progress->SetFillAmount(m_Elapsed / m_Duration);
    // Printed as a float: a duration from damaged content may not fit an int.
    if (m_Countdown) m_Countdown->SetText(fmt::format("{:.0f}", std::ceil(m_Duration - m_Elapsed)));
    if (m_CloseButton) m_CloseButton->SetActive(m_Elapsed >= m_CloseButtonDelay);
}

void PlaceholderAd::PinTo(engine::RectTransform& place, engine::Vec2 point) {
    m_Place = place;
    m_PlacePoint = point;
    // The pivot is the same point as in the place, so a body pinned to (0.5, 0) stands with its
    // bottom middle on the place's bottom middle. The direct `LateUpdate` puts it there at once.
    m_Body->GetRect().SetPivot(point);
    LateUpdate();
}

void PlaceholderAd::LateUpdate() {
    if (!m_Place) return;
    const engine::Rect area = m_Place->WorldRect();
    // A place from (100, 200) with size (400, 100) and the point (0.5, 0) give (300, 200). The
    // depth is kept.
    m_Body->Object().SetPosition({area.min + area.size * m_PlacePoint, m_Body->Object().Position().z});
}

void PlaceholderAd::Close() {
    // The object is switched off below, so a second call stops here and `OnClosed` is not raised
    // twice.
    if (!Object().ActiveSelf()) return;
    Object().SetActive(false);
    engine::Destroy(Object());
    OnClosed.Raise();
}

void PlaceholderDialog::Describe(engine::TypeInfo<PlaceholderDialog>& type) {
    type.Field("m_Title", &PlaceholderDialog::m_Title);
    type.Field("m_Message", &PlaceholderDialog::m_Message);
    type.Field("m_Buttons", &PlaceholderDialog::m_Buttons);
}

PlaceholderDialog& PlaceholderDialog::Show(std::string_view name) {
    return ShowTemplate<PlaceholderDialog>(name);
}

void PlaceholderDialog::HandleCreate() {
    for (int index = 0; index < std::ssize(m_Buttons); ++index) {
        // The index is captured by value, as each button needs its own. The event is raised after
        // `Destroy`, so the component still has to exist at that point.
        m_Buttons[index]->onClick.Subscribe(this, [this, index] {
            Object().SetActive(false);
            engine::Destroy(Object());
            OnAnswered.Raise(index);
        });
    }
}

void PlaceholderDialog::SetTexts(std::span<const std::string> texts) {
    // `subspan(2)` below is only defined for two texts or more.
    if (texts.size() < 2) throw std::invalid_argument("A dialog needs a title and a message");
    m_Title->SetText(texts[0]);
    m_Message->SetText(texts[1]);

    const auto captions = texts.subspan(2);
    for (std::size_t i = 0; i < m_Buttons.size(); ++i) {
        engine::SceneObject& button = m_Buttons[i]->Object();
        // With four texts and three buttons, two buttons get captions and the third is hidden. Two
        // texts hide them all, and captions beyond the buttons are ignored.
        button.SetActive(i < captions.size());
        if (i < captions.size()) button.GetComponentInChildren<engine::Label>()->SetText(captions[i]);
    }
}

}  // namespace standins
