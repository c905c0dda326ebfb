#pragma once

#include <memory>
#include <vector>

#include "engine/math/Shapes.h"
#include "engine/scene/Component.h"

namespace engine {

class Mesh;
class Rigidbody;
struct ColliderProxy;
struct ColliderShape;

/// A volume that follows its object's pose and scale (negative too). Two colliders on different objects touch when
/// their layers do (settings/physics.yaml). If either is a trigger, the components of both objects get the trigger
/// hooks, with no `Rigidbody` needed; one that is switched on while overlapping enters, and one that is switched off
/// leaves without an exit. Two solid ones collide when one has a `Rigidbody`.
class Collider : public Component {
public:
    static void Describe(TypeInfo<Collider>& type);

    Collider();
    ~Collider() override;

    bool IsTrigger() const { return m_IsTrigger; }
    void SetTrigger(bool isTrigger);

    /// The world-space box around it.
    Bounds WorldBounds() const;

protected:
    void HandleEnable() override;
    void HandleDisable() override;
    void ShapeChanged() { ++m_ShapeStamp; }

private:
    friend struct ColliderProxy;

    /// In world units, for the given world scale.
    virtual ColliderShape Shape(const Vec3& scale) const = 0;

    bool m_IsTrigger = false;
    std::uint32_t m_ShapeStamp = 0;
    std::unique_ptr<ColliderProxy> m_Proxy;
};

/// `BoxCollider: {isTrigger: true, center: [0, 1, 0], size: [2, 2, 0.5]}`
class BoxCollider final : public Collider {
public:
    static void Describe(TypeInfo<BoxCollider>& type);

    const Vec3& Center() const { return m_Center; }
    const Vec3& Size() const { return m_Size; }
    void SetCenter(const Vec3& center);
    void SetSize(const Vec3& size);

private:
    ColliderShape Shape(const Vec3& scale) const override;

    Vec3 m_Center;
    Vec3 m_Size = ONE;
};

/// `SphereCollider: {center: [0, 0, 0], radius: 0.5}`
class SphereCollider final : public Collider {
public:
    static void Describe(TypeInfo<SphereCollider>& type);

    const Vec3& Center() const { return m_Center; }
    float Radius() const { return m_Radius; }
    void SetRadius(float radius);

private:
    ColliderShape Shape(const Vec3& scale) const override;

    Vec3 m_Center;
    float m_Radius = 0.5f;
};

/// Upright along local y: `CapsuleCollider: {center: [0, 0.8, 0], radius: 0.4, height: 1.6}`
class CapsuleCollider final : public Collider {
public:
    static void Describe(TypeInfo<CapsuleCollider>& type);

    const Vec3& Center() const { return m_Center; }
    float Radius() const { return m_Radius; }
    float Height() const { return m_Height; }

private:
    ColliderShape Shape(const Vec3& scale) const override;

    Vec3 m_Center;
    float m_Radius = 0.5f;
    float m_Height = 2;  ///< From end to end.
};

/// Triangles for rays to hit and bodies to land on: `MeshCollider: {mesh: models/ramp}`. It cannot be a body itself.
class MeshCollider final : public Collider {
public:
    struct Triangles {
        std::vector<Vec3> vertices;
        std::vector<int> indices;
    };

    static void Describe(TypeInfo<MeshCollider>& type);

    /// Takes a snapshot of all sub-meshes, which holds at once. An empty mesh, or none, hits nothing.
    void SetMesh(const std::shared_ptr<Mesh>& mesh);

private:
    ColliderShape Shape(const Vec3& scale) const override;

    struct Snapshot {
        static Snapshot FromContent(const Value& value);

        std::shared_ptr<const Triangles> triangles;
    };

    Snapshot m_Snapshot;
};

struct ContactPoint {
    Vec3 point;
    Vec3 normal;  ///< Away from the other collider.
};

/// Two solid colliders in contact, as one of them sees it.
struct Collision {
    Ref<Collider> collider;  ///< The other one.
    std::vector<ContactPoint> contacts;
    Vec3 relativeVelocity;  ///< The other's minus this one's, before the step.
};

}  // namespace engine
