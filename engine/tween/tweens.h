#pragma once
// Making tweens. Every tween of an object's value names that object: when it is
// destroyed the tween ends without touching it. Durations are seconds (game time unless
// the tween is set to real time); a negative duration is std::out_of_range.
//
//   Tweens::LocalRotate(body, angles + Vector3{0, 1080, 0}, 3, RotateMode::Beyond360);
//   Tweens::To(*image, [image] { return image->fillAmount; },
//              [image](const float& v) { image->fillAmount = v; }, 1.0f, 0.5f);
//   Sequence s = Tweens::NewSequence();
//   s.Append(a).Join(b).AppendInterval(0.5f).AppendCallback([] { ... });

#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>

#include "engine/core/game_object.h"
#include "engine/tween/tween.h"
#include "engine/tween/tweeners.h"

namespace engine {

enum class Axis { X, Y, Z };

class Tweens {
public:
    // Any value of `target` reached through a getter and a setter (an image's fill
    // amount, a line's width): from its value when the tween starts to `end`.
    template <class T>
    static Tween To(const Object& target, std::type_identity_t<Getter<T>> getter,
                    std::type_identity_t<Setter<T>> setter, T end, float duration) {
        Tween tween = To<T>(std::move(getter), std::move(setter), end, duration);
        tween.core()->AddLink(target);
        return tween;
    }
    // A value that belongs to no object (or whose callbacks are linked with SetLink).
    template <class T>
    static Tween To(std::type_identity_t<Getter<T>> getter, std::type_identity_t<Setter<T>> setter, T end,
                    float duration) {
        if (!getter) throw std::invalid_argument("getter: empty");
        if (!setter) throw std::invalid_argument("setter: empty");
        return Start(std::make_shared<ValueTweener<T, FunctionAccess<T>>>(
            FunctionAccess<T>{std::move(getter), std::move(setter)}, end, duration));
    }
    // Calls onValue with values running from `from` to `to`.
    static Tween Float(float from, float to, float duration, std::function<void(float)> onValue);
    // Only the alpha of a colour; the other channels are left as they are at each step.
    static Tween Alpha(const Object& target, Getter<Color> getter, Setter<Color> setter, float endAlpha,
                       float duration);

    // --- transforms ---
    static Tween Move(Transform& transform, const Vector3& end, float duration);
    static Tween Move(Transform& transform, Axis axis, float end, float duration);
    static Tween LocalMove(Transform& transform, const Vector3& end, float duration);
    static Tween LocalMove(Transform& transform, Axis axis, float end, float duration);
    static Tween Rotate(Transform& transform, const Vector3& degrees, float duration,
                        RotateMode mode = RotateMode::Shortest);
    static Tween Rotate(Transform& transform, const Quaternion& end, float duration);
    static Tween LocalRotate(Transform& transform, const Vector3& degrees, float duration,
                             RotateMode mode = RotateMode::Shortest);
    static Tween LocalRotate(Transform& transform, const Quaternion& end, float duration);
    static Tween Scale(Transform& transform, const Vector3& end, float duration);
    static Tween Scale(Transform& transform, float end, float duration);
    // Hops `jumps` times (1 or more) up to `power` on the way to `end` (world / local).
    static Tween Jump(Transform& transform, const Vector3& end, float power, int jumps, float duration);
    static Tween LocalJump(Transform& transform, const Vector3& end, float power, int jumps, float duration);
    // Shakes the local position about where it is and comes back there. vibrato: swings
    // per second (1 or more); randomness: 0 to 180 degrees; snapping rounds to whole units.
    static Tween ShakePosition(Transform& transform, float duration, const Vector3& strength, int vibrato = 10,
                               float randomness = 90, bool snapping = false, bool fadeOut = true);
    // Pushes the local scale by `punch` and springs back to where it was.
    static Tween PunchScale(Transform& transform, const Vector3& punch, float duration, int vibrato = 10,
                            float elasticity = 1);

    // An empty sequence, playing: fill it in the same frame.
    static Sequence NewSequence();

private:
    // Hands a new tween to the running engine's manager; a tween of a transform ends with
    // the transform's object.
    static Tween Start(std::shared_ptr<TweenCore> core, const Transform* target = nullptr);
};

}  // namespace engine
