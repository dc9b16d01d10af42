// Cost of the physics layer: one step of a track-like scene with 300 colliders (a tiled
// floor and obstacles, 50 trigger volumes, 30 balls rolling through them), through the
// engine (transform sync, stepping, write-back, contact bookkeeping and trigger
// messages) and, side by side, the same world stepped by bare Bullet with no messages.
// Goal: the engine layer adds at most 15% to the bare step.
// Also the queries the game makes most (rays down to the ground, rays and sphere casts
// ahead) through the engine and through Bullet's own rayTest / convexSweepTest on the
// same scene. Goal: with its exact box and sphere casts the engine takes at most 0.3 of
// Bullet's time.
#include <benchmark/benchmark.h>

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/ray.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "bench_goal.h"

namespace {

constexpr int kSteps = 200;  // per timed run, from a freshly built scene
// 200 steps of 0.02 s simulate 4 seconds of game time per timed run.
constexpr float kStep = 0.02f;

// A scene element in plain Bullet types, tied to neither world. The engine and the bare benchmarks
// both build from the same list, so a change to Scene() reaches both sides of each comparison.
struct Piece {
    enum Kind { Floor, Obstacle, Trigger, Ball } kind;
    // The centre of the piece, for boxes and balls alike.
    btVector3 position;
    btVector3 size;  // full box size; x is the radius for balls
    // Starting velocity, read only for balls; the other kinds leave it empty.
    btVector3 velocity;
};

// 100 floor tiles, 120 obstacles, 50 trigger volumes and 30 balls: 300 colliders.
std::vector<Piece> Scene() {
    std::vector<Piece> pieces;
    for (int x = 0; x < 10; ++x) {
        for (int z = 0; z < 10; ++z) {
            // The tiles are 4 wide and 4 apart, so they abut into one floor from -2 to 38 in x and
            // z. A centre at -0.5 with height 1 puts the top surface at y = 0, which the heights
            // below build on.
            pieces.push_back({Piece::Floor, btVector3(x * 4.0f, -0.5f, z * 4.0f), btVector3(4, 1, 4), {}});
        }
    }
    for (int i = 0; i < 120; ++i) {
        // Twelve to a row, ten rows, standing on the floor. For i = 13 the column is 1 and the row
        // is 1, giving x = 3.8 and z = 6.
        pieces.push_back({Piece::Obstacle, btVector3((i % 12) * 3.3f + 0.5f, 0.5f, (i / 12) * 4.0f + 2.0f),
                          btVector3(0.6f, 1, 0.6f), {}});
    }
    for (int i = 0; i < 50; ++i) {
        // Ten to a row, five rows, each volume reaching from the floor up to y = 2, where rolling
        // balls pass through.
        pieces.push_back({Piece::Trigger, btVector3((i % 10) * 4.0f + 1.5f, 1, (i / 10) * 8.0f + 1.0f),
                          btVector3(2, 2, 2), {}});
    }
    for (int i = 0; i < 30; ++i) {
        // Six to a row, five rows, dropped from heights 2, 3 and 4 with differing headings. For i
        // = 7 the ball starts at (7, 3, 9) and moves at 6 along x and 0 along z.
        pieces.push_back({Piece::Ball, btVector3((i % 6) * 6.0f + 1.0f, 2.0f + (i % 3), (i / 6) * 8.0f + 1.0f),
                          btVector3(0.4f, 0, 0), btVector3(3.0f + (i % 4), 0, 1.5f * ((i % 3) - 1))});
    }
    return pieces;
}

engine::Vector3 ToVector(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

// Sits on the balls only. The handlers do no more than count, so the time measured is that of
// delivering the messages rather than of handling them.
struct TriggerCounter : engine::Component {
    int messages = 0;
    void OnTriggerEnter(engine::Collider&) override { ++messages; }
    void OnTriggerStay(engine::Collider&) override { ++messages; }
    void OnTriggerExit(engine::Collider&) override { ++messages; }
};

// Each iteration builds a new engine and scene, times kSteps steps and tears everything down.
// Balls slow down and settle, so stepping one scene on and on would make the result depend on the
// iteration count.
void BM_EngineLayerStep(benchmark::State& state) {
    const auto pieces = Scene();
    long long messages = 0;
    for (auto _ : state) {
        state.PauseTiming();
        {
            // Owned by the inner block, so the engine is destroyed at its closing brace, while the
            // timer is still paused.
            auto engine = std::make_unique<engine::Engine>();
            std::vector<TriggerCounter*> counters;
            for (const Piece& piece : pieces) {
                auto* object = engine::GameObject::Create("Piece");
                object->transform().SetPosition(ToVector(piece.position));
                if (piece.kind == Piece::Ball) {
                    object->AddComponent<engine::SphereCollider>()->SetRadius(piece.size.x());
                    object->AddComponent<engine::Rigidbody>()->SetVelocity(ToVector(piece.velocity));
                    counters.push_back(object->AddComponent<TriggerCounter>());
                    continue;
                }
                auto* box = object->AddComponent<engine::BoxCollider>();
                box->SetSize(ToVector(piece.size));
                box->SetIsTrigger(piece.kind == Piece::Trigger);
            }
            engine::PhysicsWorld& world = engine::PhysicsWorld::Of(*engine);
            state.ResumeTiming();
            // Steps the physics world directly instead of running whole frames, which keeps other
            // per-frame work out of the comparison with bare Bullet.
            for (int i = 0; i < kSteps; ++i) world.Step(kStep);
            state.PauseTiming();
            // The counters are read here because the pointers are of use only while the engine
            // that holds their objects is alive.
            for (auto* counter : counters) messages += counter->messages;
        }
        state.ResumeTiming();
    }
    // An inverted rate: elapsed time divided by the number of steps, kept in seconds and printed
    // with a prefix. A 20 ms run of 200 steps gives 0.0001 s, shown as 100u.
    state.counters["us_per_step"] = benchmark::Counter(static_cast<double>(state.iterations() * kSteps),
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert,
                                                       benchmark::Counter::kIs1000);
    state.counters["ball_messages_per_run"] = static_cast<double>(messages) / static_cast<double>(state.iterations());
    // The limit compares whole run times, so both benchmarks must keep the same kSteps and time
    // unit, and the anchor's name must match its function.
    benchgoal::SetGoals(state, {benchgoal::WithinOf(1.15, "BM_BareBulletStep")});
}
BENCHMARK(BM_EngineLayerStep)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The same shapes, poses and settings straight in Bullet: static boxes and triggers as
// sleeping collision objects kept out of each other's pairs, the balls as rigid bodies.
struct BareWorld {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    // Holds raw pointers to the four members above, so it has to be declared after them and is
    // destroyed before them.
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    // Bullet objects point to their shapes without owning them. Declared before the objects, the
    // shapes outlive them.
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btCollisionObject>> objects;

    explicit BareWorld(const std::vector<Piece>& pieces) {
        // By default Bullet recomputes the bounds of every object at each step. Turned off, it
        // does so only for active ones, which spares the sleeping boxes.
        world.setForceUpdateAllAabbs(false);
        world.setGravity(btVector3(0, -9.81f, 0));
        for (const Piece& piece : pieces) {
            const btTransform pose(btQuaternion::getIdentity(), piece.position);
            if (piece.kind == Piece::Ball) {
                auto& shape = shapes.emplace_back(std::make_unique<btSphereShape>(piece.size.x()));
                btVector3 inertia;
                // For a ball of mass 1 and radius 0.4 this gives 0.4 * 1 * 0.16 = 0.064 on each
                // axis. With zero inertia Bullet would not let the ball spin, so it would slide
                // instead of roll.
                shape->calculateLocalInertia(1, inertia);
                btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, shape.get(), inertia);
                // There is no motion state to supply the pose, so without this line each ball
                // would start at the origin.
                info.m_startWorldTransform = pose;
                auto body = std::make_unique<btRigidBody>(info);
                body->setLinearVelocity(piece.velocity);
                body->setDamping(0, 0.05f);
                world.addRigidBody(body.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
                objects.push_back(std::move(body));
                continue;
            }
            // Bullet boxes take half extents: a 4 x 1 x 4 tile becomes 2 x 0.5 x 2.
            auto& shape = shapes.emplace_back(std::make_unique<btBoxShape>(piece.size * 0.5f));
            auto object = std::make_unique<btCollisionObject>();
            object->setCollisionShape(shape.get());
            object->setWorldTransform(pose);
            int flags = btCollisionObject::CF_STATIC_OBJECT;
            // Overlaps with balls are still detected, but nothing is pushed back.
            if (piece.kind == Piece::Trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
            object->setCollisionFlags(flags);
            object->setActivationState(ISLAND_SLEEPING);  // as Bullet does for static bodies
            // The mask leaves out the static group, so boxes never pair with each other, while
            // balls, in the default group, still pair with them.
            world.addCollisionObject(object.get(), btBroadphaseProxy::StaticFilter,
                                     btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
            objects.push_back(std::move(object));
        }
    }
    // The objects are destroyed before the world, being declared after it, and Bullet's world
    // destructor visits whatever is still registered. Removing them first keeps it from touching
    // freed memory.
    ~BareWorld() {
        for (auto& object : objects) world.removeCollisionObject(object.get());
    }
};

void BM_BareBulletStep(benchmark::State& state) {
    const auto pieces = Scene();
    for (auto _ : state) {
        state.PauseTiming();
        {
            auto bare = std::make_unique<BareWorld>(pieces);
            state.ResumeTiming();
            // Zero substeps makes Bullet advance by exactly one step of the given length. With its
            // fixed-step accumulator, rounding could make a call run no step or two.
            for (int i = 0; i < kSteps; ++i) bare->world.stepSimulation(kStep, 0, kStep);
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
    state.counters["us_per_step"] = benchmark::Counter(static_cast<double>(state.iterations() * kSteps),
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert,
                                                       benchmark::Counter::kIs1000);
}
BENCHMARK(BM_BareBulletStep)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Casts over the scene: straight down from above it, and level ahead along x at the
// height of the obstacles, each as a ray and as a sphere of 0.3.
struct Cast {
    btVector3 from;
    btVector3 to;
};

// Gives 400 casts, a downward and a level one per round. The multipliers share no factor with 400,
// so offsets do not repeat and spread over 0 to 39.9. For i = 3 the downward cast starts at (11.1,
// 3, 15.9) and the level one at z = 8.7, running straight along x. Some downward casts fall beyond
// the floor's edge at 38 and miss it: i = 54 starts at x = 39.8.
std::vector<Cast> Casts() {
    std::vector<Cast> casts;
    for (int i = 0; i < 200; ++i) {
        const btVector3 above((i * 37 % 400) * 0.1f, 3, (i * 53 % 400) * 0.1f);
        casts.push_back({above, above - btVector3(0, 10, 0)});
        const btVector3 start(0, 0.5f, (i * 29 % 400) * 0.1f);
        casts.push_back({start, start + btVector3(20, 0, (i % 7) - 3.0f)});
    }
    return casts;
}

constexpr float kCastRadius = 0.3f;

void BM_EngineQueries(benchmark::State& state) {
    const auto pieces = Scene();
    const auto casts = Casts();
    auto engine = std::make_unique<engine::Engine>();
    for (const Piece& piece : pieces) {
        if (piece.kind == Piece::Ball) continue;
        auto* object = engine::GameObject::Create("Piece");
        object->transform().SetPosition(ToVector(piece.position));
        auto* box = object->AddComponent<engine::BoxCollider>();
        box->SetSize(ToVector(piece.size));
        box->SetIsTrigger(piece.kind == Piece::Trigger);
    }
    engine::PhysicsWorld& world = engine::PhysicsWorld::Of(*engine);
    // An untimed step, so the first sync of the new transforms is not charged to the casts.
    world.Step(kStep);
    int hits = 0;
    for (auto _ : state) {
        for (const Cast& cast : casts) {
            const engine::Vector3 path = ToVector(cast.to - cast.from);
            const engine::Ray ray(ToVector(cast.from), path);
            // The engine takes a ray and a distance where Bullet takes two end points. The
            // distance is 10 for downward casts and up to about 20.2, the root of 400 + 9, for
            // slanted level ones.
            const float length = glm::length(path);
            engine::RaycastHit hit;
            hits += world.Raycast(ray, hit, length, engine::kAllLayers, engine::QueryTriggerInteraction::Ignore);
            hits += world.SphereCast(ray, kCastRadius, hit, length, engine::kAllLayers,
                                     engine::QueryTriggerInteraction::Ignore);
        }
    }
    benchmark::DoNotOptimize(hits);
    // Each cast is made as a ray and as a sphere, hence the factor 2: 800 queries per iteration.
    state.counters["us_per_cast"] = benchmark::Counter(static_cast<double>(state.iterations() * casts.size() * 2),
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert,
                                                       benchmark::Counter::kIs1000);
    benchgoal::SetGoals(state, {benchgoal::WithinOf(0.3, "BM_BareBulletQueries")});
}
BENCHMARK(BM_EngineQueries)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void BM_BareBulletQueries(benchmark::State& state) {
    const auto pieces = Scene();
    const auto casts = Casts();
    auto bare = std::make_unique<BareWorld>(pieces);
    // No step runs here, so the bounds of active objects are refreshed by hand before the casts
    // search them.
    bare->world.updateAabbs();
    const btSphereShape sphere(kCastRadius);
    int hits = 0;
    for (auto _ : state) {
        for (const Cast& cast : casts) {
            // The callbacks keep the closest hit found so far, so each cast needs fresh ones; a
            // reused one would discard hits farther than an earlier cast's.
            btCollisionWorld::ClosestRayResultCallback ray(cast.from, cast.to);
            bare->world.rayTest(cast.from, cast.to, ray);
            btCollisionWorld::ClosestConvexResultCallback sweep(cast.from, cast.to);
            // Equal rotations at both ends make the sweep a pure translation.
            bare->world.convexSweepTest(&sphere, btTransform(btQuaternion::getIdentity(), cast.from),
                                        btTransform(btQuaternion::getIdentity(), cast.to), sweep);
            hits += ray.hasHit() + sweep.hasHit();
        }
    }
    benchmark::DoNotOptimize(hits);
    state.counters["us_per_cast"] = benchmark::Counter(static_cast<double>(state.iterations() * casts.size() * 2),
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert,
                                                       benchmark::Counter::kIs1000);
}
BENCHMARK(BM_BareBulletQueries)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace

// The ratio goals name benchmarks of this same program, so a filter that leaves out an anchor
// leaves its goal nothing to be measured against.
BENCHMARK_MAIN();
