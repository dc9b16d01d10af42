#pragma once
// Tweeners: tweens of one value, read when they start and written at every step through
// an access (tween_access.h). The start value is read when the tween first runs past its
// delay (inside a sequence: when the sequence reaches it), so a tween that follows another
// on the same value starts where that one ended.

#include <cmath>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/tween/tween_access.h"
#include "engine/tween/tween_core.h"

namespace engine {

inline float Interpolate(float a, float b, float t) { return a + (b - a) * t; }
template <int N>
glm::vec<N, float> Interpolate(const glm::vec<N, float>& a, const glm::vec<N, float>& b, float t) {
    return a + (b - a) * t;
}
inline Color Interpolate(const Color& a, const Color& b, float t) {
    return {Interpolate(a.r, b.r, t), Interpolate(a.g, b.g, t), Interpolate(a.b, b.b, t),
            Interpolate(a.a, b.a, t)};
}

// From the value at the start to a fixed end value, along the easing curve.
template <class T, class Access>
class ValueTweener final : public TweenCore {
public:
    ValueTweener(Access access, T end, double duration)
        : TweenCore(duration, kDefaultEase), access_(std::move(access)), end_(end) {}

protected:
    void Startup() override { start_ = access_.Get(); }
    void Render(long long, long long, float eased) override { access_.Set(Interpolate(start_, end_, eased)); }

private:
    Access access_;
    T start_{};
    T end_;
};

enum class RotateMode {
    Shortest,      // the shortest way to the end rotation
    Beyond360,     // Euler angles run from the start's to the end's, so (0, 1080, 0) spins three times
    AddLocalAxes,  // turns by the given Euler angles about the object's own axes, from where it is
};

template <class Access>
class RotationTweener final : public TweenCore {
public:
    // In Shortest and Beyond360 modes `degrees` is the end rotation; in AddLocalAxes the turn.
    RotationTweener(Access access, const Vector3& degrees, RotateMode mode, double duration)
        : TweenCore(duration, kDefaultEase),
          access_(access),
          mode_(mode),
          degrees_(degrees),
          turnAxis_(SoleTurnAxis(degrees)),
          end_(EulerDegrees(degrees)) {}
    RotationTweener(Access access, const Quaternion& end, double duration)
        : TweenCore(duration, kDefaultEase),
          access_(access),
          mode_(RotateMode::Shortest),
          degrees_(ToEulerDegrees(end)),
          turnAxis_(-1),
          end_(glm::normalize(end)) {}

protected:
    void Startup() override {
        start_ = access_.Get();
        startDegrees_ = ToEulerDegrees(start_);
    }
    void Render(long long, long long, float eased) override {
        switch (mode_) {
            case RotateMode::Shortest: access_.Set(glm::slerp(start_, end_, eased)); return;
            case RotateMode::Beyond360: access_.Set(EulerDegrees(Interpolate(startDegrees_, degrees_, eased))); return;
            case RotateMode::AddLocalAxes: access_.Set(start_ * Turn(eased)); return;
        }
    }

private:
    // The share `eased` of the turn by degrees_; a spin about one axis (a coin's) skips
    // the general Euler product every step.
    Quaternion Turn(float eased) const {
        return turnAxis_ >= 0 ? TurnAboutAxis(turnAxis_, degrees_[turnAxis_] * eased) : EulerDegrees(degrees_ * eased);
    }

    Access access_;
    RotateMode mode_;
    Vector3 degrees_;
    int turnAxis_;  // the only axis degrees_ turns about, or -1
    Quaternion end_;
    Quaternion start_ = kIdentityRotation;
    Vector3 startDegrees_{0, 0, 0};
};

// Each hop is a parabola over its share of the way: 0 at both ends, `power` at the top.
float HopHeight(float eased, float power, int jumps);
// jumps itself; std::out_of_range below 1.
int CheckedJumpCount(int jumps);

// Moves to an end point while hopping `jumps` times up to `power` above the straight line;
// the easing runs over the whole jump, so an out-bounce lands in bounces.
template <class Access>
class JumpTweener final : public TweenCore {
public:
    JumpTweener(Access access, const Vector3& end, float power, int jumps, double duration)
        : TweenCore(duration, kDefaultEase),
          access_(access),
          end_(end),
          power_(power),
          jumps_(CheckedJumpCount(jumps)) {}

protected:
    void Startup() override { start_ = access_.Get(); }
    void Render(long long, long long, float eased) override {
        Vector3 position = Interpolate(start_, end_, eased);
        position.y += HopHeight(eased, power_, jumps_);
        access_.Set(position);
    }

private:
    Access access_;
    Vector3 start_{0, 0, 0};
    Vector3 end_;
    float power_;
    int jumps_;
};

// Where along a path of two or more offsets (first and last zero) a value is at `eased`:
// the steps are even in time. The shape of a shake or a punch.
Vector3 OffsetAlong(const std::vector<Vector3>& offsets, float eased);

// Runs through offsets from the start value; with snapping the value is rounded to whole units.
template <class Access>
class OffsetPathTweener final : public TweenCore {
public:
    OffsetPathTweener(Access access, std::vector<Vector3> offsets, bool snapping, double duration)
        : TweenCore(duration, Ease::Linear), access_(access), offsets_(std::move(offsets)), snapping_(snapping) {}

protected:
    void Startup() override { start_ = access_.Get(); }
    void Render(long long, long long, float eased) override {
        Vector3 value = start_ + OffsetAlong(offsets_, eased);
        if (snapping_) value = glm::round(value);
        access_.Set(value);
    }

private:
    Access access_;
    std::vector<Vector3> offsets_;
    Vector3 start_{0, 0, 0};
    bool snapping_;
};

}  // namespace engine
