#pragma once

#include <utility>
#include <vector>

#include "engine/math/Curve.h"
#include "engine/math/Gradient.h"
#include "engine/render/Renderer.h"

namespace engine {

/// A number drawn anew for each particle. In content: one number, or [min, max].
struct Spread {
    static Spread FromContent(const Value& value);
    float Pick() const;

    float min = 0;
    float max = 0;
};

/// Where particles start and which way they leave. Cones, hemispheres and boxes send them along the object's +y; a
/// circle lies in its xz plane and sends them outwards.
enum class EmitterShape { Sphere, Hemisphere, Cone, Circle, Box };
enum class ParticleFacing {
    Camera,
    Velocity,  ///< Facing the camera, with y along the direction of flight.
    Tumble,    ///< Turning about an axis of its own: confetti, debris.
    Flat,      ///< A quad lies in the object's xz plane; a mesh stands as the object does.
};
/// What happens once a system and those under it have stopped and their last particle has died.
enum class StopAction { None, Deactivate, Destroy, Callback };
/// Whether a call also reaches the particle systems under the object.
enum class Children { Included, Excluded };

ENGINE_ENUM(EmitterShape, Sphere, Hemisphere, Cone, Circle, Box)
ENGINE_ENUM(ParticleFacing, Camera, Velocity, Tumble, Flat)
ENGINE_ENUM(StopAction, None, Deactivate, Destroy, Callback)

/// Emits and draws particles: quads, or copies of a mesh. Lengths and speeds scale with the object. An idle system
/// costs next to nothing. See docs/rendering.md for its form in content.
class ParticleSystem final : public Renderer {
public:
    static void Describe(TypeInfo<ParticleSystem>& type);

    /// Starts from the beginning; particles that are alive fly on. On an inactive object nothing happens.
    void Play(Children children = Children::Included);
    /// Stops emitting and lets the particles live out their time.
    void Stop(Children children = Children::Included);
    void StopAndClear(Children children = Children::Included);

    /// True until it has stopped and its last particle has died.
    bool IsPlaying() const { return m_IsPlaying; }
    int ParticleCount() const { return static_cast<int>(m_Particles.size()); }

    void SetStartColor(const Color& color) { m_StartColors = {color}; }
    /// Each particle gets a random blend of the two.
    void SetStartColor(const Color& from, const Color& to) { m_StartColors = {from, to}; }

    void Collect(DrawList& list) const override;

    /// Raised for `StopAction::Callback`.
    Event<> OnStopped;

    bool m_PlaysOnEnable = true;
    bool m_Loop = false;
    bool m_UsesUnscaledTime = false;
    float m_Delay = 0;     ///< Seconds before the first round.
    float m_Duration = 1;  ///< Seconds of one round. Without a rate or a loop, emission ends with the burst.
    float m_Rate = 0;      ///< Particles a second.
    int m_Burst = 0;       ///< Particles at the start of each round.
    int m_MaxParticles = 500;
    StopAction m_StopAction = StopAction::None;

    EmitterShape m_Shape = EmitterShape::Sphere;
    float m_Radius = 0;
    float m_Angle = 25;  ///< Degrees from a cone's axis to its side.
    Vec3 m_Box = ONE;
    bool m_FollowsObject = false;  ///< Particles move with the object, instead of staying behind.

    Spread m_Lifetime{1, 1};
    Spread m_Speed{1, 1};
    Spread m_Size{0.2f, 0.2f};
    Spread m_Rotation;    ///< Degrees.
    Spread m_Spin;        ///< Degrees a second.
    Vec3 m_Velocity;      ///< Added at the start, in the object's axes.
    float m_Gravity = 0;  ///< Downward acceleration, in units a second squared.
    float m_Drag = 0;     ///< Speed decays by e to the minus this a second.
    /// Two colours are blended at random; of any other number, one is picked.
    std::vector<Color> m_StartColors{WHITE};
    Gradient m_ColorOverLife;
    Curve m_SizeOverLife = Curve::Constant(1);

    std::shared_ptr<Mesh> m_Mesh;  ///< Empty for a quad of side 1.
    ParticleFacing m_Facing = ParticleFacing::Camera;
    Vec3 m_Proportions = ONE;  ///< Multiplies the size along each of the particle's axes.

private:
    void PlayWithChildren() { Play(); }
    friend class ParticleSimulation;

    struct Particle {
        Vec3 position;
        Vec3 velocity;
        Vec3 axis;
        Color color;
        float size = 0;
        float gravity = 0;
        float rotation = 0;
        float spin = 0;
        float age = 0;
        float lifetime = 0;
    };

    void HandleEnable() override;
    void HandleDisable() override;
    const std::shared_ptr<Material>& DefaultMaterial() const override;

    std::vector<Ref<ParticleSystem>> Family(Children children);
    void Begin();
    void Advance(float seconds);
    void EmitOver(float seconds);
    void Emit(int count);
    /// A starting point and a direction, in the object's space.
    std::pair<Vec3, Vec3> PickFromShape() const;
    Color PickColor() const;
    Quat OrientationOf(const Particle& particle, const Vec3& velocity, const Quat& camera, const Quat& emitter) const;
    bool IsSpent() const { return !m_IsEmitting && m_Particles.empty(); }
    void Finish();

    std::vector<Particle> m_Particles;
    float m_Clock = 0;  ///< Seconds into the round; negative during the delay.
    float m_Owed = 0;   ///< The fraction of a particle that the rate has not yet paid out.
    bool m_IsBurstDue = false;
    bool m_IsEmitting = false;
    bool m_IsPlaying = false;
    bool m_IsListed = false;
};

/// Advances the particle systems that are playing.
class ParticleSimulation {
public:
    void Add(ParticleSystem& system);
    void Step();

private:
    std::vector<Ref<ParticleSystem>> m_Systems;
};

}  // namespace engine
