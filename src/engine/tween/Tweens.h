#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenPath.h"

/// Ready-made tweens of an object's pose, with the object as their target. Names without "Local" are in world space.
/// See also ColorTweens.h and UiTweens.h.
namespace engine::tween {

Tween Move(SceneObject& object, const Vec3& to, float duration);
Tween LocalMove(SceneObject& object, const Vec3& to, float duration);
/// These leave the other two coordinates to whoever else writes them.
Tween MoveX(SceneObject& object, float to, float duration);
Tween MoveY(SceneObject& object, float to, float duration);
Tween LocalMoveY(SceneObject& object, float to, float duration);

/// To `to` in `jumps` arcs that rise `height` above the straight line.
Tween Jump(SceneObject& object, const Vec3& to, float height, int jumps, float duration);

/// From where the object is, through the waypoints.
Tween Path(SceneObject& object, std::vector<Vec3> waypoints, float duration, PathType type = PathType::Linear,
           int resolution = 10);
Tween LocalPath(SceneObject& object, std::vector<Vec3> waypoints, float duration, PathType type = PathType::Linear,
                int resolution = 10);
/// A path for any position that has a getter and a setter.
Tween Path(Ref<const Trackable> target, std::function<Vec3()> get, std::function<void(const Vec3&)> set,
           std::vector<Vec3> waypoints, float duration, PathType type, int resolution);

/// The shortest way, to a rotation or to Euler angles.
Tween Rotate(SceneObject& object, const Quat& to, float duration);
Tween Rotate(SceneObject& object, const Vec3& degrees, float duration);
Tween LocalRotate(SceneObject& object, const Quat& to, float duration);
Tween LocalRotate(SceneObject& object, const Vec3& degrees, float duration);
/// Takes the Euler angles from their present values in [0, 360) all the way to `degrees`, over as many turns as that
/// is.
Tween Spin(SceneObject& object, const Vec3& degrees, float duration);
/// Turns by the whole of `degrees`, 360 included, on top of whatever else turns the object.
Tween RotateBy(SceneObject& object, const Vec3& degrees, float duration, Space space = Space::Self);

/// Of the local scale.
Tween Scale(SceneObject& object, const Vec3& to, float duration);
Tween Scale(SceneObject& object, float to, float duration);
/// Swings out by `strength` and settles back. `vibrato` is swings a second; `elasticity` (0 to 1) is how far the
/// swings to the other side reach.
Tween PunchScale(SceneObject& object, const Vec3& strength, float duration, int vibrato = 10, float elasticity = 1);
/// Trembles by up to `strength` and fades out. `vibrato` is swings a second; each swing strays up to `randomness`
/// degrees from the opposite of the last.
Tween ShakeScale(SceneObject& object, float strength, float duration, int vibrato = 10, float randomness = 90);

}  // namespace engine::tween
