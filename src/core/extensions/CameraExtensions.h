#pragma once

#include <string_view>

#include "engine/math/Math.h"

namespace engine {
class Camera;
}

namespace CameraExtensions {

/// Makes the camera see a layer, or overlook it. An unknown name stands for the last layer.
void AddCulling(engine::Camera& c, std::string_view maskName);
void RemoveCulling(engine::Camera& c, std::string_view maskName);

/// In shares of the camera's width and height.
engine::Vec2 GetNormalizedScreenPosition(const engine::Camera& c, const engine::Vec3& position);
/// What lies under a pixel, on a plane that faces the camera.
engine::Vec3 GetWorldPositionOnPlane(const engine::Camera& c, const engine::Vec2& screenPosition,
                                     float distanceFromCamera);

/// Both hold for the present shape of the picture only.
void SetHorizontalFOV(engine::Camera& c, float fov);
void SetHorizontalOrthographicSize(engine::Camera& c, float size);

}  // namespace CameraExtensions
