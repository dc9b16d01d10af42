#pragma once
// Particle effects: puffs, explosions, smoke, sparks. Particles are born from an emission
// shape (continuously at a rate and in timed bursts), fly with a start speed under an
// optional share of gravity, change size and colour over their lifetime and die at its
// end. The simulation runs in Update with the game's frame time, headless too; only
// drawing needs the GPU.
//
// The settings are grouped as in well-known engines: main, emission, shape,
// sizeOverLifetime, colorOverLifetime.

#include <cstdint>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/effect_geometry.h"
#include "engine/render/mesh_data.h"

namespace engine {

enum class ParticleSimulationSpace { Local, World };
// Where particles are born and which way they fly: Sphere and Hemisphere outwards (the
// hemisphere towards +z), Cone from a disc of the radius along +z, spreading by its angle,
// Box from inside a unit box along +z, Circle from a disc in the xy plane outwards,
// Mesh from the surface of a mesh along its normals.
enum class ParticleShapeType { Sphere, Hemisphere, Cone, Box, Circle, Mesh };
enum class ParticleStopBehavior { StopEmitting, StopEmittingAndClear };

struct ParticleBurst {
    float time = 0;  // seconds into each cycle
    int count = 10;
};

class FieldSource;
// A burst authored in a template: [time, count].
void ReadTemplateValue(const FieldSource& source, ParticleBurst& out);
inline auto TemplateMembers(ParticleBurst& burst) { return std::tie(burst.time, burst.count); }

class ParticleSystem : public Component {
public:
    static void RegisterFields();

    struct MainModule {
        float duration = 1;  // one cycle, in seconds
        bool loop = true;
        bool playOnAwake = true;  // starts at its first frame, and again when re-enabled
        float startLifetime = 1;
        float startSpeed = 5;
        float startSize = 0.3f;
        Color startColor;
        float gravityModifier = 0;  // share of the world's gravity (9.81 down)
        int maxParticles = 1000;
        ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
    };
    struct EmissionModule {
        bool enabled = true;
        float rateOverTime = 10;  // particles a second
        std::vector<ParticleBurst> bursts;
    };
    struct ShapeModule {
        bool enabled = true;
        ParticleShapeType shapeType = ParticleShapeType::Cone;
        float radius = 1;
        float angle = 25;  // cone spread, degrees
        Vector3 scale{1, 1, 1};
        std::shared_ptr<const MeshData> mesh;  // for Mesh
    };
    struct SizeOverLifetimeModule {
        bool enabled = false;
        float start = 1;  // multiplier of the start size at birth
        float end = 0;    // and at death, blended linearly
    };
    struct ColorOverLifetimeModule {
        bool enabled = false;
        Color start;             // multiplies the start colour at birth
        Color end{1, 1, 1, 0};   // and at death
    };

    MainModule main;
    EmissionModule emission;
    ShapeModule shape;
    SizeOverLifetimeModule sizeOverLifetime;
    ColorOverLifetimeModule colorOverLifetime;
    uint32_t randomSeed = 0;  // 0: a different seed for each system, in creation order

    struct Particle {
        Vector3 position;  // in the simulation space
        Vector3 velocity;
        float age;
        float lifetime;
    };

    static const std::vector<ParticleSystem*>& all();

    // Starts (or keeps) emitting from the start of a cycle; withChildren does the same for
    // every particle system below this object.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
    // Removes every living particle.
    void Clear(bool withChildren = true);
    // Births count particles at once, playing or not.
    void Emit(int count);
    // Advances the simulation by dt seconds (Update does this each frame).
    void Simulate(float dt);

    // Emitting, or still showing particles from the last Play.
    bool isPlaying() const { return emitting_ || !particles_.empty(); }
    bool isEmitting() const { return emitting_; }
    bool isStopped() const { return !isPlaying(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    float time() const { return cycleTime_; }
    const std::vector<Particle>& particles() const { return particles_; }

    // A particle's size and colour at its present age.
    float SizeOf(const Particle& particle) const;
    Color ColorOf(const Particle& particle) const;
    // The particles as drawn, in world space.
    std::vector<Billboard> Billboards() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    template <class Action>
    void ForSelfAndChildren(bool withChildren, Action action);
    void EmitBurstsBetween(float from, float to);
    void Spawn();
    float NextFloat();  // uniform in [0, 1)
    Vector3 RandomDirection();

    std::vector<Particle> particles_;
    bool emitting_ = false;
    bool autoPlayPending_ = false;
    bool seeded_ = false;
    float cycleTime_ = 0;
    float emissionCarry_ = 0;
    uint32_t rngState_ = 1;
};

}  // namespace engine
