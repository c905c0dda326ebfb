/*
 * Builds the tweens that move, turn and scale scene objects, on top of `Property` and `Custom`.
 * The start value is read when a tween starts and not when it is made, so a tween can be prepared
 * early. Most writers set an absolute value worked out from that start, and so overwrite what
 * others do to the same property; `RotateBy` applies only its change since the last write. The
 * writers hold a reference to the object, which is also the target, so they stop with it.
 */
#include "engine/tween/Tweens.h"

#include <utility>

#include "engine/math/Random.h"

namespace engine::tween {
namespace {

/// A part of the pose in one space.
template <class T>
struct Channel {
    // A plain function pointer, so the getters below must not capture anything.
    T (*get)(const SceneObject&);
    void (SceneObject::*set)(const T&);
};

constexpr Channel<Vec3> POSITION{[](const SceneObject& o) { return o.Position(); }, &SceneObject::SetPosition};
constexpr Channel<Vec3> LOCAL_POSITION{[](const SceneObject& o) { return o.LocalPosition(); },
                                       &SceneObject::SetLocalPosition};
constexpr Channel<Quat> ROTATION{[](const SceneObject& o) { return o.Rotation(); }, &SceneObject::SetRotation};
constexpr Channel<Quat> LOCAL_ROTATION{[](const SceneObject& o) { return o.LocalRotation(); },
                                       &SceneObject::SetLocalRotation};

// Tweens one axis. The other two are read afresh at every write, so tweens of different axes can
// run on one object together.
Tween MoveAlong(SceneObject& object, Channel<Vec3> channel, int axis, float to, float duration) {
    const auto get = [&object, channel, axis] { return channel.get(object)[axis]; };
    const auto set = [&object, channel, axis](float value) {
        Vec3 position = channel.get(object);
        position[axis] = value;
        (object.*channel.set)(position);
    };
    return Property(object, get, set, to, duration);
}

// The path begins where the object is when the tween starts; `waypoints` holds only what comes
// after that.
Tween Walk(SceneObject& object, Channel<Vec3> channel, std::vector<Vec3> waypoints, float duration, PathType type,
           int resolution) {
    const auto get = [&object, channel] { return channel.get(object); };
    const auto set = [&object, channel](const Vec3& position) { (object.*channel.set)(position); };
    return Path(object, get, set, std::move(waypoints), duration, type, resolution);
}

Tween Turn(SceneObject& object, Channel<Quat> channel, const Quat& to, float duration) {
    return Custom(object, duration, [&object, channel, to]() -> Writer {
        // At exactly 1 the given rotation itself is written, so no rounding from the blend
        // remains.
        return [&object, channel, to, from = channel.get(object)](float progress) {
            (object.*channel.set)(progress == 1 ? to : SlerpUnclamped(from, to, progress));
        };
    });
}

/// Moves the scale through `offsets`, spread evenly over the duration, and back to where it began.
Tween WobbleScale(SceneObject& object, std::vector<Vec3> offsets, float duration) {
    // An offset of nothing at both ends makes the wobble leave from the resting scale and return
    // to it.
    offsets.insert(offsets.begin(), Vec3());
    offsets.emplace_back();
    const auto begin = [&object, offsets = std::move(offsets)]() -> Writer {
        return [&object, offsets, rest = object.LocalScale()](float progress) {
            const int last = static_cast<int>(offsets.size()) - 1;
            // With three offsets there are five points and four sections: progress 0.625 gives
            // place 2.5, halfway from point 2 to point 3. The clamp keeps eases and incremental
            // loops that leave [0, 1] inside the list.
            const float place = Clamp01(progress) * static_cast<float>(last);
            // At progress 1 the place is the last point itself, which has no point after it, so
            // the section before it is used.
            const int from = std::min(FloorToInt(place), last - 1);
            // Slows down at each offset, so the scale turns around there without a jerk.
            const float t = glm::smoothstep(0.0f, 1.0f, place - static_cast<float>(from));
            object.SetLocalScale(rest + Lerp(offsets[from], offsets[from + 1], t));
        };
    };
    // The default ease would crowd the swings into the beginning of the duration.
    return Custom(object, duration, begin).Eased(Ease::Linear);
}

/// How strong each swing of a wobble is: 1 for the first, less and less after it.
std::vector<float> Swings(int vibrato, float duration) {
    // `vibrato` counts swings per second: 10 over 0.5 seconds makes five, with strengths 1, 0.8,
    // 0.6, 0.4 and 0.2. There is at least one, so `WobbleScale` has something to show even for a
    // duration of 0.
    const int count = Clamp(ToInt(vibrato * static_cast<double>(duration)), 1, 1000);
    std::vector<float> swings;
    for (int i = 0; i < count; ++i) swings.push_back(1 - static_cast<float>(i) / static_cast<float>(count));
    return swings;
}

}  // namespace

Tween Move(SceneObject& object, const Vec3& to, float duration) {
    return Property(object, &SceneObject::Position, &SceneObject::SetPosition, to, duration);
}

Tween LocalMove(SceneObject& object, const Vec3& to, float duration) {
    return Property(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, to, duration);
}

Tween MoveX(SceneObject& object, float to, float duration) {
    return MoveAlong(object, POSITION, 0, to, duration);
}

Tween MoveY(SceneObject& object, float to, float duration) {
    return MoveAlong(object, POSITION, 1, to, duration);
}

Tween LocalMoveY(SceneObject& object, float to, float duration) {
    return MoveAlong(object, LOCAL_POSITION, 1, to, duration);
}

// Adds hops to a straight way from the start to `to`. Both follow the eased progress, so an ease
// that slows down also stretches the last hops.
Tween Jump(SceneObject& object, const Vec3& to, float height, int jumps, float duration) {
    return Custom(object, duration, [&object, to, height, jumps]() -> Writer {
        return [&object, to, height, jumps, from = object.Position()](float progress) {
            const float arc = glm::fract(progress * static_cast<float>(std::max(jumps, 1)));
            const Vec3 ground = progress == 1 ? to : LerpUnclamped(from, to, progress);
            // A parabola that is 0 at both ends of a hop and `height` in its middle. With two
            // jumps, progress 0.25 gives arc 0.5 and so the full height; at progress 1 the arc is
            // 0 and the object lands on `to`.
            object.SetPosition(ground + UP * (4 * height * arc * (1 - arc)));
        };
    });
}

Tween Path(SceneObject& object, std::vector<Vec3> waypoints, float duration, PathType type, int resolution) {
    return Walk(object, POSITION, std::move(waypoints), duration, type, resolution);
}

Tween LocalPath(SceneObject& object, std::vector<Vec3> waypoints, float duration, PathType type, int resolution) {
    return Walk(object, LOCAL_POSITION, std::move(waypoints), duration, type, resolution);
}

Tween Path(Ref<const Trackable> target, std::function<Vec3()> get, std::function<void(const Vec3&)> set,
           std::vector<Vec3> waypoints, float duration, PathType type, int resolution) {
    // The path is built when the tween starts, from the position at that time. Every start value
    // lies on it as its first point, and progress beyond 1 goes on into further laps.
    return Custom(target, duration, [=]() -> Writer {
        return [set, path = TweenPath(get(), waypoints, type, resolution)](float progress) { set(path.At(progress)); };
    });
}

Tween Rotate(SceneObject& object, const Quat& to, float duration) {
    return Turn(object, ROTATION, to, duration);
}

// The angles become a single orientation, so full turns in them are lost: 360 degrees ends where 0
// does. `Spin` and `RotateBy` keep them.
Tween Rotate(SceneObject& object, const Vec3& degrees, float duration) {
    return Rotate(object, FromEuler(degrees), duration);
}

Tween LocalRotate(SceneObject& object, const Quat& to, float duration) {
    return Turn(object, LOCAL_ROTATION, to, duration);
}

Tween LocalRotate(SceneObject& object, const Vec3& degrees, float duration) {
    return LocalRotate(object, FromEuler(degrees), duration);
}

// Blends the three angles as plain numbers, so going from 0 to 720 makes two full turns.
Tween Spin(SceneObject& object, const Vec3& degrees, float duration) {
    return Property(object, &SceneObject::EulerAngles, &SceneObject::SetEulerAngles, degrees, duration);
}

// Takes back the turn of the last write and applies the present one, so other changes to the
// rotation in between are kept. For 90 degrees, going from progress 0.5 to 0.75 undoes 45 degrees
// and applies 67.5.
Tween RotateBy(SceneObject& object, const Vec3& degrees, float duration, Space space) {
    return Custom(object, duration, [&object, degrees, space]() -> Writer {
        return [&object, degrees, space, applied = Quat()](float progress) mutable {
            const Quat turn = FromEuler(degrees * progress);
            // Stores the new turn for the next write and yields the old one, whose conjugate is
            // its inverse.
            const Quat undo = glm::conjugate(std::exchange(applied, turn));
            if (space == Space::Self) {
                // Multiplying on the right turns about the object's own axes. `undo` has to stand
                // next to the rotation that holds the old turn; normalizing keeps rounding errors
                // from piling up over many frames.
                object.SetLocalRotation(glm::normalize(object.LocalRotation() * undo * turn));
            } else {
                // Multiplying on the left turns about the world axes, so the order is reversed.
                object.SetRotation(glm::normalize(turn * undo * object.Rotation()));
            }
        };
    });
}

Tween Scale(SceneObject& object, const Vec3& to, float duration) {
    return Property(object, &SceneObject::LocalScale, &SceneObject::SetLocalScale, to, duration);
}

Tween Scale(SceneObject& object, float to, float duration) {
    return Scale(object, Vec3(to), duration);
}

Tween PunchScale(SceneObject& object, const Vec3& strength, float duration, int vibrato, float elasticity) {
    std::vector<Vec3> offsets;
    for (float swing : Swings(vibrato, duration)) {
        // Even swings go out by `strength`, odd ones to the other side by the share `elasticity`.
        // Strength 1, four swings and elasticity 0.5 give 1, -0.375, 0.5 and -0.125. With
        // elasticity 0 the scale only returns to rest between swings.
        offsets.push_back(strength * swing * (offsets.size() % 2 == 0 ? 1 : -Clamp01(elasticity)));
    }
    return WobbleScale(object, std::move(offsets), duration);
}

// The offsets are drawn when the tween is made, so each of its loops repeats the same shake.
Tween ShakeScale(SceneObject& object, float strength, float duration, int vibrato, float randomness) {
    std::vector<Vec3> offsets;
    float heading = Random().Range(0.0f, 360.0f);
    for (float swing : Swings(vibrato, duration)) {
        // Half a turn takes each swing roughly opposite to the last, off by at most `randomness`
        // degrees. With 0 the scale swings along a single line, whose direction is still random.
        heading += 180 + Random().Range(-randomness, randomness);
        offsets.push_back(FromEuler({0, Random().Range(-randomness, randomness), heading}) * RIGHT *
                          (strength * swing));
    }
    return WobbleScale(object, std::move(offsets), duration);
}

}  // namespace engine::tween
