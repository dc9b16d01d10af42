#pragma once
// A line through a list of points (an aiming ray, a lightning bolt), its width and colour
// blended from the start to the end. Points are in world space, or in the object's own
// space when useWorldSpace is off.

#include <vector>

#include "engine/core/component.h"
#include "engine/render/effect_geometry.h"

namespace engine {

class LineRenderer : public Component {
public:
    static void RegisterFields();

    std::vector<Vector3> positions;
    bool useWorldSpace = true;
    bool loop = false;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor;
    Color endColor;

    static const std::vector<LineRenderer*>& all();

    int positionCount() const { return static_cast<int>(positions.size()); }
    void SetPositionCount(int count);  // std::out_of_range when negative
    // std::out_of_range outside [0, positionCount).
    Vector3 GetPosition(int index) const;
    void SetPosition(int index, const Vector3& position);

    // The points as drawn: in world space, each with its width and colour.
    std::vector<RibbonPoint> RibbonPoints() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void CheckIndex(int index) const;
};

}  // namespace engine
