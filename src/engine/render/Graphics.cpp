/*
 * Draws by hand on render textures and reads pixels back, leaving the work itself to the render
 * system and its device. Copies from texture to texture end in the `Blit` that checks the pass
 * number, while a tinted picture becomes one rectangle in a pass of its own. Two helpers keep
 * state between calls: a pool that lends textures for as long as a caller holds them, and a list
 * of timed debug lines that reaches the screen through an overlay source.
 */
#include "engine/render/Graphics.h"

#include <array>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/host/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/StockAssets.h"

namespace engine::graphics {
namespace {

// Two triangles that share the diagonal from corner 0 to corner 2, in the order in which `Quad`
// returns its corners.
constexpr std::array<std::uint32_t, 6> QUAD_INDICES{0, 1, 2, 0, 2, 3};
constexpr std::array<PropertyId, 4> TAPS{"_Tap0", "_Tap1", "_Tap2", "_Tap3"};

/// A rectangle from its centre and its two half sides.
std::array<OverlayVertex, 4> Quad(Vec2 center, Vec2 across, Vec2 up, const Color& color) {
    const auto corner = [&](float u, float v) {
        return OverlayVertex{Vec3(center + across * (2 * u - 1) + up * (2 * v - 1), 0), {u, v}, Color32::From(color)};
    };
    return {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)};
}

class TexturePool {
public:
    std::shared_ptr<RenderTexture> Take(Vec2i size, TextureFormat format) {
        // Sizes that are no longer asked for, as after the window was resized, must not pile up.
        std::erase_if(m_Entries, [](const Entry& entry) {
            // `lastUse` is the frame of lending, not of return: a texture that was held for 20
            // frames and then let go is dropped by the next call, even if its size would fit.
            return entry.IsFree() && Time::FrameCount() - entry.lastUse > IDLE_FRAMES;
        });
        for (Entry& entry : m_Entries) {
            if (!entry.IsFree() || entry.texture->Size() != size || entry.texture->Format() != format) continue;
            entry.lastUse = Time::FrameCount();
            return entry.texture;
        }
        return m_Entries.emplace_back(Entry{std::make_shared<RenderTexture>(size, format), Time::FrameCount()}).texture;
    }

private:
    static constexpr int IDLE_FRAMES = 15;

    struct Entry {
        std::shared_ptr<RenderTexture> texture;
        int lastUse = 0;

        // The pool's own pointer counts as one, so at 1 no caller holds the texture.
        bool IsFree() const { return texture.use_count() == 1; }
    };

    std::vector<Entry> m_Entries;
};

class DebugLines {
public:
    // The source captures `this`, so the object must stay at its address.
    DebugLines() {
        AddOverlaySource([this](Overlay& overlay) { Submit(overlay); });
    }

    void Add(const Vec3& from, const Vec3& to, const Color& color, float duration, bool depthTest) {
        DropExpired();
        // With a duration of 0 the line ends at the current time. Since only ends before the
        // present expire, it stays until the game clock moves on. A negative duration counts as 0.
        m_Lines.push_back({from, to, color, Time::Now() + std::max(duration, 0.0f), depthTest});
    }

private:
    struct Line {
        Vec3 from;
        Vec3 to;
        Color color;
        float end = 0;
        bool depthTest = true;
    };

    void DropExpired() {
        std::erase_if(m_Lines, [](const Line& line) { return line.end < Time::Now(); });
    }

    void Submit(Overlay& overlay) {
        DropExpired();
        const Ref<Camera> camera = Camera::Main();
        if (!camera) return;
        for (const Line& line : m_Lines) {
            const Vec3 from = camera->WorldToScreenPoint(line.from);
            const Vec3 to = camera->WorldToScreenPoint(line.to);
            // A line with either end at depth 0 or less is left out whole, not clipped.
            if (from.z <= 0 || to.z <= 0) continue;
            const Vec2 half = Vec2(to - from) / 2.0f;
            // From (10, 10) to (30, 10), `half` is (10, 0) and the unit normal (0, 1), so the quad
            // covers y from 9 to 11.
            auto quad = Quad(Vec2(from) + half, half, Normalized(Vec2(-half.y, half.x)), line.color);
            if (!line.depthTest) {
                overlay.Submit({quad, QUAD_INDICES});
                continue;
            }
            // Each end goes back to its own depth, where it is still two pixels wide.
            for (OverlayVertex& corner : quad) {
                // `uv.x` is 0 at the corners of the start and 1 at those of the end, so this picks
                // `from.z` or `to.z` exactly.
                corner.position = camera->ScreenToWorldPoint({Vec2(corner.position), Lerp(from.z, to.z, corner.uv.x)});
            }
            overlay.SubmitInWorld({quad, QUAD_INDICES}, Mat4(1), 0);
        }
    }

    std::vector<Line> m_Lines;
};

}  // namespace

const RenderStats& Stats() {
    return System<RenderSystem>().Stats();
}

Bitmap ReadScreen() {
    return RenderSystem::Device().Read(nullptr);
}

Bitmap Read(const RenderTexture& texture) {
    return RenderSystem::Device().Read(&texture);
}

void Clear(RenderTexture& target, const Color& color) {
    System<RenderSystem>().Submit({.target = &target, .viewport = {{}, target.Size()}, .clearColor = color});
}

void Blit(const Texture& source, RenderTexture& target) {
    Blit(source, target, *System<StockAssets>().blit);
}

void Blit(const Texture& source, RenderTexture& target, const Material& material, int pass) {
    if (pass < 0 || pass >= material.GetShader()->PassCount()) {
        throw std::out_of_range(fmt::format("The shader {} has no pass {}", material.GetShader()->Name(), pass));
    }
    System<RenderSystem>().Blit(source, &target, {{}, target.Size()}, material, pass);
}

void BlitMultiTap(const Texture& source, RenderTexture& target, Material& material, std::span<const Vec2> offsets) {
    // A fifth offset throws from `at`, after the first four were set. With fewer than four, the
    // other taps keep the values they had.
    for (std::size_t i = 0; i < offsets.size(); ++i) material.SetVector(TAPS.at(i), Vec4(offsets[i], 0, 0));
    Blit(source, target, material);
}

void DrawTexture(RenderTexture& target, const Texture& picture, const Rect& area, const Color& tint, float degrees) {
    // The second half side is this one turned by a quarter: at 90 degrees `across` is (0, 1) and
    // the picture's up is (-1, 0).
    const Vec2 across(std::cos(degrees * DEG_TO_RAD), std::sin(degrees * DEG_TO_RAD));
    const Vec2 half = area.size / 2.0f;
    RenderPass pass{
        .target = &target, .viewport = {{}, target.Size()}, .view = RenderSystem::PixelUniforms(target.Size())};
    AppendFlat(pass, {.material = System<StockAssets>().overlay.get(), .texture = &picture},
               Quad(area.Center(), across * half.x, Vec2(-across.y, across.x) * half.y, tint), QUAD_INDICES);
    System<RenderSystem>().Submit(pass);
}

std::shared_ptr<RenderTexture> TemporaryTexture(Vec2i size, TextureFormat format) {
    // Raises each side to at least 1, as when halving a size of 1 gave 0.
    return System<TexturePool>().Take(glm::max(size, 1), format);
}

void DrawDebugLine(const Vec3& from, const Vec3& to, const Color& color, float duration, bool depthTest) {
    if (App().IsDevelopmentBuild()) System<DebugLines>().Add(from, to, color, duration, depthTest);
}

}  // namespace engine::graphics
