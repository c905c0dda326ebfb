#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {

class Registry;

/// A shape in the world's x-y plane. Contacts need a `Rigidbody2D` on one of the two objects, and layers that touch.
class Collider2D : public Component {
public:
    static void Describe(TypeInfo<Collider2D>& type);

    bool IsTrigger() const { return m_IsTrigger; }

protected:
    void HandleEnable() override;
    void HandleDisable() override;
    void ShapeChanged();

private:
    bool m_IsTrigger = false;
};

/// `BoxCollider2D: {isTrigger: true, size: [2, 1]}`
class BoxCollider2D final : public Collider2D {
public:
    static void Describe(TypeInfo<BoxCollider2D>& type);

    const Vec2& Size() const { return m_Size; }

private:
    Vec2 m_Size{1, 1};
};

/// `CircleCollider2D: {radius: 0.5}`
class CircleCollider2D final : public Collider2D {
public:
    static void Describe(TypeInfo<CircleCollider2D>& type);

    float Radius() const { return m_Radius; }

private:
    float m_Radius = 0.5f;
};

/// An open line through local points: `EdgeCollider2D: {points: [[0, 0], [1, 0]]}`
class EdgeCollider2D final : public Collider2D {
public:
    static void Describe(TypeInfo<EdgeCollider2D>& type);

    const std::vector<Vec2>& Points() const { return m_Points; }
    void SetPoints(std::vector<Vec2> points);

private:
    std::vector<Vec2> m_Points;
};

/// `Rigidbody2D: {mass: 1, gravityScale: 1, bounciness: 0}`. It moves with the colliders on its own object.
class Rigidbody2D final : public Component {
public:
    static void Describe(TypeInfo<Rigidbody2D>& type);

    /// Acts during the next fixed step.
    void AddForce(const Vec2& force) { m_Force += force; }

    float mass = 1;
    float gravityScale = 1;
    float bounciness = 0;
    Vec2 velocity;

private:
    friend class PhysicsWorld2D;

    void HandleEnable() override;
    void HandleDisable() override;

    Vec2 m_Force;
};

struct Collision2D {
    Ref<Collider2D> collider;  ///< The other one.
    std::vector<Vec2> points;
};

void RegisterPhysics2D(Registry& registry);

}  // namespace engine
