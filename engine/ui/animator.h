#pragma once
// Plays an AnimatorController on its object after the frame's updates (LateUpdate), so
// parameters set during Update act in the same frame: it advances the current state's
// clip, calls the animation events it passes, takes the first transition whose
// conditions hold (any-state transitions first; a trigger is used up by the transition
// it fires), and applies the clip's curves. Animation events go to every component on the
// animator's object that implements IAnimationEventReceiver. With unscaledTime the
// animator runs on real time, so windows animate while the game is paused.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/animator_controller.h"

namespace engine {

class IAnimationEventReceiver {
public:
    virtual void OnAnimationEvent(std::string_view function) = 0;
protected:
    ~IAnimationEventReceiver() = default;
};

class Animator : public Component {
public:
    static void RegisterFields();

    AnimatorController* controller() const { return controller_.Get(); }
    // Starts over in the controller's default state, parameters at their defaults.
    void SetController(AnimatorController* controller);
    float speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }
    bool unscaledTime() const { return unscaledTime_; }
    void SetUnscaledTime(bool unscaled) { unscaledTime_ = unscaled; }

    // Unknown parameters, or ones of another type, are reported in the log and ignored.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;

    // Jumps to a state and plays it from the start; unknown names are logged and ignored.
    void Play(std::string_view state);
    // The current state's name ("" without a controller).
    std::string currentStateName() const;
    bool IsInState(std::string_view state) const { return currentStateName() == state; }
    // Seconds into the current state, and that as a fraction of its clip.
    float stateTime() const { return time_; }
    float normalizedTime() const;

    // Advances by seconds as a frame would (the frame loop calls it from LateUpdate).
    void Advance(float seconds);

protected:
    void LateUpdate() override;

private:
    bool Ready();
    int Parameter(std::string_view name, AnimatorParameterType type, bool write) const;
    bool Holds(const AnimatorTransition& transition) const;
    void Enter(int state);
    void FireEvents(float from, float to);
    void Sample() const;

    Ref<AnimatorController> controller_;
    float speed_ = 1;
    bool unscaledTime_ = false;

    const AnimatorController* running_ = nullptr;  // what the runtime state below belongs to
    std::vector<float> values_;
    int state_ = -1;
    float time_ = 0;
};

}  // namespace engine
