#include "run/hud/GiveWay.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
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

/// The screen's size, read once a frame.
struct ScreenSize {
    int frame = -1;
    Vec2 size;
    int height = 0;
};

constinit engine::Static<ScreenSize> s_Screen;

const ScreenSize& ScreenOncePerFrame() {
    ScreenSize& screen = *s_Screen;
    if (screen.frame == engine::Time::FrameCount()) return screen;
    screen.frame = engine::Time::FrameCount();
    const engine::Vec2i size = engine::Screen::Size();
    screen.size = Vec2(size.x, size.y);
    screen.height = size.y;
    return screen;
}

/// Bit for bit, so that a box that turns from 0 to -0 is placed afresh too.
bool IsSame(const Rect& a, const Rect& b) {
    return std::memcmp(&a, &b, sizeof(Rect)) == 0;
}

/// The square of how far apart two boxes are; 0 when they meet.
inline float SquaredGap(const Rect& a, const Rect& b) {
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
    measured.rowHeight = static_cast<float>(std::max(ScreenOncePerFrame().height, ROWS)) / ROWS;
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
    /// Whether what is in front of the near plane keeps its shape when projected, so that a box whose middle is seen
    /// off the screen reaches past its edge.
    bool keepsShape = false;
    Vec2 screen;
    /// Changes whenever the camera or the screen does, so that a label that stays where it was is seen the same.
    std::uint32_t moves = 0;
};

constinit engine::Static<View> s_View;

const View& ViewOncePerFrame() {
    View& view = *s_View;
    if (view.frame == engine::Time::FrameCount()) return view;
    view.frame = engine::Time::FrameCount();
    const auto camera = engine::Camera::Main();
    view.hasCamera = static_cast<bool>(camera);
    if (!camera) return view;
    const engine::Camera::ScreenMapping toScreen = camera->WorldToScreen();
    const Vec2 screen = ScreenOncePerFrame().size;
    if (std::memcmp(&toScreen, &view.toScreen, sizeof(toScreen)) != 0 || camera->m_Near != view.near ||
        screen != view.screen || view.moves == 0) {
        ++view.moves;
        view.toScreen = toScreen;
        view.near = camera->m_Near;
        view.screen = screen;
        // The divisor is the depth, or 1.
        const engine::Mat4& projection = view.toScreen.projection;
        const Vec4 divisor(projection[0][3], projection[1][3], projection[2][3], projection[3][3]);
        view.keepsShape = view.near > 0 && (divisor == Vec4(0, 0, 1, 0) || divisor == Vec4(0, 0, 0, 1));
    }
    return view;
}

/// A placed text's corners in the camera's space.
struct InView {
    std::array<Vec4, 4> corners;

    InView(const PlacedText& text, const engine::Mat4& view) {
        const Vec4 viewCorner = view * text.corner, viewAcross = view * text.across, viewUp = view * text.up;
        const auto at = [&](float x, float y) { return viewCorner + viewAcross * x + viewUp * y; };
        corners = {at(0, 0), at(1, 0), at(0, 1), at(1, 1)};
    }

    /// Nothing is projected of a box that reaches behind the camera.
    bool IsInFront(float near) const {
        return std::ranges::all_of(corners, [near](const Vec4& corner) { return corner.z > near; });
    }

    /// Whether its middle is seen so far off the screen, beyond any slip of rounding, that the box reaches past the
    /// edge for certain. Only for a box in front of the near plane of a view that keeps shapes.
    bool IsSurelyPastEdge(const engine::Camera::ScreenMapping& toScreen, const Vec2& screen) const {
        const Vec2 middle(toScreen.FromView((corners[0] + corners[3]) * 0.5f));
        const float slip = 1 + 1e-4f * std::max(std::abs(middle.x), std::abs(middle.y));
        return middle.x < -slip || middle.y < -slip || middle.x > screen.x + slip || middle.y > screen.y + slip;
    }

    /// The box on the screen. A projection keeps straight lines straight, so the box is that of the corners.
    Rect Seen(const engine::Camera::ScreenMapping& toScreen) const {
        Vec2 low(INFINITY), high(-INFINITY);
        for (const Vec4& corner : corners) {
            const Vec2 seen(toScreen.FromView(corner));
            low = glm::min(low, seen);
            high = glm::max(high, seen);
        }
        return Rect::FromCorners(low, high);
    }
};

}  // namespace

bool PlacedText::Refresh(engine::Label& label) {
    if (&label != m_Of || m_FoundAt != engine::HierarchyChanges()) {
        m_Of = &label;
        m_Rect = &label.GetRect();
        m_FoundAt = engine::HierarchyChanges();
        m_IsLaid = m_IsPlaced = false;
    }
    const engine::SceneObject& object = label.Object();
    const std::uint32_t pose = object.PoseStamp();
    const bool isLaid = m_IsLaid && label.LayoutStamp() == m_Layout && IsSame(m_Rect->LocalRect(), m_Local);
    if (isLaid && m_IsPlaced && pose == m_Pose) return false;
    const engine::Mat4& toWorld = object.LocalToWorld();
    if (!isLaid) {
        m_Text = label.TextRect();
        m_Layout = label.LayoutStamp();
        m_Local = m_Rect->LocalRect();
        m_IsLaid = true;
    }
    corner = toWorld * Vec4(m_Text.min, 0, 1);
    across = toWorld[0] * m_Text.size.x;
    up = toWorld[1] * m_Text.size.y;
    const Vec2 a(corner), b(corner + across), c(corner + up), d(corner + across + up);
    m_Flat = Rect::FromCorners(glm::min(glm::min(a, b), glm::min(c, d)), glm::max(glm::max(a, b), glm::max(c, d)));
    m_Pose = pose;
    m_IsPlaced = true;
    return true;
}

std::optional<Rect> ScreenRectOf(engine::Label& label) {
    PlacedText text;
    if (engine::IsOnOverlay(label.Object())) {
        text.Refresh(label);
        return text.Flat();
    }
    const auto camera = engine::Camera::Main();
    if (!camera) return std::nullopt;
    text.Refresh(label);
    const engine::Camera::ScreenMapping toScreen = camera->WorldToScreen();
    const InView inView(text, toScreen.worldToView);
    if (!inView.IsInFront(camera->m_Near)) return std::nullopt;
    return inView.Seen(toScreen);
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

void KeepClear::FindLabel() const {
    m_FoundAt = engine::HierarchyChanges();
    m_Label = Object().GetComponent<engine::Label>().Get();
}

std::optional<Rect> KeepClear::ScreenRect() const {
    if (!m_Shown.IsShown(Object())) return std::nullopt;
    if (m_FoundAt != engine::HierarchyChanges()) FindLabel();
    if (m_Label) {
        if (m_Label->Text().empty() || m_Label->Alpha() <= 0) return std::nullopt;
        if (m_IsOnOverlay) {
            m_Text.Refresh(*m_Label);
            return m_Text.Flat();
        }
        return ScreenRectOf(*m_Label);
    }
    return m_Shown.Box();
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
    const ScreenSize& screen = ScreenOncePerFrame();
    std::optional<Rect> own;
    if (m_IsInWorld) {
        const View& view = ViewOncePerFrame();
        if (!view.hasCamera) return;
        // Seen again only when it or the camera moved.
        if (m_Text.Refresh(*m_Label) || m_SeenAt != view.moves) {
            m_SeenAt = view.moves;
            const InView inView(m_Text, view.toScreen.worldToView);
            if (!inView.IsInFront(view.near)) {
                m_Sight = Sight::Behind;
            } else if (view.keepsShape && inView.IsSurelyPastEdge(view.toScreen, screen.size)) {
                // Most of those that the edge cuts are told from their middle alone, and all fade out there.
                m_Sight = Sight::PastEdge;
            } else {
                m_Sight = Sight::Whole;
                m_Seen = inView.Seen(view.toScreen);
            }
        }
        if (m_Sight == Sight::Behind) return;
        if (m_Sight == Sight::Whole) own = m_Seen;
    } else {
        m_Text.Refresh(*m_Label);
        own = m_Text.Flat();
    }
    // Cut by the screen's edge it reads as a fault, so it comes in whole or not at all.
    float edge = 0;
    if (own) {
        const Vec2 inside = glm::min(own->min, screen.size - own->Max());
        edge = std::max(std::min(inside.x, inside.y), 0.0f);
    }
    const float margin = m_Margin * static_cast<float>(screen.height) / 1920;
    // Only a piece nearer than both the edge and the margin changes the fade.
    const float reach = std::min(edge, margin);
    // Where the edge cuts it, `own` may be unknown, and nothing is measured.
    const float gap = reach <= 0 ? reach : KeepClear::GapTo(*own, reach);
    m_Group->SetAlpha(std::clamp(gap / margin, 0.0f, 1.0f));
}

}  // namespace sablewing::QXJ
