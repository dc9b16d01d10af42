/*
 * Holds a line's points and turns them into ribbon points for drawing. Enabled lines are listed in
 * a shared list, which all() hands out. The point accessors check their index first, while
 * RibbonPoints works out world positions, widths and colours anew on each call and changes nothing
 * in the line.
 */
#include "engine/render/line_renderer.h"

#include <stdexcept>
#include <string>

#include "engine/core/game_object.h"
#include "engine/render/internal/color_math.h"
#include "engine/render/internal/enabled_list.h"
#include "engine/templates/component_registry.h"

namespace engine {

const std::vector<LineRenderer*>& LineRenderer::all() { return EnabledList<LineRenderer>::Items(); }

void LineRenderer::OnEnable() { EnabledList<LineRenderer>::Add(this); }
void LineRenderer::OnDisable() { EnabledList<LineRenderer>::Remove(this); }

void LineRenderer::SetPositionCount(int count) {
    // Tested before the cast, which would turn a negative count into a huge size.
    if (count < 0) throw std::out_of_range("count must not be negative, got " + std::to_string(count) + ".");
    // Growing keeps the points already set; shrinking drops them from the end.
    positions.resize(static_cast<size_t>(count));
}

void LineRenderer::CheckIndex(int index) const {
    if (index < 0 || index >= positionCount()) {
        throw std::out_of_range("index " + std::to_string(index) + " is outside the line's " +
                                std::to_string(positionCount()) + " points.");
    }
}

Vector3 LineRenderer::GetPosition(int index) const {
    CheckIndex(index);
    return positions[static_cast<size_t>(index)];
}

void LineRenderer::SetPosition(int index, const Vector3& position) {
    CheckIndex(index);
    positions[static_cast<size_t>(index)] = position;
}

// Widths are not scaled by the object's transform, and loop adds no closing point here.
std::vector<RibbonPoint> LineRenderer::RibbonPoints() const {
    std::vector<RibbonPoint> points;
    points.reserve(positions.size());
    const Matrix4 toWorld = useWorldSpace ? Matrix4(1.0f) : transform().localToWorldMatrix();
    // A lone point divides by 1 instead of 0, so it gets t = 0 and the start's look.
    const float last = positions.size() > 1 ? static_cast<float>(positions.size() - 1) : 1.0f;
    for (size_t i = 0; i < positions.size(); ++i) {
        // t follows the index, not the distance: of five points the second has t = 0.25, so widths
        // from 0.1 to 0.5 give it 0.2, however far apart the points lie.
        const float t = static_cast<float>(i) / last;
        points.push_back({Vector3(toWorld * Vector4(positions[i], 1.0f)), startWidth + (endWidth - startWidth) * t,
                          Lerp(startColor, endColor, t)});
    }
    return points;
}

void LineRenderer::RegisterFields() {
    ComponentRegistry::Register<LineRenderer>("LineRenderer")
        .Field("useWorldSpace", &LineRenderer::useWorldSpace)
        .Field("positions", &LineRenderer::positions)
        .Field("loop", &LineRenderer::loop)
        .Field("startWidth", &LineRenderer::startWidth)
        .Field("endWidth", &LineRenderer::endWidth)
        .Field("startColor", &LineRenderer::startColor)
        .Field("endColor", &LineRenderer::endColor);
}

}  // namespace engine
