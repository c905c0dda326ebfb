#include "run/hud/GiveWay.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

#include "engine/base/Static.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Reach.h"

namespace sablewing::QXJ {

using engine::Rect;
using engine::Vec2;
using engine::Vec3;
using engine::Vec4;

namespace {

/// The square of how far apart two boxes are; 0 when they meet.
float SquaredGap(const Rect& a, const Rect& b) {
    const Vec2 apart = glm::max(glm::max(a.min - b.Max(), b.min - a.Max()), Vec2(0));
    return glm::dot(apart, apart);
}

constexpr int ROWS = 16;

/// The boxes of the pieces that show, measured once a frame and filed by the rows of the screen that they cross, so
/// that a label looks only at those of the rows that it could reach.
struct Measured {
    int frame = -1;
    float rowHeight = 1;
    std::vector<Rect> boxes;
    std::vector<const KeepClear*> owners;
    std::array<std::uint32_t, ROWS + 1> rowStarts{};  ///< Into `byRow`; row r runs to the start of r + 1.
    std::vector<std::uint32_t> byRow;                 ///< Indices of `boxes`, row after row.

    /// The rows from `low` to `high`, both included; what lies beyond the screen goes to its first or last row.
    std::pair<int, int> Rows(float low, float high) const {
        const auto row = [this](float y) {
            const float at = y / rowHeight;
            return at >= ROWS - 1 ? ROWS - 1 : at > 0 ? static_cast<int>(at) : 0;
        };
        return {row(low), row(high)};
    }
};

constinit engine::Static<Measured> s_Measured;

const Measured& MeasureOncePerFrame() {
    Measured& measured = *s_Measured;
    if (measured.frame == engine::Time::FrameCount()) return measured;
    measured.frame = engine::Time::FrameCount();
    measured.rowHeight = static_cast<float>(std::max(engine::Screen::Height(), ROWS)) / ROWS;
    measured.boxes.clear();
    measured.owners.clear();
    for (const auto& clear : KeepClear::Shown()) {
        if (!clear) continue;
        if (const auto rect = clear->ScreenRect()) {
            measured.boxes.push_back(*rect);
            measured.owners.push_back(clear.Get());
        }
    }

    std::array<std::uint32_t, ROWS + 1>& starts = measured.rowStarts;
    starts.fill(0);
    for (const Rect& box : measured.boxes) {
        const auto [low, high] = measured.Rows(box.min.y, box.Max().y);
        for (int row = low; row <= high; ++row) ++starts[row + 1];
    }
    std::partial_sum(starts.begin(), starts.end(), starts.begin());
    measured.byRow.resize(starts[ROWS]);
    std::array<std::uint32_t, ROWS> next;
    std::copy_n(starts.begin(), ROWS, next.begin());
    for (std::uint32_t index = 0; index < measured.boxes.size(); ++index) {
        const Rect& box = measured.boxes[index];
        const auto [low, high] = measured.Rows(box.min.y, box.Max().y);
        for (int row = low; row <= high; ++row) measured.byRow[next[row]++] = index;
    }
    return measured;
}

/// How the main camera maps the world onto the screen, taken once a frame for all the labels of the world.
struct View {
    int frame = -1;
    bool hasCamera = false;
    engine::Camera::ScreenMapping toScreen;
    float near = 0;
};

constinit engine::Static<View> s_View;

const View& ViewOncePerFrame() {
    View& view = *s_View;
    if (view.frame == engine::Time::FrameCount()) return view;
    view.frame = engine::Time::FrameCount();
    const auto camera = engine::Camera::Main();
    view.hasCamera = static_cast<bool>(camera);
    if (camera) {
        view.toScreen = camera->WorldToScreen();
        view.near = camera->m_Near;
    }
    return view;
}

/// The box of the label's text on the screen, seen through `toScreen`, or on the overlay where that is null. A
/// projection keeps straight lines straight, so the corners follow from one of them and the two edges.
std::optional<Rect> RectOnScreen(engine::Label& label, const engine::Camera::ScreenMapping* toScreen, float near) {
    const engine::Mat4& toWorld = label.Object().LocalToWorld();
    const Rect local = label.TextRect();
    const Vec4 corner = toWorld * Vec4(local.min, 0, 1);
    const Vec4 across = toWorld[0] * local.size.x;
    const Vec4 up = toWorld[1] * local.size.y;
    if (!toScreen) {
        const Vec2 a(corner), b(corner + across), c(corner + up), d(corner + across + up);
        return Rect::FromCorners(glm::min(glm::min(a, b), glm::min(c, d)), glm::max(glm::max(a, b), glm::max(c, d)));
    }

    const engine::Mat4& view = toScreen->worldToView;
    const Vec4 viewCorner = view * corner, viewAcross = view * across, viewUp = view * up;
    Vec2 low(INFINITY), high(-INFINITY);
    for (const auto& [x, y] : {std::pair{0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}}) {
        const Vec3 seen = toScreen->FromView(viewCorner + viewAcross * x + viewUp * y);
        if (seen.z <= near) return std::nullopt;
        low = glm::min(low, Vec2(seen));
        high = glm::max(high, Vec2(seen));
    }
    return Rect::FromCorners(low, high);
}

}  // namespace

std::optional<Rect> ScreenRectOf(engine::Label& label) {
    if (engine::IsOnOverlay(label.Object())) return RectOnScreen(label, nullptr, 0);
    const auto camera = engine::Camera::Main();
    if (!camera) return std::nullopt;
    const engine::Camera::ScreenMapping toScreen = camera->WorldToScreen();
    return RectOnScreen(label, &toScreen, camera->m_Near);
}

void KeepClear::Describe(engine::TypeInfo<KeepClear>&) {}

void KeepClear::HandleEnable() {
    m_IsOnOverlay = engine::IsOnOverlay(Object());
    s_Enabled->emplace_back(*this);
}

void KeepClear::HandleParentChanged(engine::Keep /*kept*/) {
    m_IsOnOverlay = engine::IsOnOverlay(Object());
}

void KeepClear::HandleDisable() {
    std::erase_if(*s_Enabled, [this](const engine::Ref<KeepClear>& other) { return other.Get() == this; });
}

std::optional<Rect> KeepClear::ScreenRect() const {
    const engine::SceneObject& object = Object();
    if (!engine::IsShown(object)) return std::nullopt;
    if (const auto label = object.GetComponent<engine::Label>()) {
        if (label->Text().empty() || label->Alpha() <= 0) return std::nullopt;
        return m_IsOnOverlay ? RectOnScreen(*label, nullptr, 0) : ScreenRectOf(*label);
    }
    return object.GetComponent<engine::RectTransform>()->WorldRect();
}

float KeepClear::GapTo(const Rect& box, float reach, const KeepClear* except) {
    if (reach <= 0) return reach;
    const Measured& measured = MeasureOncePerFrame();
    float squared = reach * reach;
    const auto [low, high] = measured.Rows(box.min.y - reach, box.Max().y + reach);
    for (std::uint32_t at = measured.rowStarts[low]; at < measured.rowStarts[high + 1]; ++at) {
        const std::uint32_t index = measured.byRow[at];
        if (measured.owners[index] != except) squared = std::min(squared, SquaredGap(box, measured.boxes[index]));
    }
    return std::min(std::sqrt(squared), reach);
}

void GiveWay::Describe(engine::TypeInfo<GiveWay>& type) {
    type.Field("m_Label", &GiveWay::m_Label);
    type.Field("m_Group", &GiveWay::m_Group);
    type.Field("m_Margin", &GiveWay::m_Margin);
}

void GiveWay::HandleEnable() {
    FindCanvas();
}

void GiveWay::HandleParentChanged(engine::Keep /*kept*/) {
    FindCanvas();
}

void GiveWay::FindCanvas() {
    if (m_Label) m_IsInWorld = !engine::IsOnOverlay(m_Label->Object());
}

void GiveWay::HandleDisable() {
    m_Group->SetAlpha(1);
}

void GiveWay::LateUpdate() {
    std::optional<Rect> own;
    if (m_IsInWorld) {
        const View& view = ViewOncePerFrame();
        if (view.hasCamera) own = RectOnScreen(*m_Label, &view.toScreen, view.near);
    } else {
        own = RectOnScreen(*m_Label, nullptr, 0);
    }
    if (!own) return;
    // Cut by the screen's edge it reads as a fault, so it comes in whole or not at all.
    const Vec2 screen(engine::Screen::Width(), engine::Screen::Height());
    const Vec2 inside = glm::min(own->min, screen - own->Max());
    const float edge = std::max(std::min(inside.x, inside.y), 0.0f);
    const float margin = m_Margin * static_cast<float>(engine::Screen::Height()) / 1920;
    // Only a piece nearer than both the edge and the margin changes the fade.
    const float gap = KeepClear::GapTo(*own, std::min(edge, margin));
    m_Group->SetAlpha(std::clamp(gap / margin, 0.0f, 1.0f));
}

}  // namespace sablewing::QXJ
