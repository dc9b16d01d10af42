/*
 * Runs a controller's state machine and writes the current clip's values into the scene. Ready()
 * comes first in Advance(), Play() and the setters, because it rebuilds the runtime state when the
 * controller has changed. Advance() then moves the clip time, fires the events passed, takes at
 * most one transition and samples the curves. Parameters of all types are kept as floats in
 * values_, at the same indexes as in the controller's list. Event receivers may call back into the
 * animator, so the order in which state_ and time_ are written matters.
 */
#include "engine/ui/animator.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/templates/component_registry.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

std::string_view TypeName(AnimatorParameterType type) {
    switch (type) {
        case AnimatorParameterType::Trigger: return "trigger";
        case AnimatorParameterType::Bool: return "bool";
        case AnimatorParameterType::Int: return "int";
        case AnimatorParameterType::Float: return "float";
    }
    return "?";
}

// Writes one curve value to its property. If the object lacks the component the property belongs
// to, the value is dropped without a log.
void Apply(GameObject& target, AnimatedProperty property, float value) {
    Transform& transform = target.transform();
    // Reads, changes one channel and writes back, so separate curves for red and green add up
    // instead of undoing each other.
    auto withColor = [&target](auto change) {
        if (Graphic* graphic = target.GetComponent<Graphic>()) {
            Color color = graphic->color();
            change(color);
            graphic->SetColor(color);
        }
    };
    switch (property) {
        case AnimatedProperty::AnchoredPositionX:
        case AnimatedProperty::AnchoredPositionY:
        case AnimatedProperty::AnchoredPositionZ:
            if (RectTransform* rect = target.GetComponent<RectTransform>()) {
                Vector3 p = rect->anchoredPosition3D();
                // The enum offset gives the component: AnchoredPositionY minus AnchoredPositionX
                // is 1, so p[1]. This needs X, Y and Z to stay adjacent and in order; localScale
                // below relies on the same.
                p[static_cast<int>(property) - static_cast<int>(AnimatedProperty::AnchoredPositionX)] = value;
                rect->SetAnchoredPosition3D(p);
            }
            break;
        case AnimatedProperty::LocalScaleX:
        case AnimatedProperty::LocalScaleY:
        case AnimatedProperty::LocalScaleZ: {
            Vector3 s = transform.localScale();
            s[static_cast<int>(property) - static_cast<int>(AnimatedProperty::LocalScaleX)] = value;
            transform.SetLocalScale(s);
            break;
        }
        case AnimatedProperty::LocalRotationZ: {
            Vector3 e = transform.localEulerAngles();
            e.z = value;
            transform.SetLocalEulerAngles(e);
            break;
        }
        case AnimatedProperty::Alpha:
            if (CanvasGroup* group = target.GetComponent<CanvasGroup>()) group->SetAlpha(value);
            break;
        case AnimatedProperty::ColorR: withColor([value](Color& c) { c.r = value; }); break;
        case AnimatedProperty::ColorG: withColor([value](Color& c) { c.g = value; }); break;
        case AnimatedProperty::ColorB: withColor([value](Color& c) { c.b = value; }); break;
        case AnimatedProperty::ColorA: withColor([value](Color& c) { c.a = value; }); break;
        case AnimatedProperty::FillAmount:
            if (Image* image = target.GetComponent<Image>()) image->SetFillAmount(value);
            break;
        case AnimatedProperty::Active:
            // A curve has no booleans, so the value is cut at one half: 0.6 activates the object,
            // while exactly 0.5 deactivates it.
            target.SetActive(value > 0.5f);
            break;
    }
}

}  // namespace

void Animator::SetController(AnimatorController* controller) {
    controller_ = controller;
    // Forces a restart on the next Ready(), even when the same controller is set again. Until then
    // the getters return false or 0 and the state name is empty.
    running_ = nullptr;
}

// Returns false when there is nothing to play. Otherwise makes sure the runtime state belongs to
// the present controller, starting it if needed.
bool Animator::Ready() {
    const AnimatorController* controller = controller_.Get();
    if (!controller || controller->states().empty()) return false;
    if (running_ != controller) {
        // Set, along with the values, before Enter(): that fires the events at time 0, which reads
        // running_, and a receiver that sets a parameter comes back through Ready() and must not
        // start the controller again.
        running_ = controller;
        values_.clear();
        for (const AnimatorParameter& parameter : controller->parameters()) values_.push_back(parameter.defaultValue);
        Enter(controller->defaultState());
    }
    return true;
}

// Returns the parameter's index in values_, or -1 after logging why it can't be used.
int Animator::Parameter(std::string_view name, AnimatorParameterType type, bool write) const {
    const AnimatorController* controller = controller_.Get();
    const int index = controller ? controller->FindParameter(name) : -1;
    const std::string where = gameObject() ? gameObject()->name() : std::string("?");
    if (index < 0) {
        LogWarning("Animator on \"" + where + "\": there is no parameter \"" + std::string(name) + "\"");
        return -1;
    }
    const AnimatorParameterType actual = controller->parameters()[static_cast<size_t>(index)].type;
    // Reading treats triggers and booleans alike, so GetBool() works on a trigger. Writing needs
    // the exact type: SetBool() on a trigger is refused.
    const bool flags = (actual == AnimatorParameterType::Trigger || actual == AnimatorParameterType::Bool) &&
                       (type == AnimatorParameterType::Trigger || type == AnimatorParameterType::Bool) && !write;
    if (actual != type && !flags) {
        LogWarning("Animator on \"" + where + "\": the parameter \"" + std::string(name) + "\" is a " +
                   std::string(TypeName(actual)) + ", not a " + std::string(TypeName(type)));
        return -1;
    }
    return index;
}

void Animator::SetTrigger(std::string_view name) {
    if (!Ready()) return;
    // The trigger stays at 1 until a transition uses it, ResetTrigger() clears it or the
    // controller starts over, so it can be set before its transition is possible.
    if (int i = Parameter(name, AnimatorParameterType::Trigger, true); i >= 0) values_[static_cast<size_t>(i)] = 1;
}

void Animator::ResetTrigger(std::string_view name) {
    if (!Ready()) return;
    if (int i = Parameter(name, AnimatorParameterType::Trigger, true); i >= 0) values_[static_cast<size_t>(i)] = 0;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (!Ready()) return;
    if (int i = Parameter(name, AnimatorParameterType::Bool, true); i >= 0) values_[static_cast<size_t>(i)] = value ? 1.0f : 0.0f;
}

bool Animator::GetBool(std::string_view name) const {
    // Being const, this can't call Ready(): before the controller has started it returns false
    // without a log, even if the parameter's default is true. The other getters do the same with
    // 0.
    const int i = running_ ? Parameter(name, AnimatorParameterType::Bool, false) : -1;
    return i >= 0 && values_[static_cast<size_t>(i)] != 0;
}

void Animator::SetInteger(std::string_view name, int value) {
    if (!Ready()) return;
    // Stored as a float, which is exact for integers up to 16777216 in size; beyond that,
    // neighbouring values can merge.
    if (int i = Parameter(name, AnimatorParameterType::Int, true); i >= 0) values_[static_cast<size_t>(i)] = static_cast<float>(value);
}

int Animator::GetInteger(std::string_view name) const {
    const int i = running_ ? Parameter(name, AnimatorParameterType::Int, false) : -1;
    return i >= 0 ? static_cast<int>(values_[static_cast<size_t>(i)]) : 0;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (!Ready()) return;
    if (int i = Parameter(name, AnimatorParameterType::Float, true); i >= 0) values_[static_cast<size_t>(i)] = value;
}

float Animator::GetFloat(std::string_view name) const {
    const int i = running_ ? Parameter(name, AnimatorParameterType::Float, false) : -1;
    return i >= 0 ? values_[static_cast<size_t>(i)] : 0;
}

void Animator::Play(std::string_view state) {
    if (!Ready()) return;
    const int index = running_->FindState(state);
    if (index < 0) {
        LogWarning("Animator on \"" + gameObject()->name() + "\": there is no state \"" + std::string(state) + "\"");
        return;
    }
    Enter(index);
    // Applies the first pose at once, without waiting for the next LateUpdate. Playing the state
    // that is already current restarts it.
    Sample();
}

std::string Animator::currentStateName() const {
    return running_ && state_ >= 0 ? running_->states()[static_cast<size_t>(state_)].name : std::string();
}

float Animator::normalizedTime() const {
    if (!running_ || state_ < 0) return 0;
    const float length = running_->states()[static_cast<size_t>(state_)].clip.length;
    // A clip without length counts as fully played, so an exit time of 1 is met at once.
    return length > 0 ? time_ / length : 1.0f;
}

// True when the exit time, if used, has been reached and all conditions hold. With no conditions
// the exit time alone decides.
bool Animator::Holds(const AnimatorTransition& transition) const {
    if (transition.hasExitTime && normalizedTime() < transition.exitTime) return false;
    for (const AnimatorCondition& condition : transition.conditions) {
        const float v = values_[static_cast<size_t>(running_->FindParameter(condition.parameter))];
        bool holds = false;
        switch (condition.mode) {
            case ConditionMode::If: holds = v != 0; break;
            case ConditionMode::IfNot: holds = v == 0; break;
            // Compared exactly, which suits integer parameters; a computed float may miss its
            // threshold by a rounding error.
            case ConditionMode::Equals: holds = v == condition.threshold; break;
            case ConditionMode::NotEqual: holds = v != condition.threshold; break;
            case ConditionMode::Greater: holds = v > condition.threshold; break;
            case ConditionMode::Less: holds = v < condition.threshold; break;
        }
        if (!holds) return false;
    }
    return true;
}

void Animator::Enter(int state) {
    state_ = state;
    time_ = 0;
    // Starting from -1 lets the range include events at time 0, which (0, 0] would leave out.
    FireEvents(-1, 0);
}

void Animator::FireEvents(float from, float to) {
    // The events in (from, to]; the receivers may change the scene, so they are gathered
    // first and checked again before each call.
    const AnimationClip& clip = running_->states()[static_cast<size_t>(state_)].clip;
    const int state = state_;
    for (const AnimationEvent& event : clip.events) {
        // The open start and closed end keep adjoining steps from sharing an event: with steps 0
        // to 0.5 and 0.5 to 0.7, an event at 0.5 fires in the first only. Events fire in the order
        // the clip lists them, not by time.
        if (!(event.time > from && event.time <= to)) continue;
        std::vector<Ref<Component>> receivers;
        for (const auto& component : gameObject()->components()) {
            if (dynamic_cast<IAnimationEventReceiver*>(component.get())) receivers.emplace_back(component.get());
        }
        for (const Ref<Component>& receiver : receivers) {
            // Also skips a receiver that an earlier one has just disabled.
            if (Component* live = receiver.Get(); live && live->isActiveAndEnabled()) {
                dynamic_cast<IAnimationEventReceiver*>(live)->OnAnimationEvent(event.function);
            }
        }
        if (state_ != state) return;  // a receiver moved the animator on
    }
}

void Animator::Sample() const {
    const AnimationClip& clip = running_->states()[static_cast<size_t>(state_)].clip;
    for (const AnimationBinding& binding : clip.curves) {
        const Transform* target = binding.path.empty() ? &gameObject()->transform() : gameObject()->transform().Find(binding.path);
        // A path that finds no object is skipped, so the clip's other curves still apply.
        if (target) Apply(*target->gameObject(), binding.property, binding.curve.Evaluate(time_));
    }
}

void Animator::Advance(float seconds) {
    if (!Ready()) return;
    const AnimatorState& state = running_->states()[static_cast<size_t>(state_)];
    const float step = seconds * speed_ * state.speed;
    const float length = state.clip.length;
    // With a zero or negative step the clip time stands still and no events are passed, but
    // transitions are still tested and the curves applied.
    if (step > 0) {
        float from = time_;
        float to = time_ + step;
        if (state.clip.loop && length > 0) {
            // Each lap calls its events again.
            const int playing = state_;
            // Finishes the current lap, then plays the rest. With length 0.5, time 0.4 and step 1,
            // the target 1.4 fires (0.4, 0.5], then a full lap as it drops to 0.9, then events up
            // to 0.4, where the time ends.
            FireEvents(from, std::min(to, length));
            while (to > length && state_ == playing) {
                to -= length;
                FireEvents(-1, std::min(to, length));
            }
            // If a receiver switched state, Enter() has already set time_ to 0 for the new one,
            // and writing the old clip's time would spoil that.
            if (state_ == playing) time_ = to;
        } else {
            to = std::min(to, length);
            // Written before the events fire, so a receiver that enters another state keeps its
            // fresh time. Once the time is held at the length, from equals to and the final event
            // does not repeat.
            time_ = to;
            FireEvents(from, to);
        }
    }

    for (const AnimatorTransition& transition : running_->transitions()) {
        if (transition.from != kAnyState && transition.from != state_) continue;
        bool fires = false;
        for (const AnimatorCondition& condition : transition.conditions) {
            const int i = running_->FindParameter(condition.parameter);
            // Notes whether a trigger is among the conditions. A trigger is used up when taken, so
            // it may restart the current state from Any State without doing so again each frame.
            fires = fires || running_->parameters()[static_cast<size_t>(i)].type == AnimatorParameterType::Trigger;
        }
        // A state never restarts itself from Any State on a lasting condition.
        if (transition.from == kAnyState && transition.to == state_ && !fires) continue;
        if (!Holds(transition)) continue;
        for (const AnimatorCondition& condition : transition.conditions) {
            const int i = running_->FindParameter(condition.parameter);
            if (running_->parameters()[static_cast<size_t>(i)].type == AnimatorParameterType::Trigger) {
                // Cleared only once the whole transition holds, so a trigger waits if another
                // condition fails. Clearing before Enter() keeps a trigger that a receiver sets at
                // time 0 of the new state.
                values_[static_cast<size_t>(i)] = 0;
            }
        }
        Enter(transition.to);
        // One transition per call: those leaving the new state wait for the next Advance().
        break;
    }
    // Samples after the transition, so a newly entered state shows its first pose in this same
    // frame.
    Sample();
}

void Animator::LateUpdate() { Advance(unscaledTime_ ? Time::unscaledDeltaTime() : Time::deltaTime()); }

void Animator::RegisterFields() {
    // Binds controller_ directly, bypassing SetController(). This still starts properly because
    // Ready() compares it with running_.
    ComponentRegistry::Register<Animator>("Animator")
        .Field("controller", &Animator::controller_)
        .Field("speed", &Animator::speed_)
        .Field("unscaledTime", &Animator::unscaledTime_);
}

}  // namespace engine
