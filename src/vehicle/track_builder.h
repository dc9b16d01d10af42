#pragma once
// Turns a level's compact track description into the track itself when the level is
// made: ground with colliders on the layer "Ground" (boxes, slopes as exact meshes), pits
// under the gaps, dig volumes on the layer "Water" that the drill goes through, rock
// ceilings with a sky limiter filling the room under each, the opponent's path (handed to
// the opponent's path follower, with the level's pace along it), the finish moved onto the finish line, and the meshes
// that draw all of it with the scenery around it.

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/spline/path_follower.h"
#include "engine/spline/spline_path.h"
#include "vehicle/track_layout.h"
#include "vehicle/track_mesh.h"
#include "vehicle/track_segment.h"

namespace game {

// What templates set on a TrackBuilder. Its copy constructor copies all of it at once and
// none of the running state.
struct TrackBuilderFields {
    // Authored in the level template.
    std::vector<TrackSegment> segments;
    float width = 10;
    float pathHeight = 0.05f;
    float pathZ = 2.5f;
    engine::Color grassColor = TrackPalette{}.grass;
    engine::Color soilColor = TrackPalette{}.soil;
    engine::Color earthColor = TrackPalette{}.earth;  // dig mounds
    engine::Color rockColor = TrackPalette{}.rock;    // pits and ceilings
    engine::Color skyColor{0.55f, 0.80f, 0.95f, 1};  // the main camera clears to it
    int scenerySeed = 1;
    engine::Ref<engine::PathFollower> _opponent;     // set on the track's path
    // The opponent's pace along the path, which sets how hard the level is; 0 keeps the
    // opponent's own.
    float opponentSpeed = 0;
    engine::Ref<engine::GameObject> _finish;         // moved onto the finish line
    // An inactive object with a trigger BoxCollider (and the sky limiter) that is copied
    // into the room under every ceiling; required when the track has a ceiling.
    engine::Ref<engine::GameObject> _skyLimiter;
};

class TrackBuilder : public engine::Component, public TrackBuilderFields {
public:
    static void RegisterFields();

    TrackBuilder() = default;
    // A copy keeps the authored values; the built track is the copy's own.
    TrackBuilder(const TrackBuilder& other) : Component(other), TrackBuilderFields(other) {}

    bool Built() const { return built_; }
    const TrackLayout& Layout() const { return layout_; }
    engine::SplinePath* Path() const { return path_.Get(); }
    // The form the opponent should show at a world x.
    TrackForm FormAt(float worldX) const;

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override { Build(); }

private:
    void Build();
    void BuildColliders(engine::Transform& parent, int groundLayer, int waterLayer);
    void BuildPath();
    void BuildMeshes();
    TrackPalette Palette() const;

    bool built_ = false;
    TrackLayout layout_;
    engine::Ref<engine::SplinePath> path_;
};

}  // namespace game
