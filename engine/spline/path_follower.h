#pragma once
// Moves its object along a spline path at a steady speed in world units per second,
// however the path's points are spaced, while `follow` is set. The object sits on the
// path at `percent` from its first frame on and, with applyRotation, faces along it.
// Following stops at either end of the path.

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/spline/spline_path.h"

namespace engine {

enum class FollowUpdate {
    Update,       // every frame
    FixedUpdate,  // every physics step
};

class PathFollower : public Component {
public:
    static void RegisterFields();

    PathFollower() = default;
    PathFollower(const PathFollower&) = default;

    Ref<SplinePath> spline;
    bool follow = false;
    float followSpeed = 1;  // world units per second; negative runs back towards the start
    double percent = 0;     // where on the path the object is
    bool applyRotation = true;
    FollowUpdate updateMethod = FollowUpdate::Update;

    // Puts the object at this point of the path at once.
    void SetPercent(double value);
    // Whether following has run into the end it was heading for.
    bool AtEnd() const;

protected:
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void RemapReferences(const CloneMap& map) override;

private:
    bool HasPath() const { return spline && spline->PointCount() > 0; }
    void Advance(float seconds);
    void Place();
};

}  // namespace engine
