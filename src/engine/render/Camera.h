#pragma once

#include <memory>
#include <optional>

#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace engine {

/// What a camera draws over.
enum class CameraClear {
    Sky,      ///< The background colour at the top of the picture, fading into the fog's colour further down.
    Color,    ///< The background colour, which may be transparent.
    Nothing,  ///< Whatever the target holds. Edges are not smoothed.
};
ENGINE_ENUM(CameraClear, Sky, Color, Nothing)

/// Looks along its object's forward axis. In content, with the defaults:
///
///     Camera: {fieldOfView: 60, orthographic: false, orthographicSize: 5, near: 0.3, far: 1000, clear: Sky,
///              background: "#6FB7FF", skyHeight: 0.32, fog: true, cullingMask: all, order: 0, target: ~,
///              viewport: [0, 0, 1, 1]}
class Camera final : public Component {
public:
    static void Describe(TypeInfo<Camera>& type);

    /// The first enabled camera tagged "MainCamera", else the first that draws to the screen. Empty when there is none.
    static Ref<Camera> Main();
    static float HorizontalToVerticalFieldOfView(float degrees, float aspect);

    /// The viewport in pixels of the screen or of the target.
    Rect PixelRect() const;
    int PixelWidth() const { return static_cast<int>(PixelRect().size.x); }
    int PixelHeight() const { return static_cast<int>(PixelRect().size.y); }
    float Aspect() const;

    /// The object's scale plays no part.
    Mat4 WorldToView() const;
    Mat4 Projection() const;
    /// Holds until `ResetProjection`, whatever happens to the fields.
    void SetProjection(const Mat4& projection) { m_Projection = projection; }
    void ResetProjection() { m_Projection.reset(); }

    /// The camera's matrices taken once, for turning many points into screen points.
    struct ScreenMapping {
        Mat4 worldToView;
        Mat4 projection;
        Rect pixels;

        Vec3 operator()(const Vec3& point) const { return FromView(worldToView * Vec4(point, 1)); }
        /// The same for a point already in the camera's space.
        Vec3 FromView(const Vec4& inView) const {
            const Vec4 clip = projection * inView;
            if (clip.w == 0) return {};
            return {pixels.min + (Vec2(clip) / clip.w * 0.5f + 0.5f) * pixels.size, inView.z};
        }
    };

    /// Screen points are pixels from the bottom left; z is the distance in front of the camera, negative behind it.
    Vec3 WorldToScreenPoint(const Vec3& point) const { return WorldToScreen()(point); }
    ScreenMapping WorldToScreen() const { return {WorldToView(), Projection(), PixelRect()}; }
    Vec3 ScreenToWorldPoint(const Vec3& point) const;
    /// Starts on the near plane.
    Ray ScreenPointToRay(const Vec2& point) const;

    /// Draws into the target now, enabled or not.
    void Render();

    float m_FieldOfView = 60;  ///< Degrees from the bottom of the picture to its top.
    bool m_IsOrthographic = false;
    float m_OrthographicSize = 5;  ///< Half the picture's height, in world units.
    float m_Near = 0.3f;
    float m_Far = 1000;
    CameraClear m_Clear = CameraClear::Sky;
    Color m_Background = Color::FromHex(0x6FB7FF);
    float m_SkyHeight = 0.32f;  ///< The share of the picture, from the top, over which the sky fades.
    bool m_SeesFog = true;
    LayerMask m_CullingMask = LayerMask::All();
    int m_Order = 0;                          ///< Lower draws first; cameras with a target draw before all others.
    std::shared_ptr<RenderTexture> m_Target;  ///< Empty for the screen.
    Rect m_Viewport{{0, 0}, {1, 1}};          ///< In shares of the screen or the target.

private:
    void HandleEnable() override;
    void HandleDisable() override;

    std::optional<Mat4> m_Projection;
};

/// For a component beside a camera. While it is enabled, the camera's picture passes through it.
class PostEffect {
public:
    virtual void Apply(const RenderTexture& source, RenderTexture& target) = 0;

protected:
    ~PostEffect() = default;
};

}  // namespace engine
