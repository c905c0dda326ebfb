/*
 * Small menu components that share no state and work apart from each other. Two switch scene
 * objects on or off once, at creation or at start. One rewrites a label so that its first
 * character carries a size tag, and one slides an image's texture each frame.
 */
#include "meta/screens/MenuHelpers.h"

#include "engine/text/Numbers.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "run/flow/RemoteManager.h"

namespace sablewing::QXJ {

void CanvasMenu::Describe(engine::TypeInfo<CanvasMenu>& type) {
    type.Field("m_LeaderboardButton", &CanvasMenu::m_LeaderboardButton);
}

void CanvasMenu::HandleCreate() {
    m_LeaderboardButton->SetActive(RemoteManager::CanShowLeaderboard());
}

void ReplaceText::Describe(engine::TypeInfo<ReplaceText>& type) {
    type.Field("m_EnglishText", &ReplaceText::m_EnglishText);
    type.Field("m_ChinaText", &ReplaceText::m_ChinaText);
}

void ReplaceText::Start() {
    m_EnglishText->SetActive(true);
    m_ChinaText->SetActive(false);
}

void ChangePrefixSize::Describe(engine::TypeInfo<ChangePrefixSize>& type) {
    type.Field("m_Text", &ChangePrefixSize::m_Text);
    type.Field("m_PrefixRatio", &ChangePrefixSize::m_PrefixRatio);
}

void ChangePrefixSize::ChangeSizePrefix() {
    const std::string_view text = m_Text->Text();
    if (text.empty()) return;
    std::size_t prefixLength = 0;
    // Steps over one whole UTF-8 character, since a cut inside it would leave broken text:
    // prefixLength becomes 1 for "A" and 2 for "É".
    engine::utf8::Next(text, prefixLength);
    // At font size 40 and a ratio of 1.5 the first character gets size 60, and the rest keeps the
    // label's own.
    m_Text->SetText(fmt::format("<size={}>{}</size>{}", engine::FormatNumber(m_Text->FontSize() * m_PrefixRatio),
                                text.substr(0, prefixLength), text.substr(prefixLength)));
}

void ScrollImageTexture::Describe(engine::TypeInfo<ScrollImageTexture>& type) {
    type.Field("m_ScrollXSpeed", &ScrollImageTexture::m_ScrollXSpeed);
    type.Field("m_ScrollYSpeed", &ScrollImageTexture::m_ScrollYSpeed);
}

void ScrollImageTexture::Start() {
    m_Image = GetComponent<engine::Image>();
}

void ScrollImageTexture::Update() {
    // Taken from the clock and not summed up frame by frame, so the pace does not hang on the
    // frame rate: at speed 0.5 the offset is 1.5 when the clock reads 3.
    m_Image->SetTextureOffset(engine::Time::Now() * engine::Vec2(m_ScrollXSpeed, m_ScrollYSpeed));
}

}  // namespace sablewing::QXJ
