/*
 * Fills the component registry with the engine's own components, so that templates can name them
 * by text and set their values by key. Each registration chain pairs a key with a data member, or
 * with a setter for the physics components and AudioSource. Names of enum values are registered
 * beside the components that use them and looked up when a value is read, where ReadEnum fails on
 * an enum without names. RegisterEngineComponents runs every group, so it must run before the
 * first template is read. The key texts are the authored format: changing one breaks templates
 * that use it, while renaming a C++ member does not.
 */
#include "engine/templates/engine_components.h"

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/cameras/camera_types.h"
#include "engine/feedback/feedback_types.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/blob_shadow.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_environment.h"
#include "engine/render/trail_renderer.h"
#include "engine/spline/path_follower.h"
#include "engine/templates/component_registry.h"

namespace engine {
namespace {

// The modules' settings are authored as "<module>.<setting>": "main.startLifetime": 0.4.
// A Mesh emission shape needs a mesh made in code, so templates do not offer it.
void RegisterParticles() {
    using PS = ParticleSystem;
    // ReadEnum compares names exactly, so "world" is refused where "World" is accepted.
    ComponentRegistry::RegisterEnum<ParticleSimulationSpace>(
        {{"Local", ParticleSimulationSpace::Local}, {"World", ParticleSimulationSpace::World}});
    // A template that asks for "Mesh" fails with an unknown value message that lists these five
    // names, in this order.
    ComponentRegistry::RegisterEnum<ParticleShapeType>({{"Sphere", ParticleShapeType::Sphere},
                                                        {"Hemisphere", ParticleShapeType::Hemisphere},
                                                        {"Cone", ParticleShapeType::Cone},
                                                        {"Box", ParticleShapeType::Box},
                                                        {"Circle", ParticleShapeType::Circle}});
    // Each key is one flat text with a dot in it, not a nested object. The first pointer picks the
    // module and the second the setting inside it. The compiler cannot compare the text with the
    // pointers, so a new line must be checked by eye. The prefix also keeps equal setting names
    // apart, such as sizeOverLifetime.start and colorOverLifetime.start.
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

// Covers what is drawn and what it is seen with: meshes, cameras, light, environment, shadows,
// lines, trails and particles.
void RegisterRendering() {
    // These names are lower case, unlike the particle shapes. Since matching is exact, a mesh
    // takes "sphere" while a particle system's shape.shapeType takes "Sphere".
    ComponentRegistry::RegisterEnum<MeshShape>({{"box", MeshShape::Box},
                                                {"sphere", MeshShape::Sphere},
                                                {"cylinder", MeshShape::Cylinder},
                                                {"cone", MeshShape::Cone},
                                                {"capsule", MeshShape::Capsule},
                                                {"plane", MeshShape::Plane},
                                                {"tube", MeshShape::Tube}});
    // One list serves all the mesh shapes. Nothing here ties a setting to a shape, so "radius" is
    // a known key even when "shape" is "box".
    ComponentRegistry::Register<MeshRenderer>("MeshRenderer")
        .Field("shape", &MeshRenderer::shape)
        .Field("size", &MeshRenderer::size)
        .Field("radius", &MeshRenderer::radius)
        .Field("height", &MeshRenderer::height)
        .Field("segments", &MeshRenderer::segments)
        .Field("path", &MeshRenderer::path)
        .Field("insideOut", &MeshRenderer::insideOut)
        .Field("color", &MeshRenderer::color)
        .Field("lit", &MeshRenderer::lit)
        .Field("receiveShadows", &MeshRenderer::receiveShadows);

    // The names must be registered by the time a camera's clearFlags is read. Without them
    // ReadEnum fails before it even looks at the authored text.
    ComponentRegistry::RegisterEnum<CameraClearFlags>({{"SolidColor", CameraClearFlags::SolidColor},
                                                       {"Depth", CameraClearFlags::Depth},
                                                       {"Nothing", CameraClearFlags::Nothing}});
    // The keys for both projections stand side by side, and "orthographic" is a separate switch.
    // Authoring orthographicSize does not by itself turn it on here.
    ComponentRegistry::Register<Camera>("Camera")
        .Field("orthographic", &Camera::orthographic)
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("depth", &Camera::depth)
        .Field("clearFlags", &Camera::clearFlags)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("isMainCamera", &Camera::isMainCamera);

    ComponentRegistry::Register<Light>("Light").Field("color", &Light::color).Field("intensity", &Light::intensity);
    // Ambient light and fog are authored like any other component's values, so a template can
    // carry them on one of its objects.
    ComponentRegistry::Register<RenderEnvironment>("RenderEnvironment")
        .Field("ambientColor", &RenderEnvironment::ambientColor)
        .Field("fog", &RenderEnvironment::fog)
        .Field("fogColor", &RenderEnvironment::fogColor)
        .Field("fogStartDistance", &RenderEnvironment::fogStartDistance)
        .Field("fogEndDistance", &RenderEnvironment::fogEndDistance);
    ComponentRegistry::Register<BlobShadow>("BlobShadow")
        .Field("radius", &BlobShadow::radius)
        .Field("opacity", &BlobShadow::opacity)
        .Field("maxHeight", &BlobShadow::maxHeight);
    // No key here gives the line's points, so through this list a template sets how the line looks
    // but not where it runs.
    ComponentRegistry::Register<LineRenderer>("LineRenderer")
        .Field("useWorldSpace", &LineRenderer::useWorldSpace)
        .Field("loop", &LineRenderer::loop)
        .Field("startWidth", &LineRenderer::startWidth)
        .Field("endWidth", &LineRenderer::endWidth)
        .Field("startColor", &LineRenderer::startColor)
        .Field("endColor", &LineRenderer::endColor);
    // Four keys have the same text as keys of LineRenderer. They do not clash, because a key
    // belongs to the component whose chain it is in.
    ComponentRegistry::Register<TrailRenderer>("TrailRenderer")
        .Field("time", &TrailRenderer::time)
        .Field("minVertexDistance", &TrailRenderer::minVertexDistance)
        .Field("startWidth", &TrailRenderer::startWidth)
        .Field("endWidth", &TrailRenderer::endWidth)
        .Field("startColor", &TrailRenderer::startColor)
        .Field("endColor", &TrailRenderer::endColor)
        .Field("emitting", &TrailRenderer::emitting);
    // Kept apart because of its length and its two-step member pointers. It is reached only
    // through this call.
    RegisterParticles();
}

// Physics components are registered through setters instead of data members, so an authored value
// takes the same route as one set from code. Each collider lists isTrigger and center again,
// because a chain names the full set of keys for its own type.
void RegisterPhysics() {
    ComponentRegistry::Register<BoxCollider>("BoxCollider")
        .Property("isTrigger", &BoxCollider::SetIsTrigger)
        .Property("center", &BoxCollider::SetCenter)
        .Property("size", &BoxCollider::SetSize);
    ComponentRegistry::Register<SphereCollider>("SphereCollider")
        .Property("isTrigger", &SphereCollider::SetIsTrigger)
        .Property("center", &SphereCollider::SetCenter)
        .Property("radius", &SphereCollider::SetRadius);
    // The capsule's "direction" takes one of these capital letters; "y" would be refused as an
    // unknown value.
    ComponentRegistry::RegisterEnum<CapsuleCollider::Axis>(
        {{"X", CapsuleCollider::Axis::X}, {"Y", CapsuleCollider::Axis::Y}, {"Z", CapsuleCollider::Axis::Z}});
    ComponentRegistry::Register<CapsuleCollider>("CapsuleCollider")
        .Property("isTrigger", &CapsuleCollider::SetIsTrigger)
        .Property("center", &CapsuleCollider::SetCenter)
        .Property("radius", &CapsuleCollider::SetRadius)
        .Property("height", &CapsuleCollider::SetHeight)
        .Property("direction", &CapsuleCollider::SetDirection);
    // Rotation is frozen by a single key, while position has one key per axis. An object that may
    // slide on the ground but not rise needs only freezePositionY set to true.
    ComponentRegistry::Register<Rigidbody>("Rigidbody")
        .Property("mass", &Rigidbody::SetMass)
        .Property("drag", &Rigidbody::SetDrag)
        .Property("angularDrag", &Rigidbody::SetAngularDrag)
        .Property("useGravity", &Rigidbody::SetUseGravity)
        .Property("isKinematic", &Rigidbody::SetIsKinematic)
        .Property("freezeRotation", &Rigidbody::SetFreezeRotation)
        .Property("freezePositionX", &Rigidbody::SetFreezePositionX)
        .Property("freezePositionY", &Rigidbody::SetFreezePositionY)
        .Property("freezePositionZ", &Rigidbody::SetFreezePositionZ);
}

void RegisterAudioAndPaths() {
    // No key here names a sound, so a template cannot choose one through this list.
    ComponentRegistry::Register<AudioSource>("AudioSource")
        .Property("volume", &AudioSource::SetVolume)
        .Property("pitch", &AudioSource::SetPitch)
        .Property("loop", &AudioSource::SetLoop)
        .Property("playOnAwake", &AudioSource::SetPlayOnAwake);
    // Has no keys to author. Registering the bare name is still needed for a template to be able
    // to add the component.
    ComponentRegistry::Register<AudioListener>("AudioListener");
    // These are the values for PathFollower's updateMethod, again matched with exact case.
    ComponentRegistry::RegisterEnum<FollowUpdate>(
        {{"Update", FollowUpdate::Update}, {"FixedUpdate", FollowUpdate::FixedUpdate}});
    ComponentRegistry::Register<PathFollower>("PathFollower")
        .Field("spline", &PathFollower::spline)
        .Field("follow", &PathFollower::follow)
        .Field("followSpeed", &PathFollower::followSpeed)
        .Field("percent", &PathFollower::percent)
        .Field("applyRotation", &PathFollower::applyRotation)
        .Field("updateMethod", &PathFollower::updateMethod);
}

}  // namespace

// The first three calls register the groups above, and the last two bring in the virtual camera
// and feedback types. A type left out of this chain of calls cannot be named in a template.
void RegisterEngineComponents() {
    RegisterRendering();
    RegisterPhysics();
    RegisterAudioAndPaths();
    RegisterCameraTypes();
    RegisterFeedbackTypes();
}

}  // namespace engine
