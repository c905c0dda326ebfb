#pragma once

#include <map>
#include <optional>
#include <set>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Reach.h"
#include "standins/Placeholders.h"

/// What a player reads on the screen during a run, measured in pixels, and what garbles it.
namespace screen_texts {

using engine::Rect;
using engine::Vec2;
using engine::Vec3;
using engine::Vec4;

/// A text as it stands on the screen.
struct Text {
    std::string path;
    std::string text;
    Rect box;                     ///< Whole, even where the screen cuts it.
    int order = 0;                ///< Of its canvas: higher is drawn over lower. The world is drawn under them all.
    std::optional<Rect> backing;  ///< The opaque panel that it stands on, which hides what is under it.
};

/// What `PrintTo` says of a case of a walk: its name in CTest and in its pictures.
template <class Case>
std::string NameOf(const Case& walk) {
    std::ostringstream name;
    PrintTo(walk, &name);
    return name.str();
}

/// Names the cases of a parameterised walk by `NameOf`.
inline constexpr auto BY_NAME = [](const auto& test) { return NameOf(test.param); };

inline constexpr int WORLD = std::numeric_limits<int>::min();

inline Rect Around(std::span<const Vec2> points) {
    Vec2 low = points.front(), high = points.front();
    for (const Vec2& point : points) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return Rect::FromCorners(low, high);
}

inline bool Overlap(const Rect& a, const Rect& b) {
    // Boxes that only touch, as the parts of one line of text do, do not garble each other.
    constexpr float TOUCH = 1;
    return glm::all(glm::lessThan(a.min + TOUCH, b.Max())) && glm::all(glm::lessThan(b.min + TOUCH, a.Max()));
}

inline bool Covers(const Rect& outer, const Rect& inner, float slack = 0) {
    return glm::all(glm::lessThanEqual(outer.min - slack, inner.min)) &&
           glm::all(glm::greaterThanEqual(outer.Max() + slack, inner.Max()));
}

inline std::optional<Rect> OpaqueBacking(const engine::SceneObject& object) {
    for (const auto& image : object.GetComponentsInParent<engine::Image>()) {
        if (image->Enabled() && image->Alpha() >= 0.9f) return image->GetRect().WorldRect();
    }
    return std::nullopt;
}

/// Its own alpha times that of every group it stands in.
inline float SeenAlpha(const engine::Graphic& graphic) {
    float alpha = graphic.Alpha();
    for (const auto& group : graphic.Object().GetComponentsInParent<engine::CanvasGroup>()) {
        if (group->Enabled()) alpha *= group->Alpha();
    }
    return alpha;
}

/// The picture: the screen down to the banner, which hides what is under it.
inline Rect Picture() {
    Rect picture{{}, engine::Screen::Size()};
    if (const auto banner = engine::FindObject("BannerAd/Strip"); banner && engine::IsShown(*banner)) {
        const float top = banner->GetComponent<engine::RectTransform>()->WorldRect().Max().y;
        picture = Rect::FromCorners({0, top}, picture.Max());
    }
    return picture;
}

/// The box of a rectangle of an object, on the screen; empty while any of it is behind the camera.
inline std::optional<Rect> ScreenBox(const engine::Camera& camera, const engine::SceneObject& object,
                                     const Rect& local) {
    const bool inWorld = !engine::IsOnOverlay(object);
    std::array<Vec2, 4> corners;
    for (int i = 0; i < 4; ++i) {
        const Vec3 point = object.TransformPoint({local.min + local.size * Vec2(i % 2, i / 2), 0});
        const Vec3 onScreen = inWorld ? camera.WorldToScreenPoint(point) : point;
        if (inWorld && onScreen.z <= camera.m_Near) return std::nullopt;
        corners[i] = Vec2(onScreen);
    }
    return Around(corners);
}

/// The order of the highest canvas that a dimmer darkens the whole screen under, for a dialog: what is under it is not
/// read.
inline std::optional<int> DimmedUnder() {
    std::optional<int> order;
    const Rect screen{{}, engine::Screen::Size()};
    for (const auto& image : engine::FindComponents<engine::Image>()) {
        const engine::SceneObject& object = image->Object();
        if (object.Name() != "Dimmer" || !image->Enabled() || SeenAlpha(*image) < 0.5f || !engine::IsShown(object) ||
            !engine::IsOnOverlay(object) || !Covers(image->GetRect().WorldRect(), screen, 1)) {
            continue;
        }
        const int own = object.GetComponentInParent<engine::Canvas>()->RootCanvas().SortOrder();
        order = std::max(order.value_or(own), own);
    }
    return order;
}

/// The shown texts, the world's projected by the camera. A world text behind the camera or off the picture is none,
/// and so is one under a dialog's dimmer.
inline std::vector<Text> TextsOnScreen(const engine::Camera& camera) {
    std::vector<Text> texts;
    const Rect picture = Picture();
    const auto dimmed = DimmedUnder();
    for (const auto& label : engine::FindComponents<engine::Label>()) {
        engine::SceneObject& object = label->Object();
        if (!label->Enabled() || label->Text().empty() || SeenAlpha(*label) <= 0.05f || !engine::IsShown(object))
            continue;
        // The ads are the networks' to draw.
        if (object.GetComponentInParent<standins::PlaceholderAd>()) continue;
        const auto box = ScreenBox(camera, object, label->TextRect());
        if (!box || !Overlap(*box, picture) || box->size.x <= 0 || box->size.y <= 0) continue;
        const bool inWorld = !engine::IsOnOverlay(object);
        const int order = inWorld ? WORLD : object.GetComponentInParent<engine::Canvas>()->RootCanvas().SortOrder();
        if (dimmed && order < *dimmed) continue;
        texts.push_back({object.Path(), label->Text(), *box, order, inWorld ? std::nullopt : OpaqueBacking(object)});
    }
    return texts;
}

inline std::string Show(const Rect& box) {
    return fmt::format("[{:.0f}, {:.0f}] to [{:.0f}, {:.0f}]", box.min.x, box.min.y, box.Max().x, box.Max().y);
}

/// Pairs of texts that meet, where at least one of them is on the screen's own canvases, with an example of each. A
/// text wholly hidden under another's panel is not garbled by it, and equal texts that lie exactly on each other read
/// as one.
inline void FindGarbled(const std::vector<Text>& texts, std::map<std::string, std::string>& faults) {
    const Rect picture = Picture();
    for (std::size_t i = 0; i < texts.size(); ++i) {
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            const Text& a = texts[i].order <= texts[j].order ? texts[i] : texts[j];
            const Text& b = &a == &texts[i] ? texts[j] : texts[i];
            if (b.order == WORLD) continue;
            // The banner hides a world text's part under it.
            Rect seen = a.box;
            if (a.order == WORLD)
                seen = Rect::FromCorners(glm::max(seen.min, picture.min), glm::max(seen.Max(), picture.min));
            if (!Overlap(seen, b.box)) continue;
            if (a.order < b.order && b.backing && Covers(*b.backing, a.box)) continue;
            if (a.text == b.text && Covers(a.box, b.box, 1) && Covers(b.box, a.box, 1)) continue;
            faults.try_emplace(a.path + " meets " + b.path,
                               fmt::format("\"{}\" at {} and \"{}\" at {}", a.text, Show(a.box), b.text, Show(b.box)));
        }
    }
}

/// Texts that stand only partly on the picture, with an example of each.
inline void FindCut(const std::vector<Text>& texts, std::map<std::string, std::string>& faults) {
    const Rect picture = Picture();
    for (const Text& text : texts) {
        // A world text may sink behind the banner as the track does; the screen's own texts stand above it.
        const Rect frame = text.order == WORLD ? Rect::FromCorners({0, 0}, picture.Max()) : picture;
        if (Covers(frame, text.box, 1)) continue;
        faults.try_emplace(text.path, fmt::format("\"{}\" at {} on {:.0f}x{:.0f}", text.text, Show(text.box),
                                                  frame.Max().x, frame.Max().y));
    }
}

/// The box that a world box covers on the screen.
inline Rect OnScreen(const engine::Camera& camera, const engine::Bounds& bounds) {
    std::array<Vec2, 8> corners;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 sign(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
        corners[corner] = Vec2(camera.WorldToScreenPoint(bounds.center + sign * bounds.extents));
    }
    return Around(corners);
}

}  // namespace screen_texts
