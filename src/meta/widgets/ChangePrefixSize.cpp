/*
 * Wraps the first character of a label's text in a size tag, scaled from the label's font size.
 */
#include "meta/widgets/ChangePrefixSize.h"

#include "engine/text/Numbers.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Label.h"

namespace sablewing::QXJ {

void ChangePrefixSize::Describe(engine::TypeInfo<ChangePrefixSize>& type) {
    type.Field("m_Text", &ChangePrefixSize::m_Text);
    type.Field("m_PrefixRatio", &ChangePrefixSize::m_PrefixRatio);
}

void ChangePrefixSize::ChangeSizePrefix() {
    const std::string_view text = m_Text->Text();
    if (text.empty()) return;
    std::size_t prefixLength = 0;
    // Moves prefixLength past one whole UTF-8 character: "é" gives 2, so its bytes stay together.
    engine::utf8::Next(text, prefixLength);
    // With a font size of 40 and a ratio of 1.5, the "W" of "Win" is set at 60.
    m_Text->SetText(fmt::format("<size={}>{}</size>{}", engine::FormatNumber(m_Text->FontSize() * m_PrefixRatio),
                                text.substr(0, prefixLength), text.substr(prefixLength)));
}

}  // namespace sablewing::QXJ
