#include "run/hud/GiveWay.h"

#include <algorithm>
#include <array>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Reach.h"

namespace sablewing::QXJ {

using engine::Rect;
using engine::Vec2;
using engine::Vec3;

namespace {

/// How far apart two boxes are; 0 when they meet.
float Gap(const Rect& a, const Rect& b) {
    const Vec2 apart = glm::max(glm::max(a.min - b.Max(), b.min - a.Max()), Vec2(0));
    return glm::length(apart);
}

}  // namespace

std::optional<Rect> ScreenRectOf(engine::Label& label) {
    const engine::SceneObject& object = label.Object();
    const bool inWorld = !engine::IsOnOverlay(object);
    const auto camera = engine::Camera::Main();
    if (inWorld && !camera) return std::nullopt;

    const Rect local = label.TextRect();
    Vec2 low(INFINITY), high(-INFINITY);
    for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        const Vec3 point = object.TransformPoint({local.min + local.size * corner, 0});
        const Vec3 seen = inWorld ? camera->WorldToScreenPoint(point) : point;
        if (inWorld && seen.z <= camera->m_Near) return std::nullopt;
        low = glm::min(low, Vec2(seen));
        high = glm::max(high, Vec2(seen));
    }
    return Rect::FromCorners(low, high);
}

void KeepClear::Describe(engine::TypeInfo<KeepClear>&) {}

void KeepClear::HandleEnable() {
    s_Enabled->emplace_back(*this);
}

void KeepClear::HandleDisable() {
    std::erase_if(*s_Enabled, [this](const engine::Ref<KeepClear>& other) { return other.Get() == this; });
}

std::optional<Rect> KeepClear::ScreenRect() const {
    const engine::SceneObject& object = Object();
    if (!engine::IsShown(object)) return std::nullopt;
    if (const auto label = object.GetComponent<engine::Label>()) {
        if (label->Text().empty() || label->Alpha() <= 0) return std::nullopt;
        return ScreenRectOf(*label);
    }
    return object.GetComponent<engine::RectTransform>()->WorldRect();
}

void GiveWay::Describe(engine::TypeInfo<GiveWay>& type) {
    type.Field("m_Label", &GiveWay::m_Label);
    type.Field("m_Group", &GiveWay::m_Group);
    type.Field("m_Margin", &GiveWay::m_Margin);
}

void GiveWay::HandleDisable() {
    m_Group->SetAlpha(1);
}

void GiveWay::LateUpdate() {
    const auto own = ScreenRectOf(*m_Label);
    if (!own) return;
    float gap = INFINITY;
    for (const auto& clear : KeepClear::Shown()) {
        if (!clear) continue;
        if (const auto rect = clear->ScreenRect()) gap = std::min(gap, Gap(*own, *rect));
    }
    // Cut by the screen's edge it reads as a fault, so it comes in whole or not at all.
    const Vec2 screen(engine::Screen::Width(), engine::Screen::Height());
    const Vec2 inside = glm::min(own->min, screen - own->Max());
    gap = std::min(gap, std::max(std::min(inside.x, inside.y), 0.0f));
    const float margin = m_Margin * static_cast<float>(engine::Screen::Height()) / 1920;
    m_Group->SetAlpha(std::clamp(gap / margin, 0.0f, 1.0f));
}

}  // namespace sablewing::QXJ
