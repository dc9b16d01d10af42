#pragma once
// A fading ribbon left behind a moving object (a plane's vapour, a car's skid marks).
// While emitting, the object's path is sampled after each frame's movement; each point
// lives `time` seconds of game time, its width and colour going from the start values at
// the head to the end values at the tail.

#include <deque>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/effect_geometry.h"

namespace engine {

class TrailRenderer : public Component {
public:
    static void RegisterFields();

    float time = 0.5f;               // seconds a point stays
    float minVertexDistance = 0.1f;  // the object moves this far before a new point
    float startWidth = 0.3f;
    float endWidth = 0;
    Color startColor;
    Color endColor{1, 1, 1, 0};
    bool emitting = true;

    static const std::vector<TrailRenderer*>& all();

    // Forgets the trail at once (after a jump that should leave none).
    void Clear() { points_.clear(); }
    int positionCount() const { return static_cast<int>(points_.size()); }
    // Oldest first; std::out_of_range outside [0, positionCount).
    Vector3 GetPosition(int index) const;

    // The points as drawn, oldest first, each with the width and colour of its age.
    std::vector<RibbonPoint> RibbonPoints() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    struct Point {
        Vector3 position;
        double birthTime;
    };
    std::deque<Point> points_;
    double now_ = 0;
};

}  // namespace engine
