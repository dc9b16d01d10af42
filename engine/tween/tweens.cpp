/*
 * Builds the core behind each kind of tween and sets it running. A transform call wraps the
 * property it changes in a small access object, combines that with an end value and a duration in
 * a shared core, and passes the core to Start(), which links it, registers it with the current
 * manager and returns a handle. The handle and the manager are given the same core. Float() and
 * NewSequence() have no target object, so nothing here ties their lifetime to one.
 */
#include "engine/tween/tweens.h"

#include "engine/core/game_object.h"
#include "engine/tween/internal/sequence_core.h"
#include "engine/tween/internal/shake_paths.h"
#include "engine/tween/tween_manager.h"

namespace engine {

Tween Tweens::Start(std::shared_ptr<TweenCore> core, const Transform* target) {
    // Linked before the manager sees it, so a transform's tween is never registered without its
    // owner. A null target means there is no object to follow.
    if (target) core->AddLink(*target->gameObject());
    // Passed as a copy because the handle below still needs the pointer; moving it here would
    // leave the returned Tween empty.
    TweenManager::Current().Add(core);
    return Tween(std::move(core));
}

// No link is made here, so whatever onValue captures must outlive the tween unless the caller
// links it to an object.
Tween Tweens::Float(float from, float to, float duration, std::function<void(float)> onValue) {
    // Checked before the move below, so an empty callback fails at the call and not at some later
    // step.
    if (!onValue) throw std::invalid_argument("onValue: empty");
    return Start(std::make_shared<ValueTweener<float, CallbackAccess>>(CallbackAccess{from, std::move(onValue)}, to,
                                                                       duration));
}

Tween Tweens::Alpha(const Object& target, Getter<Color> getter, Setter<Color> setter, float endAlpha,
                    float duration) {
    // These checks can't be left to To(): the lambdas below are never empty themselves, so To()
    // would accept them even around an empty getter or setter.
    if (!getter) throw std::invalid_argument("getter: empty");
    if (!setter) throw std::invalid_argument("setter: empty");
    return To<float>(
        target, [getter] { return getter().a; },
        [getter, setter](const float& alpha) {
            // Reads the colour afresh at each step, so a change made to red, green or blue while
            // the fade runs is kept and not overwritten with a stale copy.
            Color c = getter();
            c.a = alpha;
            setter(c);
        },
        endAlpha, duration);
}

Tween Tweens::Move(Transform& transform, const Vector3& end, float duration) {
    return Start(std::make_shared<ValueTweener<Vector3, PositionAccess>>(PositionAccess{&transform}, end, duration),
                 &transform);
}

Tween Tweens::Move(Transform& transform, Axis axis, float end, float duration) {
    using Access = AxisAccess<PositionAccess>;
    // Axis doubles as a component index, X = 0, Y = 1, Z = 2, so the order of the enum must not
    // change.
    return Start(std::make_shared<ValueTweener<float, Access>>(
                     Access{PositionAccess{&transform}, static_cast<int>(axis)}, end, duration),
                 &transform);
}

Tween Tweens::LocalMove(Transform& transform, const Vector3& end, float duration) {
    return Start(
        std::make_shared<ValueTweener<Vector3, LocalPositionAccess>>(LocalPositionAccess{&transform}, end, duration),
        &transform);
}

Tween Tweens::LocalMove(Transform& transform, Axis axis, float end, float duration) {
    using Access = AxisAccess<LocalPositionAccess>;
    return Start(std::make_shared<ValueTweener<float, Access>>(
                     Access{LocalPositionAccess{&transform}, static_cast<int>(axis)}, end, duration),
                 &transform);
}

// Takes Euler degrees along with a mode; the quaternion overload passes no mode, as it names only
// an end orientation.
Tween Tweens::Rotate(Transform& transform, const Vector3& degrees, float duration, RotateMode mode) {
    return Start(std::make_shared<RotationTweener<RotationAccess>>(RotationAccess{&transform}, degrees, mode, duration),
                 &transform);
}

Tween Tweens::Rotate(Transform& transform, const Quaternion& end, float duration) {
    return Start(std::make_shared<RotationTweener<RotationAccess>>(RotationAccess{&transform}, end, duration),
                 &transform);
}

Tween Tweens::LocalRotate(Transform& transform, const Vector3& degrees, float duration, RotateMode mode) {
    return Start(std::make_shared<RotationTweener<LocalRotationAccess>>(LocalRotationAccess{&transform}, degrees,
                                                                        mode, duration),
                 &transform);
}

Tween Tweens::LocalRotate(Transform& transform, const Quaternion& end, float duration) {
    return Start(
        std::make_shared<RotationTweener<LocalRotationAccess>>(LocalRotationAccess{&transform}, end, duration),
        &transform);
}

Tween Tweens::Scale(Transform& transform, const Vector3& end, float duration) {
    return Start(std::make_shared<ValueTweener<Vector3, LocalScaleAccess>>(LocalScaleAccess{&transform}, end, duration),
                 &transform);
}

Tween Tweens::Scale(Transform& transform, float end, float duration) {
    // One factor for all three axes, so an object scaled unevenly ends up uniform: (1, 2, 1) with
    // end 3 goes to (3, 3, 3).
    return Scale(transform, Vector3{end, end, end}, duration);
}

Tween Tweens::Jump(Transform& transform, const Vector3& end, float power, int jumps, float duration) {
    return Start(std::make_shared<JumpTweener<PositionAccess>>(PositionAccess{&transform}, end, power, jumps, duration),
                 &transform);
}

Tween Tweens::LocalJump(Transform& transform, const Vector3& end, float power, int jumps, float duration) {
    return Start(std::make_shared<JumpTweener<LocalPositionAccess>>(LocalPositionAccess{&transform}, end, power, jumps,
                                                                    duration),
                 &transform);
}

Tween Tweens::ShakePosition(Transform& transform, float duration, const Vector3& strength, int vibrato,
                            float randomness, bool snapping, bool fadeOut) {
    // The duration goes in twice, once to lay out the offsets and once to play them; the two must
    // agree or the path would not fit the tween.
    return Start(std::make_shared<OffsetPathTweener<LocalPositionAccess>>(
                     LocalPositionAccess{&transform}, ShakeOffsets(duration, strength, vibrato, randomness, fadeOut),
                     snapping, duration),
                 &transform);
}

Tween Tweens::PunchScale(Transform& transform, const Vector3& punch, float duration, int vibrato, float elasticity) {
    // The false turns snapping off: with rounding to whole units, a small punch such as 0.2 would
    // vanish.
    return Start(std::make_shared<OffsetPathTweener<LocalScaleAccess>>(
                     LocalScaleAccess{&transform}, PunchOffsets(duration, punch, vibrato, elasticity), false, duration),
                 &transform);
}

Sequence Tweens::NewSequence() {
    auto core = std::make_shared<SequenceCore>();
    // Registered while still empty, so it is already running when the caller gets it. As in
    // Start(), the manager gets a copy before the pointer is moved into the handle.
    TweenManager::Current().Add(core);
    return Sequence(std::move(core));
}

}  // namespace engine
