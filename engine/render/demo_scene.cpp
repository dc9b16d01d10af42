/*
 * Builds a showcase scene out of generated meshes, effects, a camera, a light and fog.
 * BuildDemoScene sets up the view and surroundings, then calls one helper for each group of
 * objects. Most visible pieces come from Part, which returns the renderer so that the helper can
 * set its dimensions. After that only the Weave components move anything, computing the pose of
 * the car and the plane from the clock in each update. Several positions depend on each other
 * across helpers, such as the bolt's end and the explosion.
 */
#include "engine/render/demo_scene.h"

#include <cmath>
#include <memory>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/blob_shadow.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_generators.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_environment.h"
#include "engine/render/trail_renderer.h"

namespace engine {
namespace {

// Weaves from side to side about where it started, as a vehicle changing lanes, and
// optionally flies ahead over a stretch of track, starting again at its end.
class Weave : public Component {
public:
    // The largest sideways offset from the starting point, so the full swing is twice this.
    float amplitude = 1.5f;
    // Seconds for one full swing to both sides; it is a divisor and must not be zero.
    float period = 3;
    // Counted in whole swings, not radians: 0.3 starts 108 degrees into the cycle.
    float phase = 0;
    // Units per second along world z; zero keeps the object weaving on the spot.
    float forwardSpeed = 0;
    float forwardRange = 1;

protected:
    // The weave is centred on the position found here, so the object must be placed before Start
    // runs. Later changes to its position are overwritten by Update.
    void Start() override { origin_ = transform().position(); }
    void Update() override {
        const float angle = 6.2831853f * (Time::time() / period + phase);
        // With speed 4 and range 16 the flight restarts every 4 seconds; at 5 seconds, 20 mod 16
        // puts it 4 units ahead. The range must not be zero when the speed is positive.
        const float ahead = forwardSpeed > 0 ? std::fmod(Time::time() * forwardSpeed, forwardRange) : 0.0f;
        // Within one pass the distance only grows, so a smaller value means it has wrapped round.
        if (ahead < lastAhead_) {
            // Back at the start: a trail across the whole stretch would be wrong.
            for (auto* trail : gameObject()->GetComponentsInChildren<TrailRenderer>()) trail->Clear();
        }
        lastAhead_ = ahead;
        transform().SetPosition(origin_ + Vector3{std::sin(angle) * amplitude, 0, ahead});
        // The cosine follows the sideways velocity of the sine above: the turn and bank are
        // strongest when crossing the middle and vanish at the outermost points, where the motion
        // reverses.
        transform().SetEulerAngles({0, std::cos(angle) * 20.0f, -std::cos(angle) * 15.0f});
    }

private:
    Vector3 origin_{0, 0, 0};
    float lastAhead_ = 0;
};

// Without a parent the object is a root, and position is then a world position. Each part gets an
// object of its own, so it can be turned without turning its siblings.
MeshRenderer* Part(GameObject* parent, const std::string& name, MeshShape shape, const Vector3& position,
                   const Color& color) {
    auto* object = GameObject::Create(name, parent ? &parent->transform() : nullptr);
    object->transform().SetLocalPosition(position);
    auto* renderer = object->AddComponent<MeshRenderer>();
    renderer->shape = shape;
    renderer->color = color;
    return renderer;
}

void AddTrack() {
    // Half the thickness of 0.2 equals the drop of 0.1, which puts the track's top at y = 0, the
    // level the other objects are placed against.
    auto* ground = Part(nullptr, "Track", MeshShape::Box, {0, -0.1f, 20}, {0.36f, 0.38f, 0.42f, 1});
    ground->size = {7, 0.2f, 80};
    for (float side : {-1.0f, 1.0f}) {
        // Centred 14 out and 21 wide, each strip starts at 14 - 10.5 = 3.5, exactly the track's
        // edge. It lies lower than the track's top.
        auto* grass = Part(nullptr, "Grass", MeshShape::Plane, {side * 14.0f, -0.15f, 20}, {0.35f, 0.62f, 0.30f, 1});
        grass->size = {21, 0, 80};
    }
    // Lane marks: one mesh, many copies, one draw.
    for (int i = 0; i < 26; ++i) {
        for (float x : {-1.15f, 1.15f}) {
            auto* mark = Part(nullptr, "Mark", MeshShape::Box, {x, 0.01f, -6.0f + static_cast<float>(i) * 3.0f},
                              {0.95f, 0.95f, 0.9f, 1});
            mark->size = {0.15f, 0.02f, 1.4f};
        }
    }
}

void AddTrees() {
    // One merged model of trunk and crown, shared by every tree.
    MeshData tree;
    MeshData trunk = MakeCylinder(0.18f, 1.2f, 8);
    // Painting comes before merging: the merged tree has a single renderer with a single colour,
    // so trunk and crown can differ only through colours kept in the mesh.
    Paint(trunk, {0.45f, 0.30f, 0.18f, 1});
    AppendMesh(tree, trunk, glm::translate(Matrix4(1.0f), {0, 0.6f, 0}));
    MeshData crown = MakeCone(0.9f, 2.2f, 10);
    Paint(crown, {0.20f, 0.50f, 0.24f, 1});
    AppendMesh(tree, crown, glm::translate(Matrix4(1.0f), {0, 2.2f, 0}));
    // All the trees hold the same mesh object. The draw list groups opaque renderers by mesh
    // pointer, so separate copies would cost a batch each.
    auto shared = std::make_shared<const MeshData>(std::move(tree));
    for (int i = 0; i < 24; ++i) {
        const float side = i % 2 ? 1.0f : -1.0f;
        auto* object = GameObject::Create("Tree");
        // The remainders vary the row without random numbers, so every run looks the same. For i =
        // 5 the tree stands on the right at x = 5 + 2 = 7 and z = 16, with scale 0.8 + 0.1 = 0.9.
        object->transform().SetPosition({side * (5.0f + static_cast<float>(i % 3)), -0.15f, static_cast<float>(i) * 3.2f});
        object->transform().SetLocalScale(Vector3{0.8f + 0.1f * static_cast<float>(i % 4)});
        object->AddComponent<MeshRenderer>()->SetMesh(shared);
    }
}

void AddCar() {
    auto* car = GameObject::Create("Car");
    // Wheels sit 0.2 below this with radius 0.28, so they reach y = -0.03 and no gap shows above
    // the track.
    car->transform().SetPosition({0, 0.45f, 2});
    Part(car, "Body", MeshShape::Box, {0, 0, 0}, {0.85f, 0.15f, 0.12f, 1})->size = {1.2f, 0.45f, 2.2f};
    auto* cabin = Part(car, "Cabin", MeshShape::Box, {0, 0.4f, -0.15f}, {0.95f, 0.85f, 0.75f, 1});
    cabin->size = {0.95f, 0.4f, 1.1f};
    for (float x : {-0.62f, 0.62f}) {
        for (float z : {-0.7f, 0.7f}) {
            auto* wheel = Part(car, "Wheel", MeshShape::Cylinder, {x, -0.2f, z}, {0.12f, 0.12f, 0.14f, 1});
            // Turns the cylinder's axis from y to x, across the car.
            wheel->transform().SetLocalEulerAngles({0, 0, 90});
            wheel->radius = 0.28f;
            wheel->height = 0.22f;
        }
    }
    // The shadow belongs on the root: BlobShadow::Place skips renderers below its own transform,
    // so the body and wheels are not taken for ground.
    car->AddComponent<BlobShadow>()->radius = 1.1f;
    auto* weave = car->AddComponent<Weave>();
    weave->amplitude = 1.2f;
    weave->period = 4;
}

void AddPlane() {
    auto* plane = GameObject::Create("Plane");
    // Over bare track the height is 3.2 of the default maxHeight 8, so the shadow's alpha is 0.45
    // * (1 - 0.4) = 0.27.
    plane->transform().SetPosition({1.2f, 3.2f, 2});
    auto* body = Part(plane, "Fuselage", MeshShape::Capsule, {0, 0, 0}, {0.95f, 0.95f, 0.98f, 1});
    body->transform().SetLocalEulerAngles({90, 0, 0});
    body->radius = 0.3f;
    body->height = 2.4f;
    auto* wings = Part(plane, "Wings", MeshShape::Box, {0, 0, 0.1f}, {0.2f, 0.45f, 0.85f, 1});
    wings->size = {3.2f, 0.08f, 0.6f};
    auto* tail = Part(plane, "Tail", MeshShape::Box, {0, 0.35f, -1.0f}, {0.2f, 0.45f, 0.85f, 1});
    tail->size = {0.08f, 0.6f, 0.4f};
    plane->AddComponent<BlobShadow>()->radius = 1.2f;
    auto* weave = plane->AddComponent<Weave>();
    weave->amplitude = 1.5f;
    weave->period = 2.5f;
    weave->phase = 0.3f;
    weave->forwardSpeed = 4;
    weave->forwardRange = 16;
    // The tips must be children of the plane: they move with it, and Weave looks for trails among
    // its children to clear them on a restart. At 1.55 they sit just inside the wing ends at 1.6.
    for (float x : {-1.55f, 1.55f}) {
        auto* tip = GameObject::Create("WingTip", &plane->transform());
        tip->transform().SetLocalPosition({x, 0, 0});
        auto* trail = tip->AddComponent<TrailRenderer>();
        trail->time = 1.5f;
        trail->startWidth = 0.3f;
        trail->startColor = {1, 1, 1, 0.9f};
        trail->endColor = {1, 1, 1, 0};
    }
}

void AddDrillAndTunnel() {
    // A see-through mound shows the drill's tunnel inside it.
    auto* hill = Part(nullptr, "Hill", MeshShape::Sphere, {-5.5f, -1.2f, 21}, {0.62f, 0.46f, 0.30f, 0.55f});
    hill->radius = 4;
    auto* tunnel = Part(nullptr, "Tunnel", MeshShape::Tube, {0, 0, 0}, {0.36f, 0.24f, 0.14f, 0.9f});
    tunnel->radius = 0.6f;
    tunnel->segments = 16;
    // The tunnel's object stays at the origin, so these points can be read as world positions.
    tunnel->path = {{-2.2f, 0.5f, 15.5f}, {-3.0f, 0.2f, 18}, {-4.4f, -0.2f, 21}, {-6.0f, 0.2f, 23.5f},
                                {-7.2f, 1.0f, 25.5f}};
    auto* drill = GameObject::Create("Drill");
    drill->transform().SetPosition({-1.7f, 0.55f, 13.2f});
    // A negative yaw swings the nose towards -x, where the tunnel begins.
    drill->transform().SetEulerAngles({0, -20, 0});
    auto* drillBody = Part(drill, "Body", MeshShape::Cylinder, {0, 0, 0}, {0.95f, 0.70f, 0.10f, 1});
    drillBody->transform().SetLocalEulerAngles({90, 0, 0});
    drillBody->radius = 0.45f;
    drillBody->height = 1.2f;
    // Half the body's length plus half the cone's, 0.6 + 0.45, gives 1.05, so the cone's base
    // meets the body's front. Changing either length means moving the tip and the dust too.
    auto* tip = Part(drill, "Tip", MeshShape::Cone, {0, 0, 1.05f}, {0.55f, 0.56f, 0.60f, 1});
    tip->transform().SetLocalEulerAngles({90, 0, 0});
    tip->radius = 0.45f;
    tip->height = 0.9f;
    drill->AddComponent<BlobShadow>()->radius = 0.7f;
    // Dust thrown up where the drill bites.
    auto* dust = GameObject::Create("Dust", &drill->transform());
    dust->transform().SetLocalPosition({0, 0, 1.4f});
    auto* particles = dust->AddComponent<ParticleSystem>();
    particles->main.startSpeed = 1.5f;
    particles->main.startSize = 0.35f;
    particles->main.startLifetime = 0.8f;
    particles->main.startColor = {0.75f, 0.62f, 0.45f, 0.8f};
    particles->main.simulationSpace = ParticleSimulationSpace::World;
    // At 30 a second and a life of 0.8 seconds, about 24 particles are alive at once.
    particles->emission.rateOverTime = 30;
    particles->shape.shapeType = ParticleShapeType::Cone;
    particles->shape.radius = 0.3f;
    particles->shape.angle = 40;
    particles->sizeOverLifetime = {true, 0.6f, 1.6f};
    particles->colorOverLifetime = {true, {1, 1, 1, 1}, {1, 1, 1, 0}};
}

void AddExplosion() {
    auto* blast = GameObject::Create("Explosion");
    blast->transform().SetPosition({3.1f, 0.1f, 16});  // where the bolt strikes
    auto* particles = blast->AddComponent<ParticleSystem>();
    // Longer than the particles' life of 1.1 seconds, so one burst has faded before the next
    // begins.
    particles->main.duration = 1.5f;
    particles->main.startLifetime = 1.1f;
    particles->main.startSpeed = 5;
    particles->main.startSize = 0.6f;
    particles->main.startColor = {1.0f, 0.62f, 0.15f, 1};
    particles->main.gravityModifier = 0.4f;
    // No steady stream: all the particles come from the single burst of 80 at time 0.
    particles->emission.rateOverTime = 0;
    particles->emission.bursts = {{0, 80}};
    particles->shape.shapeType = ParticleShapeType::Hemisphere;
    particles->shape.radius = 0.3f;
    blast->transform().SetEulerAngles({-90, 0, 0});  // the hemisphere opens upwards
    particles->sizeOverLifetime = {true, 1.0f, 0.2f};
    particles->colorOverLifetime = {true, {1, 1, 0.6f, 1}, {0.6f, 0.1f, 0.05f, 0}};
}

void AddLine() {
    // A lightning bolt from a storm cloud down to the track.
    auto* cloud = Part(nullptr, "Cloud", MeshShape::Sphere, {3.2f, 6.5f, 16}, {0.55f, 0.58f, 0.66f, 0.9f});
    cloud->radius = 1.4f;
    cloud->transform().SetLocalScale({1.8f, 0.7f, 1.2f});
    auto* bolt = GameObject::Create("Bolt");
    auto* line = bolt->AddComponent<LineRenderer>();
    // The first point lies inside the cloud, whose underside is at 6.5 - 1.4 * 0.7 = 5.52. The
    // last meets the position set in AddExplosion, so move the two together.
    line->positions = {{3.2f, 5.6f, 16}, {2.7f, 4.3f, 15.8f}, {3.4f, 3.1f, 16.1f}, {2.9f, 1.8f, 15.9f}, {3.1f, 0.05f, 16}};
    line->startWidth = 0.25f;
    line->endWidth = 0.08f;
    line->startColor = {1, 1, 0.7f, 1};
    line->endColor = {0.7f, 0.85f, 1, 0.6f};
}

}  // namespace

void BuildDemoScene(Scene& /*scene*/) {
    auto* cameraObject = GameObject::Create("Main Camera");
    cameraObject->transform().SetPosition({0, 6.5f, -9});
    // LookAt needs the final position, so it follows SetPosition.
    cameraObject->transform().LookAt({0, 0.5f, 12});
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->isMainCamera = true;
    camera->fieldOfView = 60;
    camera->farClipPlane = 200;
    camera->backgroundColor = {0.62f, 0.78f, 0.92f, 1};

    auto* sun = GameObject::Create("Sun");
    sun->transform().SetEulerAngles({50, -30, 0});
    sun->AddComponent<Light>()->intensity = 0.85f;

    auto* environment = GameObject::Create("Environment")->AddComponent<RenderEnvironment>();
    environment->ambientColor = {0.42f, 0.45f, 0.52f, 1};
    environment->fog = true;
    // Matching the background lets distant objects fade into it, and the camera must therefore be
    // set up first. Fog is complete at 75, well before the far plane at 200 would cut objects off.
    environment->fogColor = camera->backgroundColor;
    environment->fogStartDistance = 25;
    environment->fogEndDistance = 75;

    AddTrack();
    AddTrees();
    AddCar();
    AddPlane();
    AddDrillAndTunnel();
    AddExplosion();
    AddLine();
}

}  // namespace engine
