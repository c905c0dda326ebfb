/*
 * Two components of the same name, told apart by namespace, that each write a prefix and the
 * application's version on a label when they start.
 */
#include "presentation/widgets/VersionText.h"

#include "engine/host/Application.h"
#include "engine/ui/Label.h"

namespace Tarnwell::Widgets {

void VersionText::Start() {
    GetComponent<engine::Label>()->SetText("V " + engine::App().Version());
}

}  // namespace Tarnwell::Widgets

namespace Brackenmill::UI::WidgetsText {

void VersionText::Describe(engine::TypeInfo<VersionText>& type) {
    type.Field("text", &VersionText::text);
    type.Field("m_Prefix", &VersionText::m_Prefix);
}

void VersionText::Start() {
    // The label is optional here; without one nothing is written.
    if (text) text->SetText(m_Prefix + engine::App().Version());
}

}  // namespace Brackenmill::UI::WidgetsText
