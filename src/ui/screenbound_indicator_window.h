#pragma once
// Icons for the nearest screen-bound waypoints (at most _maxIcons), kept inside the
// window's rectangle shrunk by _padding. An icon whose target is off that area sits at
// its edge at full size, with an arrow pointing from the screen's centre towards the
// target; an icon on screen takes its target's Scale. Icons shrink with the target's
// distance from the player's vehicle: full size at 0, half from 10 on.

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"
#include "ui/screen_indicator_window.h"

namespace game {

// Orders waypoints by the distance of their current positions from the owner's position.
class TargetComparer {
public:
    explicit TargetComparer(const engine::Transform* owner = nullptr) : owner_(owner) {}
    // Negative when x is nearer, positive when y is, 0 for equal distances.
    int Compare(const IScreenIndicatorWaypoint& x, const IScreenIndicatorWaypoint& y) const;

private:
    const engine::Transform* owner_;
};

// What templates set on a ScreenboundIndicatorWindow. Its copy constructor copies all of
// it at once and none of the running state.
struct ScreenboundIndicatorWindowFields {
protected:
    engine::Vector2 _padding{50, 150};
    int _maxIcons = 2;
    engine::Ref<engine::RectTransform> _arrowTpl;
    float _arrowDistance = 100;
};

class ScreenboundIndicatorWindow : public BaseScreenIndicatorWindow, public ScreenboundIndicatorWindowFields {
public:
    static void RegisterFields();

    ScreenboundIndicatorWindow() = default;
    // A copy keeps the authored settings; arrows and the comparer are made per instance.
    ScreenboundIndicatorWindow(const ScreenboundIndicatorWindow& other)
        : BaseScreenIndicatorWindow(other), ScreenboundIndicatorWindowFields(other) {}

    const std::vector<engine::RectTransform*>& Arrows() const { return _arrows; }

    // The icon's size factor for a target this far from the player's vehicle.
    static float SizeFactor(float distance);

    // Finds the player's vehicle in the running level (null while none runs); the game
    // loop's owner hands it in when it starts.
    using PlayerLocator = std::function<const engine::GameObject*()>;
    static void SetPlayerLocator(PlayerLocator locator) { playerLocator_ = std::move(locator); }

protected:
    void Awake() override;
    const std::vector<IScreenIndicatorWaypoint*>& Targets() const override { return ActiveScreenboundWaypoints; }
    void UpdateWaypoints() override;
    void OnAddContainer(ScreenWaypoint& container) override;

private:
    void UpdateContainer(size_t index, ScreenWaypoint& container, engine::RectTransform* arrow,
                         const IScreenIndicatorWaypoint* target) const;
    // How far the point is from the player's vehicle; while no level runs, far enough
    // for the smallest icons.
    static float DistanceFromPlayer(const engine::Vector3& point);

    static inline PlayerLocator playerLocator_;

    std::vector<engine::RectTransform*> _arrows;
    engine::RectTransform* _rectTransform = nullptr;
    TargetComparer _targetComparer;
    std::vector<IScreenIndicatorWaypoint*> _buffer;
};

}  // namespace game
