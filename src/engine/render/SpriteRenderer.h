#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

/// A picture in the object's xy plane, centred on it:
/// `SpriteRenderer: {sprite: sprites/arrow, color: "#FFFFFF80", pixelsPerUnit: 100, billboard: false}`.
class SpriteRenderer final : public Renderer {
public:
    static void Describe(TypeInfo<SpriteRenderer>& type);

    Bounds WorldBounds() const override;
    void Collect(DrawList& list) const override;

    std::shared_ptr<Sprite> m_Sprite;
    float m_PixelsPerUnit = 100;
    bool m_IsBillboard = false;  ///< Turned to face each camera.

private:
    const std::shared_ptr<Material>& DefaultMaterial() const override;
    Vec3 QuadSize() const;
};

/// A soft dark disc on level ground under the object, which shrinks and pales as the object rises. All of them are one
/// draw call. `BlobShadow: {radius: 0.5, ground: 0, reach: 6}`
class BlobShadow final : public Renderer {
public:
    static void Describe(TypeInfo<BlobShadow>& type);

    void Collect(DrawList& list) const override;

    float m_Radius = 0.5f;  ///< Scaled with the object.
    float m_Ground = 0;     ///< World height of the ground. Below it there is no shadow.
    float m_Reach = 6;      ///< The height at which the shadow has vanished.

private:
    const std::shared_ptr<Material>& DefaultMaterial() const override;
};

}  // namespace engine
