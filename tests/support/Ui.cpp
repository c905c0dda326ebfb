#include "support/Ui.h"

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/events/EventSystem.h"

namespace support {

using engine::Rect;
using engine::Ref;
using engine::SceneObject;
using engine::Vec2;

namespace {

Rect ScreenRect() {
    return {{}, engine::Screen::Size()};
}

bool IsOnOverlay(const SceneObject& object) {
    const auto canvas = object.GetComponentInParent<engine::Canvas>();
    return canvas && canvas->Mode() == engine::CanvasMode::Overlay;
}

bool LeavesScreen(engine::Label& label) {
    const SceneObject& object = label.Object();
    if (!IsOnOverlay(object) || object.GetComponentInParent<engine::Mask>()) return false;
    const Rect text = label.TextRect();
    return !ScreenRect().Contains(object.TransformPoint({text.min, 0})) ||
           !ScreenRect().Contains(object.TransformPoint({text.Max(), 0}));
}

std::vector<Ref<engine::Label>> ShownLabels() {
    auto labels = engine::FindComponents<engine::Label>();
    std::erase_if(labels, [](const Ref<engine::Label>& label) {
        return !label->Enabled() || label->Text().empty() || label->Alpha() <= 0 || !IsShown(label->Object());
    });
    return labels;
}

}  // namespace

std::optional<Vec2> ReachablePoint(const SceneObject& object) {
    const auto rect = object.GetComponentInParent<engine::RectTransform>();
    if (!rect || !engine::EventSystem::Current()) return std::nullopt;
    const Rect box = rect->WorldRect();
    const auto ownHandler = engine::EventSystem::FindHandler(rect->Object(), engine::PointerEventType::Down);
    for (const float y : {0.5f, 0.2f, 0.8f}) {
        for (const float x : {0.5f, 0.2f, 0.8f}) {
            const Vec2 point = box.min + box.size * Vec2(x, y);
            const auto hit = engine::EventSystem::Instance().Raycast(point);
            if (!hit || !ScreenRect().Contains(point) || !hit->IsChildOf(object)) continue;
            // A control that lies on this one would take the press for itself.
            const bool isControl = ownHandler.Get() == &object;
            if (!isControl || engine::EventSystem::FindHandler(hit, engine::PointerEventType::Down) == ownHandler) {
                return point;
            }
        }
    }
    return std::nullopt;
}

bool IsShown(const SceneObject& object) {
    const auto canvases = object.GetComponentsInParent<engine::Canvas>();
    if (!object.ActiveInHierarchy() || canvases.empty()) return false;
    for (const auto& canvas : canvases) {
        if (!canvas->Enabled()) return false;
    }
    for (const auto& group : object.GetComponentsInParent<engine::CanvasGroup>()) {
        if (group->Enabled() && group->Alpha() <= 0) return false;
    }
    if (!IsOnOverlay(object)) return true;
    if (object.LossyScale().x == 0 || object.LossyScale().y == 0) return false;
    const Rect box = object.GetComponentInParent<engine::RectTransform>()->WorldRect();
    return glm::all(glm::greaterThan(box.Max(), Vec2())) && glm::all(glm::lessThan(box.min, ScreenRect().size));
}

bool Tap(TestApp& app, const SceneObject& object) {
    const auto point = ReachablePoint(object);
    if (point) {
        app.Tap(*point);
    } else {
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
    return object && Tap(app, *object);
}

std::vector<Ref<engine::Button>> PressableButtons() {
    auto buttons = engine::FindComponents<engine::Button>();
    std::erase_if(buttons, [](const Ref<engine::Button>& button) {
        const SceneObject& object = button->Object();
        return !button->Enabled() || !button->IsInteractable() || !IsShown(object) || !ReachablePoint(object);
    });
    return buttons;
}

std::vector<std::string> ShownTexts() {
    std::vector<std::string> texts;
    for (const auto& label : ShownLabels()) texts.push_back(label->Text());
    return texts;
}

std::vector<std::string> ClippedLabels() {
    std::vector<std::string> faults;
    for (const auto& label : ShownLabels()) {
        const char* fault = label->Overflows()          ? "overflows"
                            : label->HasMissingGlyphs() ? "lacks a glyph"
                            : LeavesScreen(*label)      ? "leaves the screen"
                                                        : nullptr;
        if (fault) faults.push_back(fmt::format("{} (\"{}\") {}", label->Object().Path(), label->Text(), fault));
    }
    return faults;
}

}  // namespace support
