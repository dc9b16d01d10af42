/*
 * Simulates particles on the CPU and turns them into billboards for drawing. Update starts a
 * pending automatic play and passes the frame time to Simulate, which ages and moves the living
 * particles, removes the dead ones and then runs the emission cycle. Timed bursts, the steady rate
 * and Emit all end in Spawn, which picks a start position and direction from the shape. Particles
 * are stored in the simulation space, local or world, and Billboards converts them when asked.
 * Random draws come from rngState_, which Play or Emit must seed before the first Spawn.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/internal/color_math.h"
#include "engine/render/internal/enabled_list.h"
#include "engine/templates/component_registry.h"

namespace engine {
namespace {

constexpr float kGravity = 9.81f;

// Systems without a seed of their own get these in turn, so a run is repeatable while
// two systems never look alike.
uint32_t NextAutomaticSeed() {
    static uint32_t counter = 0;
    // Unsigned overflow wraps, and multiplying by an odd number maps different counters to
    // different values; the shift and xor below keeps them different. Zero is replaced because the
    // xorshift in NextFloat would stay at zero for ever.
    uint32_t x = ++counter * 0x9E3779B9u;
    x ^= x >> 16;
    return x == 0 ? 1 : x;
}

}  // namespace

void ReadTemplateValue(const FieldSource& source, ParticleBurst& out) {
    if (source.ArraySize() != 2) source.Fail("expected a burst [time, count]");
    out.time = source.Element(0).ReadFloat();
    out.count = source.Element(1).ReadInt();
    if (out.time < 0) source.Element(0).Fail("a burst's time cannot be negative");
    if (out.count < 0) source.Element(1).Fail("a burst's count cannot be negative");
}

const std::vector<ParticleSystem*>& ParticleSystem::all() { return EnabledList<ParticleSystem>::Items(); }

void ParticleSystem::OnEnable() {
    EnabledList<ParticleSystem>::Add(this);
    // Decided at the first update, so that code which sets the fields right after adding
    // the component is heard.
    autoPlayPending_ = true;
}

void ParticleSystem::OnDisable() {
    EnabledList<ParticleSystem>::Remove(this);
    // Children are left alone. This also cancels a pending automatic start.
    Stop(false, ParticleStopBehavior::StopEmittingAndClear);
}

void ParticleSystem::Update() {
    if (autoPlayPending_ && main.playOnAwake) Play(false);
    // Cleared even when playOnAwake is off, so switching it on later has no effect until the
    // component is enabled again.
    autoPlayPending_ = false;
    Simulate(Time::deltaTime());
}

template <class Action>
void ParticleSystem::ForSelfAndChildren(bool withChildren, Action action) {
    // Without an object there is no hierarchy to walk, so the action runs on this system alone.
    if (!withChildren || !gameObject()) {
        action(*this);
        return;
    }
    for (ParticleSystem* system : gameObject()->GetComponentsInChildren<ParticleSystem>(true)) action(*system);
}

void ParticleSystem::Play(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& system) {
        system.autoPlayPending_ = false;
        // A system that is already emitting keeps its place in the cycle; it does not restart.
        if (system.emitting_) return;
        // A fixed seed is applied again at each start, so each play repeats the same random
        // sequence. An automatic seed is taken once, and later plays carry on from where the
        // sequence stood.
        if (system.randomSeed != 0) {
            system.rngState_ = system.randomSeed;
        } else if (!system.seeded_) {
            system.rngState_ = NextAutomaticSeed();
        }
        system.seeded_ = true;
        system.emitting_ = true;
        system.cycleTime_ = 0;
        system.emissionCarry_ = 0;
    });
}

void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior) {
    ForSelfAndChildren(withChildren, [behavior](ParticleSystem& system) {
        // Lets a Stop made before the first update cancel the automatic start.
        system.autoPlayPending_ = false;
        system.emitting_ = false;
        if (behavior == ParticleStopBehavior::StopEmittingAndClear) system.particles_.clear();
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& system) { system.particles_.clear(); });
}

// Seeds the generator itself because it may run before any Play. The maxParticles limit still
// holds, so fewer than count may appear.
void ParticleSystem::Emit(int count) {
    if (!seeded_) {
        rngState_ = randomSeed != 0 ? randomSeed : NextAutomaticSeed();
        seeded_ = true;
    }
    for (int i = 0; i < count; ++i) Spawn();
}

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0) return;
    Vector3 gravity{0, -kGravity * main.gravityModifier, 0};
    if (main.simulationSpace == ParticleSimulationSpace::Local && gameObject()) {
        // Local particles turn with the object, so gravity is turned into its space to keep
        // pulling down in the world.
        gravity = transform().InverseTransformDirection(gravity);
    }
    for (auto& particle : particles_) {
        particle.age += dt;
        // Velocity is updated before position, so the new speed already counts in this step: from
        // rest with full gravity and dt 0.1, velocity becomes -0.981 and the particle moves by
        // -0.0981.
        particle.velocity += gravity * dt;
        particle.position += particle.velocity * dt;
    }
    // Done before emission, so the dead make room under maxParticles and particles born in this
    // step stay at age 0 until the next one.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

    if (!emitting_) return;
    // The floor keeps a zero duration from giving steps of zero length, which would never use up
    // remaining.
    const float duration = std::max(main.duration, 1e-3f);
    float remaining = dt;
    while (emitting_ && remaining > 0) {
        const float from = cycleTime_;
        // Splits the frame where a cycle ends. With duration 1, cycleTime_ 0.9 and dt 0.3, the
        // first pass covers 0.9 to 1.0 and, when looping, the second covers 0 to 0.2.
        const float step = std::min(remaining, duration - from);
        const float to = from + step;
        // With emission off the cycle still runs, so a one-shot system still ends.
        if (emission.enabled) {
            EmitBurstsBetween(from, to);
            // Carries fractions of a particle between steps. At rate 10 and steps of 0.016 s each
            // adds 0.16, so the seventh reaches 1.12, births one particle and leaves 0.12.
            emissionCarry_ += emission.rateOverTime * step;
            while (emissionCarry_ >= 1.0f) {
                emissionCarry_ -= 1.0f;
                Spawn();
            }
        }
        remaining -= step;
        cycleTime_ = to;
        if (to >= duration) {
            if (main.loop) {
                cycleTime_ = 0;
            } else {
                // Ends the loop too: the rest of the frame is dropped, while living particles go
                // on in later calls.
                emitting_ = false;
            }
        }
    }
}

void ParticleSystem::EmitBurstsBetween(float from, float to) {
    // Uses the same floor as Simulate, so both agree on where the cycle ends.
    const bool cycleEnds = to >= std::max(main.duration, 1e-3f);
    // The range includes from but not to, so neighbouring steps never fire a burst twice: one at
    // 0.5 is passed over by the step 0.4 to 0.5 and fired by 0.5 to 0.6. A burst set later than
    // the duration does not fire.
    for (const auto& burst : emission.bursts) {
        // A burst at the very end of a cycle still fires, once.
        if (burst.time >= from && (burst.time < to || (cycleEnds && burst.time <= to))) {
            for (int i = 0; i < burst.count; ++i) Spawn();
        }
    }
}

float ParticleSystem::NextFloat() {
    // xorshift32: each system draws from its own generator, leaving the game's alone.
    rngState_ ^= rngState_ << 13;
    rngState_ ^= rngState_ >> 17;
    rngState_ ^= rngState_ << 5;
    // Keeps the top 24 bits, which a float holds exactly, so the largest result is just below 1
    // and never rounds up to it.
    return static_cast<float>(rngState_ >> 8) / static_cast<float>(1u << 24);
}

// Equal slices of z cover equal areas of a sphere, so an even z and an even angle give directions
// without crowding at the poles.
Vector3 ParticleSystem::RandomDirection() {
    const float z = NextFloat() * 2.0f - 1.0f;
    const float angle = NextFloat() * 2.0f * std::numbers::pi_v<float>;
    const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {r * std::cos(angle), r * std::sin(angle), z};
}

void ParticleSystem::Spawn() {
    // Births beyond the limit are dropped, not postponed: the caller has already spent its carry
    // or burst count.
    if (static_cast<int>(particles_.size()) >= main.maxParticles) return;
    Vector3 position{0, 0, 0};
    Vector3 direction{0, 0, 1};
    if (shape.enabled) {
        switch (shape.shapeType) {
            case ParticleShapeType::Sphere:
            case ParticleShapeType::Hemisphere: {
                direction = RandomDirection();
                if (shape.shapeType == ParticleShapeType::Hemisphere) direction.z = std::abs(direction.z);
                // The cube root spreads births evenly through the volume. A plain draw would crowd
                // the centre; here a draw of 0.5 lands at 0.79 of the radius, and half the ball's
                // volume lies inside that.
                position = direction * (shape.radius * std::cbrt(NextFloat()));
                break;
            }
            case ParticleShapeType::Cone: {
                const float angle = NextFloat() * 2.0f * std::numbers::pi_v<float>;
                // The square root does the same for a disc's area: a draw of 0.25 gives half the
                // radius, which encloses a quarter of the disc.
                const float distance = std::sqrt(NextFloat());
                const Vector2 onDisc{std::cos(angle) * distance, std::sin(angle) * distance};
                position = Vector3(onDisc * shape.radius, 0.0f);
                // Particles from the rim spread by the full angle, those from the centre not.
                const float spread = std::sin(glm::radians(shape.angle));
                // distance runs from 0 to 1 whatever the radius. At angle 25, a particle at the
                // rim leaves at 25 degrees, one halfway out at about 13 and one at the centre
                // straight along +z.
                direction = glm::normalize(Vector3(onDisc * spread, std::cos(glm::radians(shape.angle))));
                break;
            }
            case ParticleShapeType::Box:
                position = {NextFloat() - 0.5f, NextFloat() - 0.5f, NextFloat() - 0.5f};
                break;
            case ParticleShapeType::Circle: {
                const float angle = NextFloat() * 2.0f * std::numbers::pi_v<float>;
                direction = {std::cos(angle), std::sin(angle), 0};
                position = direction * (shape.radius * std::sqrt(NextFloat()));
                break;
            }
            case ParticleShapeType::Mesh: {
                // Without a usable mesh the particle is still born, at the origin and flying along
                // +z.
                if (!shape.mesh || shape.mesh->triangleCount() == 0) break;
                const auto& mesh = *shape.mesh;
                // Each triangle is about equally likely whatever its size, so finely divided areas
                // emit more densely. The clamp is needed because the float product can round up to
                // the triangle count.
                const size_t triangle = std::min(static_cast<size_t>(NextFloat() * static_cast<float>(mesh.triangleCount())),
                                                 mesh.triangleCount() - 1);
                const Vector3& a = mesh.positions[mesh.indices[triangle * 3]];
                const Vector3& b = mesh.positions[mesh.indices[triangle * 3 + 1]];
                const Vector3& c = mesh.positions[mesh.indices[triangle * 3 + 2]];
                float u = NextFloat(), v = NextFloat();
                // u and v pick a point in a parallelogram, and a sum above 1 lies in the half
                // outside the triangle. Mirroring brings it back: 0.8 and 0.6 become 0.2 and 0.4.
                if (u + v > 1.0f) {
                    u = 1.0f - u;
                    v = 1.0f - v;
                }
                position = a + (b - a) * u + (c - a) * v;
                const Vector3 normal = glm::cross(b - a, c - a);
                // A triangle without area has no normal, so the default +z direction stays.
                if (glm::length(normal) > 0) direction = glm::normalize(normal);
                break;
            }
        }
        // Stretches the birth positions only; directions and speed stay as they were.
        position *= shape.scale;
    }
    Vector3 velocity = direction * main.startSpeed;
    // Converted once, at birth, so world particles stay behind when the object moves. Local ones
    // follow it because Billboards applies its present transform.
    if (main.simulationSpace == ParticleSimulationSpace::World && gameObject()) {
        position = transform().TransformPoint(position);
        velocity = transform().TransformDirection(velocity);
    }
    // The lifetime floor keeps SizeOf and ColorOf from dividing by zero.
    particles_.push_back({position, velocity, 0.0f, std::max(main.startLifetime, 1e-3f)});
}

float ParticleSystem::SizeOf(const Particle& particle) const {
    if (!sizeOverLifetime.enabled) return main.startSize;
    const float t = std::clamp(particle.age / particle.lifetime, 0.0f, 1.0f);
    // With startSize 0.3 and the default multipliers 1 to 0, a particle halfway through its life
    // is 0.15 across.
    return main.startSize * (sizeOverLifetime.start + (sizeOverLifetime.end - sizeOverLifetime.start) * t);
}

Color ParticleSystem::ColorOf(const Particle& particle) const {
    if (!colorOverLifetime.enabled) return main.startColor;
    const float t = std::clamp(particle.age / particle.lifetime, 0.0f, 1.0f);
    return Multiply(main.startColor, Lerp(colorOverLifetime.start, colorOverLifetime.end, t));
}

std::vector<Billboard> ParticleSystem::Billboards() const {
    std::vector<Billboard> out;
    out.reserve(particles_.size());
    const bool local = main.simulationSpace == ParticleSimulationSpace::Local && gameObject();
    // World particles need no conversion, hence the identity. Only positions are transformed:
    // scaling the object spreads local particles apart without enlarging them.
    const Matrix4 toWorld = local ? transform().localToWorldMatrix() : Matrix4(1.0f);
    for (const auto& particle : particles_) {
        out.push_back({Vector3(toWorld * Vector4(particle.position, 1.0f)), SizeOf(particle), ColorOf(particle)});
    }
    return out;
}

void ParticleSystem::RegisterFields() {
    // The modules' settings are authored as "<module>.<setting>": "main.startLifetime": 0.4.
    // A Mesh emission shape needs a mesh made in code, so templates do not offer it.
    using PS = ParticleSystem;
    ComponentRegistry::RegisterEnum<ParticleSimulationSpace>(
        {{"Local", ParticleSimulationSpace::Local}, {"World", ParticleSimulationSpace::World}});
    ComponentRegistry::RegisterEnum<ParticleShapeType>({{"Sphere", ParticleShapeType::Sphere},
                                                        {"Hemisphere", ParticleShapeType::Hemisphere},
                                                        {"Cone", ParticleShapeType::Cone},
                                                        {"Box", ParticleShapeType::Box},
                                                        {"Circle", ParticleShapeType::Circle}});
    // Each entry names a module and then a setting inside it. A new setting needs its own entry to
    // be reachable by name; randomSeed has none.
    ComponentRegistry::Register<PS>("ParticleSystem")
        .Field("main.duration", &PS::main, &PS::MainModule::duration)
        .Field("main.loop", &PS::main, &PS::MainModule::loop)
        .Field("main.playOnAwake", &PS::main, &PS::MainModule::playOnAwake)
        .Field("main.startLifetime", &PS::main, &PS::MainModule::startLifetime)
        .Field("main.startSpeed", &PS::main, &PS::MainModule::startSpeed)
        .Field("main.startSize", &PS::main, &PS::MainModule::startSize)
        .Field("main.startColor", &PS::main, &PS::MainModule::startColor)
        .Field("main.gravityModifier", &PS::main, &PS::MainModule::gravityModifier)
        .Field("main.maxParticles", &PS::main, &PS::MainModule::maxParticles)
        .Field("main.simulationSpace", &PS::main, &PS::MainModule::simulationSpace)
        .Field("emission.enabled", &PS::emission, &PS::EmissionModule::enabled)
        .Field("emission.rateOverTime", &PS::emission, &PS::EmissionModule::rateOverTime)
        .Field("emission.bursts", &PS::emission, &PS::EmissionModule::bursts)
        .Field("shape.enabled", &PS::shape, &PS::ShapeModule::enabled)
        .Field("shape.shapeType", &PS::shape, &PS::ShapeModule::shapeType)
        .Field("shape.radius", &PS::shape, &PS::ShapeModule::radius)
        .Field("shape.angle", &PS::shape, &PS::ShapeModule::angle)
        .Field("shape.scale", &PS::shape, &PS::ShapeModule::scale)
        .Field("sizeOverLifetime.enabled", &PS::sizeOverLifetime, &PS::SizeOverLifetimeModule::enabled)
        .Field("sizeOverLifetime.start", &PS::sizeOverLifetime, &PS::SizeOverLifetimeModule::start)
        .Field("sizeOverLifetime.end", &PS::sizeOverLifetime, &PS::SizeOverLifetimeModule::end)
        .Field("colorOverLifetime.enabled", &PS::colorOverLifetime, &PS::ColorOverLifetimeModule::enabled)
        .Field("colorOverLifetime.start", &PS::colorOverLifetime, &PS::ColorOverLifetimeModule::start)
        .Field("colorOverLifetime.end", &PS::colorOverLifetime, &PS::ColorOverLifetimeModule::end);
}

}  // namespace engine
