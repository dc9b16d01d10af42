/*
 * Turns the authored segments into plain layout data first, then makes child objects from it:
 * colliders, the opponent's path and the meshes. Build runs from Awake, and layout_ must be filled
 * before the other steps because they read it. A track that is refused by the layout throws before
 * a child object exists. The layout is in the track's own space, so children take its positions as
 * local ones, while the finish, which may live elsewhere, gets a world position.
 */
#include "vehicle/track_builder.h"

#include <stdexcept>
#include <string>

#include "engine/core/clone_map.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/layer_mask.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_generators.h"
#include "engine/render/mesh_renderer.h"
#include "engine/templates/component_registry.h"
#include "opponents/police.h"
#include "vehicle/track_scenery.h"

namespace game {
namespace {

// A negative index means the name is unknown; throwing here keeps it from being set as an object's
// layer.
int LayerNamed(const char* name) {
    const int layer = engine::LayerMask::NameToLayer(name);
    if (layer < 0) throw std::runtime_error(std::string("the layer table has no layer \"") + name + "\"");
    return layer;
}

// The object stands at the block's centre, so a box or mesh centred on its own origin covers the
// block without an offset.
engine::GameObject* Place(const std::string& name, engine::Transform& parent, const TrackBlock& block, int layer) {
    auto* object = engine::GameObject::Create(name, &parent);
    object->transform().SetLocalPosition(block.Centre());
    object->SetLayer(layer);
    return object;
}

// A solid block: a box, or for a slope the exact sheared box as a static mesh.
void AddSolid(engine::GameObject& object, const TrackBlock& block) {
    if (!block.Sloped()) {
        object.AddComponent<engine::BoxCollider>()->SetSize(block.Size());
        return;
    }
    // The mesh is shaped about the block's centre because Place has already moved the object
    // there; UnitBoxTransform would add the centre a second time.
    auto mesh = std::make_shared<engine::MeshData>();
    engine::AppendMesh(*mesh, engine::MakeBox({1, 1, 1}), block.ShapeAboutCentre());
    object.AddComponent<engine::MeshCollider>()->SetSharedMesh(std::move(mesh));
}

// Takes only the block's size, not its slope, which is enough because spikes and dig volumes are
// laid out with level tops.
void AddTrigger(engine::GameObject& object, const TrackBlock& block) {
    auto* box = object.AddComponent<engine::BoxCollider>();
    box->SetSize(block.Size());
    box->SetIsTrigger(true);
}

}  // namespace

// path_ is left out: the copy constructor does not carry it over, and Build makes a new one for
// the copy.
void TrackBuilder::RemapReferences(const engine::CloneMap& map) {
    map.Remap(_opponent);
    map.Remap(_finish);
    map.Remap(_skyLimiter);
}

// The form spans are in track space, so on an unscaled, unrotated track placed at world x = 100, a
// worldX of 130 is looked up as 30.
TrackForm TrackBuilder::FormAt(float worldX) const {
    return layout_.FormAt(transform().InverseTransformPoint({worldX, 0, 0}).x);
}

void TrackBuilder::Build() {
    TrackDimensions dimensions;
    dimensions.width = width;
    dimensions.pathHeight = pathHeight;
    dimensions.pathZ = pathZ;
    layout_ = LayOutTrack(segments, dimensions);
    // Tested before the first child is created, so a missing template does not leave a half-built
    // track.
    if (!layout_.skyLimits.empty() && !_skyLimiter) {
        throw std::invalid_argument("a track with a ceiling needs _skyLimiter, the volume copied under it");
    }
    auto* colliders = engine::GameObject::Create("Colliders", &transform());
    BuildColliders(colliders->transform(), LayerNamed("Ground"), LayerNamed("Water"));
    BuildPath();
    BuildMeshes();
    if (_finish) _finish->transform().SetPosition(transform().TransformPoint(layout_.finish));
    if (engine::Camera* main = engine::Camera::main()) main->backgroundColor = skyColor;
    built_ = true;
}

void TrackBuilder::BuildColliders(engine::Transform& parent, int groundLayer, int waterLayer) {
    int index = 0;
    for (const TrackBlock& block : layout_.ground) {
        AddSolid(*Place("Ground " + std::to_string(index++), parent, block, groundLayer), block);
    }
    index = 0;
    for (const TrackBlock& block : layout_.pitFloors) {
        AddSolid(*Place("Pit " + std::to_string(index++), parent, block, groundLayer), block);
    }
    index = 0;
    const int spikeLayer = LayerNamed("Enemies");  // a damaging volume for the vehicle
    for (const TrackBlock& block : layout_.spikes) {
        AddTrigger(*Place("Spikes " + std::to_string(index++), parent, block, spikeLayer), block);
    }
    index = 0;
    for (const TrackBlock& block : layout_.digVolumes) {
        AddTrigger(*Place("Dig " + std::to_string(index++), parent, block, waterLayer), block);
    }
    index = 0;
    for (const TrackBlock& block : layout_.ceilings) {
        AddSolid(*Place("Ceiling " + std::to_string(index++), parent, block, 0), block);
    }
    index = 0;
    for (const TrackBlock& block : layout_.skyLimits) {
        // Given an inactive template, as the field asks, the copy stays inactive until its box has
        // been moved and sized, so it never acts with the template's own dimensions.
        engine::GameObject* limiter = engine::GameObject::Instantiate(*_skyLimiter, &parent);
        limiter->SetName("Sky Limit " + std::to_string(index++));
        limiter->transform().SetLocalPosition(block.Centre());
        auto* box = limiter->GetComponent<engine::BoxCollider>();
        if (!box) throw std::invalid_argument("_skyLimiter needs a BoxCollider to fill the room under a ceiling");
        box->SetSize(block.Size());
        box->SetIsTrigger(true);
        limiter->SetActive(true);
    }
}

// The path is made even without an opponent, so that Path() has something to return.
void TrackBuilder::BuildPath() {
    auto* holder = engine::GameObject::Create("Opponent Path", &transform());
    path_ = holder->AddComponent<engine::SplinePath>();
    path_->SetSpace(engine::SplineSpace::Local);
    std::vector<engine::SplinePoint> points;
    points.reserve(layout_.path.size());
    for (const engine::Vector3& position : layout_.path) points.push_back({position, {0, 1, 0}, 1});
    path_->SetPoints(points, engine::SplineSpace::Local);
    if (!_opponent) return;
    _opponent->spline = path_;
    // The spline is already assigned at this point, so an opponent that keeps its own pace still
    // follows the track.
    if (opponentSpeed <= 0) return;
    _opponent->followSpeed = opponentSpeed;
    // The opponent's Police hands its speed to the follower before the first frame.
    if (auto* police = _opponent->GetComponent<Police>()) police->speed = opponentSpeed;
}

TrackPalette TrackBuilder::Palette() const {
    TrackPalette palette;
    palette.grass = grassColor;
    palette.soil = soilColor;
    palette.earth = earthColor;
    palette.rock = rockColor;
    return palette;
}

void TrackBuilder::BuildMeshes() {
    const TrackPalette palette = Palette();
    auto* track = engine::GameObject::Create("Track Mesh", &transform());
    // The gate is drawn only when there is a finish object; both stand at layout_.finish.
    track->AddComponent<engine::MeshRenderer>()->SetMesh(
        std::make_shared<engine::MeshData>(BuildTrackMesh(layout_, palette, _finish != nullptr)));
    // Mound fronts get a renderer of their own because its colour carries the opacity: in the main
    // mesh it would make the whole track see-through. Without mounds the object is not made.
    if (!layout_.digVolumes.empty()) {
        constexpr float kMoundFrontOpacity = 0.7f;
        auto* fronts = engine::GameObject::Create("Mound Fronts", &transform());
        auto* renderer = fronts->AddComponent<engine::MeshRenderer>();
        renderer->color = {1, 1, 1, kMoundFrontOpacity};
        renderer->receiveShadows = false;
        renderer->SetMesh(std::make_shared<engine::MeshData>(BuildMoundFronts(layout_, palette)));
    }
    auto* scenery = engine::GameObject::Create("Scenery", &transform());
    auto* renderer = scenery->AddComponent<engine::MeshRenderer>();
    renderer->receiveShadows = false;
    // The cast is well defined for a negative seed, which wraps: -1 becomes 4294967295.
    renderer->SetMesh(
        std::make_shared<engine::MeshData>(BuildTrackScenery(layout_, palette, static_cast<uint32_t>(scenerySeed))));
}

void TrackBuilder::RegisterFields() {
    // The strings are the names templates use for these fields, so renaming one breaks the
    // templates that set it.
    engine::ComponentRegistry::Register<TrackBuilder>("TrackBuilder")
        .Field("segments", &TrackBuilder::segments)
        .Field("width", &TrackBuilder::width)
        .Field("pathHeight", &TrackBuilder::pathHeight)
        .Field("pathZ", &TrackBuilder::pathZ)
        .Field("grassColor", &TrackBuilder::grassColor)
        .Field("soilColor", &TrackBuilder::soilColor)
        .Field("earthColor", &TrackBuilder::earthColor)
        .Field("rockColor", &TrackBuilder::rockColor)
        .Field("skyColor", &TrackBuilder::skyColor)
        .Field("scenerySeed", &TrackBuilder::scenerySeed)
        .Field("_opponent", &TrackBuilder::_opponent)
        .Field("opponentSpeed", &TrackBuilder::opponentSpeed)
        .Field("_finish", &TrackBuilder::_finish)
        .Field("_skyLimiter", &TrackBuilder::_skyLimiter);
}

}  // namespace game
