/*
 * Places icons for the nearest waypoints inside a padded rectangle and turns an arrow towards
 * targets outside it. UpdateWaypoints orders the waypoints by distance from this window's own
 * transform, while an icon's size depends on the distance from the player that the locator
 * returns. The base calls OnAddContainer once per new icon, so _arrows[i] belongs to
 * Containers[i]. Awake has to run before the first update, since it sets the rectangle and the
 * comparer.
 */
#include "ui/screenbound_indicator_window.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/templates/component_registry.h"

namespace game {
namespace {

constexpr float kFullSizeDistance = 0;
constexpr float kHalfSizeDistance = 10;
constexpr float kTextOffset = 32;  // the label's distance from the icon's centre, before scaling

}  // namespace

int TargetComparer::Compare(const IScreenIndicatorWaypoint& x, const IScreenIndicatorWaypoint& y) const {
    // Without an owner, distances are measured from the world origin.
    const engine::Vector3 from = owner_ ? owner_->position() : engine::Vector3{0, 0, 0};
    const float dx = glm::distance(x.GetCurrentPosition(), from);
    const float dy = glm::distance(y.GetCurrentPosition(), from);
    return dx < dy ? -1 : (dy < dx ? 1 : 0);
}

float ScreenboundIndicatorWindow::SizeFactor(float distance) {
    // t is 1 at distance 0 and falls to 0 at distance 10, where the clamp holds it. A distance of
    // 5 gives t = (5 - 10) / (0 - 10) = 0.5 and a factor of 0.75; an infinite distance ends at
    // 0.5.
    const float t = std::clamp((distance - kHalfSizeDistance) / (kFullSizeDistance - kHalfSizeDistance), 0.0f, 1.0f);
    return 0.5f + (1.0f - 0.5f) * t;
}

void ScreenboundIndicatorWindow::Awake() {
    _arrowTpl->gameObject()->SetActive(false);
    _rectTransform = GetComponent<engine::RectTransform>();
    _targetComparer = TargetComparer(&transform());
}

void ScreenboundIndicatorWindow::OnAddContainer(ScreenWaypoint& /*container*/) {
    engine::GameObject* arrow = engine::GameObject::Instantiate(*_arrowTpl->gameObject(), &transform());
    _arrows.push_back(arrow->GetComponent<engine::RectTransform>());
    arrow->SetActive(true);
}

void ScreenboundIndicatorWindow::UpdateWaypoints() {
    // The sort works on a copy because the registry is shared. Being stable, it leaves waypoints
    // at equal distances in registry order, so their icons do not trade places from frame to
    // frame.
    _buffer = Targets();
    std::stable_sort(_buffer.begin(), _buffer.end(), [this](const auto* a, const auto* b) {
        return _targetComparer.Compare(*a, *b) < 0;
    });
    const size_t shown = std::min(Containers.size(), static_cast<size_t>(std::max(_maxIcons, 0)));
    // Goes past _maxIcons to the icons that existed last frame, so that UpdateContainer can hide
    // them: with 5 containers, a LastCount of 5 and _maxIcons 2, all 5 are visited and the last 3
    // hidden.
    const size_t count = std::min(std::max(shown, static_cast<size_t>(LastCount)), Containers.size());
    for (size_t i = 0; i < count; ++i) {
        UpdateContainer(i, Containers[i], _arrows[i], i < _buffer.size() ? _buffer[i] : nullptr);
    }
}

float ScreenboundIndicatorWindow::DistanceFromPlayer(const engine::Vector3& point) {
    const engine::GameObject* player = playerLocator_ ? playerLocator_() : nullptr;
    if (!player) return std::numeric_limits<float>::infinity();
    return glm::distance(player->transform().position(), point);
}

void ScreenboundIndicatorWindow::UpdateContainer(size_t index, ScreenWaypoint& container, engine::RectTransform* arrow,
                                                 const IScreenIndicatorWaypoint* target) const {
    // A negative _maxIcons counts as 0 instead of wrapping to a huge size_t. A waypoint without a
    // sprite still uses up its place, so the next nearest does not move up.
    if (!target || index >= static_cast<size_t>(std::max(_maxIcons, 0)) || !target->Sprite()) {
        container.Instance->SetActive(false);
        arrow->gameObject()->SetActive(false);
        return;
    }
    container.Instance->SetActive(true);
    if (container.Image) container.Image->SetSprite(target->Sprite());
    if (container.Text) container.Text->SetText(target->Text());

    const engine::Vector3 canvasPoint = CanvasPositionOf(*target);
    const engine::Vector2 p{canvasPoint.x, canvasPoint.y};
    const float sizeFactor = SizeFactor(DistanceFromPlayer(PointOf(*target)));

    const engine::Rect area = _rectTransform->rect();
    // The inner max keeps the upper bound from dropping below the lower one, which std::clamp does
    // not allow. For an area from -40 to 40 with a padding of 50 the bounds would be 10 and -10,
    // so both become 10.
    const engine::Vector2 clampedPoint{
        std::clamp(p.x, area.xMin() + _padding.x, std::max(area.xMin() + _padding.x, area.xMax() - _padding.x)),
        std::clamp(p.y, area.yMin() + _padding.y, std::max(area.yMin() + _padding.y, area.yMax() - _padding.y))};
    const bool clamped = clampedPoint != p;
    const float iconScale = sizeFactor * (clamped ? 1.0f : target->Scale());

    // Written only when changed: a write of the same scale would still count as a move.
    if (container.Image && container.Image->transform().localScale() != engine::Vector3{iconScale, iconScale, 1}) {
        container.Image->transform().SetLocalScale({iconScale, iconScale, 1});
    }
    if (container.Text) {
        container.Text->rectTransform()->SetAnchoredPosition({sizeFactor * kTextOffset * (clamped ? 1.0f : target->Scale()), 0});
    }
    container.Transform->SetAnchoredPosition(clampedPoint);

    arrow->gameObject()->SetActive(clamped);
    if (clamped) {
        const engine::Vector2 direction = clampedPoint - area.center();
        // Direction (1, 0) gives 0 degrees and (0, 1) gives 90, so the arrow's picture has to
        // point along +x when unrotated.
        const float angle = glm::degrees(std::atan2(direction.y, direction.x));
        arrow->transform().SetLocalEulerAngles({0, 0, angle});
        // A clamped point exactly at the centre has no direction, and normalizing a zero vector
        // would give NaN; the arrow then sits on the icon.
        const engine::Vector2 away = glm::length(direction) > 0 ? glm::normalize(direction) : engine::Vector2{0, 0};
        arrow->SetAnchoredPosition(clampedPoint + away * sizeFactor * _arrowDistance);
    }
}

void ScreenboundIndicatorWindow::RegisterFields() {
    auto window = RegisterWindow<ScreenboundIndicatorWindow>("ScreenboundIndicatorWindow");
    RegisterSharedFields(window)
        .Field("_padding", &ScreenboundIndicatorWindow::_padding)
        .Field("_maxIcons", &ScreenboundIndicatorWindow::_maxIcons)
        .Field("_arrowTpl", &ScreenboundIndicatorWindow::_arrowTpl)
        .Field("_arrowDistance", &ScreenboundIndicatorWindow::_arrowDistance);
}

}  // namespace game
