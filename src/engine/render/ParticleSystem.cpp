/*
 * Emits, moves and draws particles. Begin resets a system's clock and lists it with
 * ParticleSimulation, whose Step ages, moves and emits for each listed system that is playing,
 * then finishes those that are spent and unlists those no longer playing. Particles are kept in
 * world space, or in the object's space when the system follows it; Emit, Advance and Collect must
 * agree on this, or positions, gravity and sizes would be transformed twice or not at all.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>

#include "engine/math/Random.h"
#include "engine/render/DrawList.h"
#include "engine/render/StockAssets.h"

namespace engine {
namespace {

// Seconds. The floor for both a round and a lifetime, which keeps the divisors in EmitOver's fmod
// and in Collect's age over lifetime above zero.
constexpr float SHORTEST_ROUND = 0.01f;

/// The one factor by which a pose scales lengths.
float ScaleOf(const Mat4& pose) {
    // Reads only the y column, so a pose scaled by (1, 3, 1) counts as 3 in every direction.
    return glm::length(Vec3(pose[1]));
}

}  // namespace

Spread Spread::FromContent(const Value& value) {
    const Vec2 ends = value.As<Vec2>();
    return {ends.x, ends.y};
}

float Spread::Pick() const {
    return min == max ? min : Random().Range(min, max);
}

void ParticleSystem::Describe(TypeInfo<ParticleSystem>& type) {
    type.Base<Renderer>();
    // A pointer to Play would lose its default argument, hence the wrapper that takes none.
    type.Operation("Play", &ParticleSystem::PlayWithChildren);
    type.Field("playOnEnable", &ParticleSystem::m_PlaysOnEnable);
    type.Field("loop", &ParticleSystem::m_Loop);
    type.Field("unscaledTime", &ParticleSystem::m_UsesUnscaledTime);
    type.Field("delay", &ParticleSystem::m_Delay);
    type.Field("duration", &ParticleSystem::m_Duration);
    type.Field("rate", &ParticleSystem::m_Rate);
    type.Field("burst", &ParticleSystem::m_Burst);
    type.Field("maxParticles", &ParticleSystem::m_MaxParticles);
    type.Field("stopAction", &ParticleSystem::m_StopAction);
    type.Field("shape", &ParticleSystem::m_Shape);
    type.Field("radius", &ParticleSystem::m_Radius);
    type.Field("angle", &ParticleSystem::m_Angle);
    type.Field("box", &ParticleSystem::m_Box);
    type.Field("follow", &ParticleSystem::m_FollowsObject);
    type.Field("lifetime", &ParticleSystem::m_Lifetime);
    type.Field("speed", &ParticleSystem::m_Speed);
    type.Field("size", &ParticleSystem::m_Size);
    type.Field("rotation", &ParticleSystem::m_Rotation);
    type.Field("spin", &ParticleSystem::m_Spin);
    type.Field("velocity", &ParticleSystem::m_Velocity);
    type.Field("gravity", &ParticleSystem::m_Gravity);
    type.Field("drag", &ParticleSystem::m_Drag);
    type.Field("colors", &ParticleSystem::m_StartColors);
    type.Field("colorOverLife", &ParticleSystem::m_ColorOverLife);
    type.Field("sizeOverLife", &ParticleSystem::m_SizeOverLife);
    type.Field("mesh", &ParticleSystem::m_Mesh);
    type.Field("facing", &ParticleSystem::m_Facing);
    type.Field("proportions", &ParticleSystem::m_Proportions);
}

void ParticleSystem::Play(Children children) {
    for (const Ref<ParticleSystem>& system : Family(children)) system->Begin();
}

void ParticleSystem::Stop(Children children) {
    // Leaves m_IsPlaying set, so that Step goes on moving the remaining particles and calls Finish
    // after the last.
    for (const Ref<ParticleSystem>& system : Family(children)) system->m_IsEmitting = false;
}

void ParticleSystem::StopAndClear(Children children) {
    for (const Ref<ParticleSystem>& system : Family(children)) {
        system->m_IsEmitting = false;
        system->m_Particles.clear();
    }
}

void ParticleSystem::HandleEnable() {
    Renderer::HandleEnable();
    if (m_PlaysOnEnable) Begin();
}

void ParticleSystem::HandleDisable() {
    Renderer::HandleDisable();
    StopAndClear(Children::Excluded);
    // Bypasses Finish, so disabling sets off no stop action. The next Step takes the system off
    // the list.
    m_IsPlaying = false;
}

const std::shared_ptr<Material>& ParticleSystem::DefaultMaterial() const {
    return m_Mesh ? System<StockAssets>().lit : System<StockAssets>().particle;
}

std::vector<Ref<ParticleSystem>> ParticleSystem::Family(Children children) {
    if (children == Children::Excluded) return {this};
    return Object().GetComponentsInChildren<ParticleSystem>();
}

/// Nothing is emitted before the next step, so whoever starts an effect can still place and tint it.
void ParticleSystem::Begin() {
    if (!Object().ActiveInHierarchy() || !Enabled()) return;
    // A delay of 0.5 starts the clock at -0.5, and EmitOver pays out nothing until it reaches
    // zero.
    m_Clock = -m_Delay;
    m_Owed = 0;
    m_IsBurstDue = m_IsEmitting = m_IsPlaying = true;
    System<ParticleSimulation>().Add(*this);
}

void ParticleSystem::Advance(float seconds) {
    // Exponential decay makes drag independent of the frame rate: two steps of 0.5 s slow a
    // particle by the same factor as one step of 1 s.
    const float kept = std::exp(-m_Drag * seconds);
    // Particles that follow the object have velocities in its space, so the world's down must be
    // turned into that space too.
    const Vec3 down = m_FollowsObject ? Object().InverseTransformDirection(-UP) : -UP;
    for (Particle& particle : m_Particles) {
        particle.age += seconds;
        particle.velocity = (particle.velocity + down * (particle.gravity * seconds)) * kept;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
    }
    // Removing the dead before emitting makes room under m_MaxParticles, and new particles are not
    // aged in the step that creates them.
    std::erase_if(m_Particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (m_IsEmitting) EmitOver(seconds);
}

void ParticleSystem::EmitOver(float seconds) {
    const float round = std::max(m_Duration, SHORTEST_ROUND);
    // Keeps the delay from being paid for: a step of 0.3 s from a clock of -0.1 emits for 0.2 s
    // only.
    const float before = std::max(m_Clock, 0.0f);
    m_Clock += seconds;
    if (m_Clock < 0) return;

    // Without a loop, time beyond the round is cut off: going from 0.95 to 1.05 in a round of 1 s
    // pays for 0.05 s. A loop pays for the full 0.1 s, then wraps to 0.05, so no time is lost or
    // counted twice.
    m_Owed += m_Rate * ((m_Loop ? m_Clock : std::min(m_Clock, round)) - before);
    const int due = FloorToInt(m_Owed);
    // Carrying the fraction over keeps the rate exact on average: 2.5 owed emits 2 and leaves 0.5,
    // so another 2.5 emits 3.
    m_Owed -= due;
    Emit(due);
    if (std::exchange(m_IsBurstDue, false)) Emit(m_Burst);

    if (!m_Loop) {
        // With no rate this ends emission in the step that released the burst.
        m_IsEmitting = m_Rate > 0 && m_Clock < round;
    } else if (m_Clock >= round) {
        m_Clock = std::fmod(m_Clock, round);
        // The burst of the new round goes out with the next step. A step that spans several rounds
        // still sets only one burst due.
        m_IsBurstDue = true;
    }
}

void ParticleSystem::Emit(int count) {
    // A following system emits in its own space at scale 1 and Collect applies the object's pose;
    // otherwise the pose is applied here and Collect uses the identity. Either way size is scaled
    // once.
    const Mat4 pose = m_FollowsObject ? Mat4(1) : Object().LocalToWorld();
    const float scale = ScaleOf(pose);
    // Particles over the limit are dropped, not owed: with 490 alive, a limit of 500 and 20 due,
    // 10 appear and the other 10 never do.
    for (int i = 0; i < count && ParticleCount() < m_MaxParticles; ++i) {
        const auto [point, direction] = PickFromShape();
        // The w of 1 lets the pose move the position; the 0 for velocity takes its rotation and
        // scale without its translation.
        m_Particles.push_back({.position = pose * Vec4(point, 1),
                               .velocity = pose * Vec4(direction * m_Speed.Pick() + m_Velocity, 0),
                               .axis = Random().OnUnitSphere(),
                               .color = PickColor(),
                               .size = m_Size.Pick() * scale,
                               .gravity = m_Gravity * scale,
                               .rotation = m_Rotation.Pick(),
                               .spin = m_Spin.Pick(),
                               .lifetime = std::max(m_Lifetime.Pick(), SHORTEST_ROUND)});
    }
}

std::pair<Vec3, Vec3> ParticleSystem::PickFromShape() const {
    RandomGenerator& random = Random();
    if (m_Shape == EmitterShape::Box)
        return {(Vec3{random.Value(), random.Value(), random.Value()} - 0.5f) * m_Box, UP};
    if (m_Shape == EmitterShape::Sphere || m_Shape == EmitterShape::Hemisphere) {
        Vec3 direction = random.OnUnitSphere();
        if (m_Shape == EmitterShape::Hemisphere) direction.y = std::abs(direction.y);
        // Volume grows with the cube of the distance, so the cube root fills the ball evenly: a
        // draw of 0.125 lands at half the radius, which encloses an eighth of the volume.
        return {direction * (m_Radius * std::cbrt(random.Value())), direction};
    }
    const Vec2 inDisc = random.InsideUnitCircle();
    const Vec3 outward = Normalized(Vec3(inDisc.x, 0, inDisc.y));
    if (m_Shape == EmitterShape::Circle) return {outward * m_Radius, outward};
    // The lean grows from nothing at the centre to the full angle at the rim; halfway out, a 25
    // degree cone leans 12.5 degrees.
    const float lean = glm::length(inDisc) * m_Angle * DEG_TO_RAD;
    return {Vec3(inDisc.x, 0, inDisc.y) * m_Radius, UP * std::cos(lean) + outward * std::sin(lean)};
}

Color ParticleSystem::PickColor() const {
    if (m_StartColors.empty()) return WHITE;
    if (m_StartColors.size() == 2) return Lerp(m_StartColors[0], m_StartColors[1], Random().Value());
    return m_StartColors[Random().Range(0, static_cast<int>(m_StartColors.size()))];
}

void ParticleSystem::Finish() {
    // Cleared before the action, so that an OnStopped handler can call Play and the system stays
    // listed.
    m_IsPlaying = false;
    if (m_StopAction == StopAction::Deactivate) Object().SetActive(false);
    if (m_StopAction == StopAction::Destroy) Destroy(Object());
    if (m_StopAction == StopAction::Callback) OnStopped.RaiseGuarded("the end of a particle effect");
}

void ParticleSystem::Collect(DrawList& list) const {
    if (m_Particles.empty()) return;
    const Mesh& mesh = m_Mesh ? *m_Mesh : System<StockAssets>().quad;
    const Mat4 space = m_FollowsObject ? Object().LocalToWorld() : Mat4(1);
    const float scale = ScaleOf(space);
    const Quat emitter = Object().Rotation();
    // One depth for all keeps the system together when blended things are sorted.
    const float depth = list.DepthOf(space * Vec4(m_Particles.front().position, 1));

    for (const Particle& particle : m_Particles) {
        const float life = particle.age / particle.lifetime;
        const Mat4 toWorld =
            Compose(space * Vec4(particle.position, 1),
                    OrientationOf(particle, space * Vec4(particle.velocity, 0), list.GetView().rotation, emitter),
                    m_Proportions * (particle.size * scale * m_SizeOverLife.Evaluate(life)));
        const Mesh* seen = list.Sight(mesh, toWorld).mesh;
        if (!seen) continue;
        const Color color = particle.color * m_ColorOverLife.Evaluate(life) * GetColor();
        for (int slot = 0; slot < seen->SubMeshCount(); ++slot) {
            list.Add({seen, depth}, slot, MaterialToDraw(slot), toWorld, color);
        }
    }
}

Quat ParticleSystem::OrientationOf(const Particle& particle, const Vec3& velocity, const Quat& camera,
                                   const Quat& emitter) const {
    if (m_Facing == ParticleFacing::Tumble) return AngleAxis(particle.rotation, particle.axis);
    if (m_Facing == ParticleFacing::Flat) {
        // Applied from right to left: the quad is tipped into the xz plane, spun about its upright
        // axis, then turned with the object. A mesh is not tipped.
        return emitter * AngleAxis(particle.rotation, UP) * AngleAxis(m_Mesh ? 0 : 90, RIGHT);
    }
    if (m_Facing == ParticleFacing::Velocity) {
        const Vec3 along = Normalized(velocity);
        const Vec3 away = camera * FORWARD;
        // Taking out the part of the view direction that lies along the flight leaves a forward at
        // right angles to it. For a view of (0, 0, 1) and a flight of (0, 0.6, 0.8) that is (0,
        // -0.48, 0.36). The particle's own rotation plays no part here.
        return LookRotation(away - along * glm::dot(away, along), along);
    }
    return camera * AngleAxis(particle.rotation, FORWARD);
}

void ParticleSimulation::Add(ParticleSystem& system) {
    // A system restarted while still listed must not get a second entry, or each step would
    // advance it twice.
    if (!std::exchange(system.m_IsListed, true)) m_Systems.emplace_back(system);
}

void ParticleSimulation::Step() {
    for (const Ref<ParticleSystem>& system : m_Systems) {
        if (!system || !system->m_IsPlaying) continue;
        system->Advance(system->m_UsesUnscaledTime ? Time::UnscaledDelta() : Time::Delta());
    }

    // A stop action can start or destroy any effect, so this goes by index.
    for (std::size_t i = 0; i < m_Systems.size(); ++i) {
        // A copy, because Finish may lead to Add, which can reallocate the vector and leave a
        // reference dangling.
        const Ref<ParticleSystem> system = m_Systems[i];
        if (!system || !system->m_IsPlaying || !system->IsSpent()) continue;
        // With a stop action the system waits for those under it as well, and is checked again
        // each step until all are spent.
        const Children awaited = system->m_StopAction == StopAction::None ? Children::Excluded : Children::Included;
        if (std::ranges::all_of(system->Family(awaited), [](const auto& member) { return member->IsSpent(); })) {
            system->Finish();
        }
    }

    std::erase_if(m_Systems, [](const Ref<ParticleSystem>& system) {
        // Brings the flag back in line with the list, so that a later Begin can add the system
        // again. One restarted during this step is playing and keeps its place.
        if (system) system->m_IsListed = system->m_IsPlaying;
        return !system || !system->m_IsListed;
    });
}

}  // namespace engine
