/*
 * Records where a moving object has been and turns that into ribbon points. LateUpdate drops
 * expired points from the front of the queue and adds or moves the newest at the back, so the
 * queue stays ordered from oldest to newest. RibbonPoints derives each point's width and colour
 * from its age at the last LateUpdate.
 */
#include "engine/render/trail_renderer.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/internal/color_math.h"
#include "engine/render/internal/enabled_list.h"
#include "engine/templates/component_registry.h"

namespace engine {

const std::vector<TrailRenderer*>& TrailRenderer::all() { return EnabledList<TrailRenderer>::Items(); }

void TrailRenderer::OnEnable() { EnabledList<TrailRenderer>::Add(this); }
void TrailRenderer::OnDisable() { EnabledList<TrailRenderer>::Remove(this); }

void TrailRenderer::LateUpdate() {
    now_ = Time::timeAsDouble();
    while (!points_.empty() && now_ - points_.front().birthTime >= static_cast<double>(time)) points_.pop_front();
    // Expiry has already run, so a trail that stops emitting still fades away.
    if (!emitting) return;
    const Vector3 here = transform().position();
    // The newest point rides with the object until it has moved far enough to leave it
    // behind and start the next one.
    if (points_.size() >= 2 && glm::length(points_[points_.size() - 2].position - here) < minVertexDistance) {
        // With a minimum of 0.1, points at 0 and 0.05 and the object now at 0.08, the second point
        // moves to 0.08. At 0.15 it is left there and a third point starts.
        points_.back() = {here, now_};
    } else if (points_.empty() || points_.back().position != here) {
        points_.push_back({here, now_});
    } else {
        // Renewing the time keeps the head alive while the object stands still.
        points_.back().birthTime = now_;
    }
}

Vector3 TrailRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) {
        throw std::out_of_range("index " + std::to_string(index) + " is outside the trail's " +
                                std::to_string(positionCount()) + " points.");
    }
    return points_[static_cast<size_t>(index)].position;
}

std::vector<RibbonPoint> TrailRenderer::RibbonPoints() const {
    std::vector<RibbonPoint> out;
    out.reserve(points_.size());
    for (const auto& point : points_) {
        // With time 0.5, a point 0.25 seconds old has age 0.5 and, by default, width 0.15. A time
        // of zero or less gives age 1 and avoids the division.
        const float age = time > 0 ? std::clamp(static_cast<float>((now_ - point.birthTime) / static_cast<double>(time)), 0.0f, 1.0f) : 1.0f;
        out.push_back({point.position, startWidth + (endWidth - startWidth) * age, Lerp(startColor, endColor, age)});
    }
    return out;
}

void TrailRenderer::RegisterFields() {
    ComponentRegistry::Register<TrailRenderer>("TrailRenderer")
        .Field("time", &TrailRenderer::time)
        .Field("minVertexDistance", &TrailRenderer::minVertexDistance)
        .Field("startWidth", &TrailRenderer::startWidth)
        .Field("endWidth", &TrailRenderer::endWidth)
        .Field("startColor", &TrailRenderer::startColor)
        .Field("endColor", &TrailRenderer::endColor)
        .Field("emitting", &TrailRenderer::emitting);
}

}  // namespace engine
