/*
 * Finds and taps interface objects as a player could, and reports labels that do not display
 * properly. The Tap overloads narrow a path or component down to an object, and the object's
 * version asks for a reachable point and touches it. ShownTexts and ClippedLabels both start from
 * ShownLabels, so hidden labels count for neither.
 */
#include "support/Ui.h"

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"

namespace support {

using engine::Rect;
using engine::Ref;
using engine::SceneObject;

namespace {

bool LeavesScreen(engine::Label& label) {
    const SceneObject& object = label.Object();
    // Only overlay labels are measured against the screen, and text under a mask is left out
    // because it may be cut off on purpose.
    if (!engine::IsOnOverlay(object) || object.GetComponentInParent<engine::Mask>()) return false;
    const Rect text = label.TextRect();
    const Rect screen{{}, engine::Screen::Size()};
    return !screen.Contains(object.TransformPoint({text.min, 0})) ||
           !screen.Contains(object.TransformPoint({text.Max(), 0}));
}

std::vector<Ref<engine::Label>> ShownLabels() {
    auto labels = engine::FindComponents<engine::Label>();
    // Drops labels that are disabled, empty, fully transparent or not shown as objects, since a
    // player would see no text there.
    std::erase_if(labels, [](const Ref<engine::Label>& label) {
        return !label->Enabled() || label->Text().empty() || label->Alpha() <= 0 || !IsShown(label->Object());
    });
    return labels;
}

}  // namespace

bool Tap(TestApp& app, const SceneObject& object) {
    const auto point = ReachablePoint(object);
    if (point) {
        app.Tap(*point);
    } else {
        // Reports the failure here and returns false, so callers need not add a message of their
        // own.
        ADD_FAILURE() << "no press can reach " << object.Path();
    }
    return point.has_value();
}

bool Tap(TestApp& app, const engine::Component& component) {
    return Tap(app, component.Object());
}

bool Tap(TestApp& app, std::string_view path) {
    const Ref<SceneObject> object = engine::FindObject(path);
    if (!object) ADD_FAILURE() << "there is no active object " << path;
    // A missing object stops here with the one failure above and is never dereferenced.
    return object && Tap(app, *object);
}

std::string TextOf(std::string_view path) {
    // Makes no checks, so the object must exist, be active and carry a Label.
    return engine::FindObject(path)->GetComponent<engine::Label>()->Text();
}

std::vector<std::string> ShownTexts() {
    std::vector<std::string> texts;
    for (const auto& label : ShownLabels()) texts.push_back(label->Text());
    return texts;
}

std::vector<std::string> ClippedLabels() {
    std::vector<std::string> faults;
    for (const auto& label : ShownLabels()) {
        // Only the first fault that applies is named, so a label gives at most one line even when
        // several hold.
        const char* fault = label->Overflows()          ? "overflows"
                            : label->HasMissingGlyphs() ? "lacks a glyph"
                            : LeavesScreen(*label)      ? "leaves the screen"
                                                        : nullptr;
        if (fault) faults.push_back(fmt::format("{} (\"{}\") {}", label->Object().Path(), label->Text(), fault));
    }
    return faults;
}

}  // namespace support
