#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderDevice.h"

namespace engine {

/// A point of view, as far as choosing what to draw needs it.
struct View {
    /// Of length 1.
    Vec3 TowardsEye(const Vec3& point) const { return isParallel ? rotation * -FORWARD : Normalized(position - point); }

    Mat4 viewProjection{1};
    Vec3 position;
    Quat rotation;
    bool isParallel = false;
    float pixelsPerUnit = 1;  ///< At distance 1, or everywhere with parallel rays.
    float reach = INFINITE;   ///< The depth beyond which nothing shows.
};

/// Turns what renderers add into few draw calls: opaque things are grouped by mesh and material and drawn near to far;
/// blended things are drawn far to near, and merged where neighbours allow it.
class DrawList {
public:
    /// A mesh that is in view, at the detail that its size on the screen calls for.
    struct Sighting {
        const Mesh* mesh = nullptr;  ///< Null when it cannot be seen.
        float depth = 0;
    };

    void Begin(const View& view);
    const View& GetView() const { return m_View; }

    Sighting Sight(const Mesh& mesh, const Mat4& toWorld) const;
    bool Sees(const Bounds& worldBounds) const;
    float DepthOf(const Vec3& point) const { return glm::dot(m_Forward, point - m_View.position); }

    void Add(const Sighting& sighting, int subMesh, const Material& material, const Mat4& toWorld, const Color& tint,
             const Texture* texture = nullptr);
    /// Flat triangles in world space. They count as blended, and must last until `End`.
    void AddFlat(std::span<const OverlayVertex> vertices, std::span<const std::uint32_t> indices,
                 const Material& material, const Texture* texture, float depth);

    void EndOpaque(RenderPass& pass);
    void EndBlended(RenderPass& pass);

private:
    /// What draws must have in common to be one.
    struct Key {
        const Mesh* mesh = nullptr;
        std::uint64_t material = 0;
        const Texture* texture = nullptr;
        int subMesh = 0;
        bool mirrored = false;

        bool operator==(const Key&) const = default;
    };
    struct Group {
        Key key;
        const Material* material = nullptr;
        float nearest = INFINITE;
        std::vector<Instance> instances;
    };
    struct Blended {
        Key key;
        const Material* material = nullptr;
        float depth = 0;
        std::size_t first = 0;  ///< Into `m_BlendedInstances`.
        std::size_t count = 0;
        std::span<const OverlayVertex> vertices;
        std::span<const std::uint32_t> indices;
    };

    Group& GroupOf(const Key& key, const Material& material);

    View m_View;
    Vec3 m_Forward;
    std::array<Vec4, 4> m_Sides;  ///< Planes that face inwards.

    std::vector<Group> m_Groups;  ///< The first `m_GroupCount` are in use; the rest keep their memory.
    std::size_t m_GroupCount = 0;
    std::size_t m_LastGroup = 0;
    std::vector<Blended> m_Blended;
    std::vector<Instance> m_BlendedInstances;
};

/// Appends flat triangles to a pass: to its last draw where that looks the same, else as a new one.
void AppendFlat(RenderPass& pass, DrawCall draw, std::span<const OverlayVertex> vertices,
                std::span<const std::uint32_t> indices);

}  // namespace engine
