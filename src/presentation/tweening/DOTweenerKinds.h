#pragma once

#include <map>
#include <optional>

#include "engine/render/Shader.h"
#include "presentation/tweening/DOTweener.h"

/// Each kind runs from the object's present state. A given start value is only what `Reset` puts back; without one,
/// `Reset` does nothing until `Build` has captured a state. The position of a UI rectangle is its anchored position.
namespace Tarnwell::DOTweeners {

/// A change by `axis` times `amplitude`, or from a start value to an end value.
class DOTweenerVector : public IDOTweener {
public:
    DOTweenerVector(DOTweener::Space space, const engine::Vec3& axis, float amplitude, float duration)
        : m_SpaceType(space), m_Axis(axis), m_Amplitude(amplitude), m_Duration(duration) {}
    DOTweenerVector(DOTweener::Space space, const engine::Vec3& startValue, const engine::Vec3& endValue,
                    float duration)
        : m_SpaceType(space),
          m_Duration(duration),
          m_StartValue(startValue),
          m_EndValue(endValue),
          m_UseStartEndValues(true) {}

protected:
    engine::Vec3 EndFrom(const engine::Vec3& current) const {
        return m_UseStartEndValues ? m_EndValue : current + m_Axis * m_Amplitude;
    }

    DOTweener::Space m_SpaceType;
    engine::Vec3 m_Axis;
    float m_Amplitude = 0;
    float m_Duration;
    engine::Vec3 m_StartValue;
    engine::Vec3 m_EndValue;
    bool m_UseStartEndValues = false;
};

class DOTweenerTranslate final : public DOTweenerVector {
public:
    using DOTweenerVector::DOTweenerVector;

    engine::Tween Build(engine::SceneObject& object) override;
    void Reset(engine::SceneObject& object) override;

private:
    std::optional<engine::Vec3> m_InitialPosition;
};

/// A change turns through its whole angle; an end value is reached the shortest way.
class DOTweenerRotate final : public DOTweenerVector {
public:
    using DOTweenerVector::DOTweenerVector;

    engine::Tween Build(engine::SceneObject& object) override;
    void Reset(engine::SceneObject& object) override;

private:
    std::optional<engine::Quat> m_InitialRotation;
};

/// Always of the local scale.
class DOTweenerScale final : public DOTweenerVector {
public:
    DOTweenerScale(const engine::Vec3& axis, float amplitude, float duration)
        : DOTweenerVector(DOTweener::Space::Local, axis, amplitude, duration) {}
    DOTweenerScale(const engine::Vec3& startValue, const engine::Vec3& endValue, float duration)
        : DOTweenerVector(DOTweener::Space::Local, startValue, endValue, duration) {}

    engine::Tween Build(engine::SceneObject& object) override;
    void Reset(engine::SceneObject& object) override;

private:
    std::optional<engine::Vec3> m_InitialScale;
};

/// Through points that are measured from the start position, and back to it.
class DOTweenerPath final : public IDOTweener {
public:
    using Path = PredefinedPath;

    static const std::map<Path, std::vector<engine::Vec3>> PREFINED_PATHS;

    DOTweenerPath(DOTweener::Space space, std::vector<engine::Vec3> originalPath, engine::PathType pathType,
                  bool reverse, float amplitude, float duration);
    DOTweenerPath(DOTweener::Space space, Path predefinedPath, engine::PathType pathType, bool reverse, float amplitude,
                  float duration)
        : DOTweenerPath(space, PREFINED_PATHS.at(predefinedPath), pathType, reverse, amplitude, duration) {}

    engine::Tween Build(engine::SceneObject& object) override;
    void Reset(engine::SceneObject& object) override;

private:
    DOTweener::Space m_SpaceType;
    std::vector<engine::Vec3> m_OriginalPath;
    engine::PathType m_PathType;
    bool m_Reverse;
    float m_Amplitude;
    float m_Duration;
    std::optional<engine::Vec3> m_InitialPosition;
    std::vector<engine::Vec3> m_Pathing;  ///< The waypoints of the last build.
};

class DOTweenerFill final : public IDOTweener {
public:
    DOTweenerFill(std::optional<float> startFill, float targetFill, float duration)
        : m_InitialFill(startFill), m_StartFill(startFill), m_TargetFill(targetFill), m_Duration(duration) {}

    engine::Tween Build(engine::SceneObject& object) override;
    void Reset(engine::SceneObject& object) override;

private:
    std::optional<float> m_InitialFill;
    std::optional<float> m_StartFill;
    float m_TargetFill;
    float m_Duration;
};

/// Acts on the first that the object has of a graphic, a sprite renderer, a canvas group (its alpha only) and a
/// renderer (a property of its own material in one slot). With none of them it throws.
class DOTweenerColorBase : public IDOTweener {
public:
    DOTweenerColorBase(int materialID, engine::PropertyId propertyID)
        : m_MaterialID(materialID), m_PropertyID(propertyID) {}

    /// The name of that component's class.
    static std::optional<std::string_view> GetAffectedComponent(const engine::SceneObject& object);

    engine::Color GetColor(const engine::SceneObject& object) const;
    void SetColor(engine::SceneObject& object, const engine::Color& color) const;
    void Reset(engine::SceneObject& object) override;

protected:
    int m_MaterialID;
    engine::PropertyId m_PropertyID;
    std::optional<engine::Color> m_InitialColor;
};

class DOTweenerColor final : public DOTweenerColorBase {
public:
    DOTweenerColor(std::optional<engine::Color> startColor, const engine::Color& targetColor, int materialID,
                   engine::PropertyId propertyID, float duration);

    engine::Tween Build(engine::SceneObject& object) override;

private:
    std::optional<engine::Color> m_StartColor;
    engine::Color m_TargetColor;
    float m_Duration;
};

/// For a graphic or a sprite renderer.
class DOTweenerGradient final : public DOTweenerColorBase {
public:
    DOTweenerGradient(engine::Gradient targetGradient, int materialID, engine::PropertyId propertyID, float duration);

    engine::Tween Build(engine::SceneObject& object) override;

private:
    engine::Gradient m_TargetGradient;
    float m_Duration;
};

}  // namespace Tarnwell::DOTweeners
