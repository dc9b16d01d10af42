#pragma once
// What an Animator plays: parameters (triggers, booleans, integers, floats), states each
// playing a clip, and transitions between states on conditions over the parameters or
// when a state has played to its exit time. A clip drives UI properties of the animator's
// object or of objects below it (by path) along curves, and calls animation events at
// given times.
//
// As a resource, a "<Name>.controller.json" file:
//   {"parameters": [{"name": "OpenTrigger", "type": "trigger"},
//                   {"name": "Animation", "type": "int", "default": 0}],
//    "defaultState": "Closed",
//    "states": [{"name": "Open", "speed": 1,
//                "clip": {"length": 0.5, "loop": false,
//                         "curves": [{"path": "View", "property": "anchoredPosition.x",
//                                     "tangents": "flat" | "linear",
//                                     "keys": [[0, -360], [0.5, 0]]}],
//                         "events": [{"time": 0.5, "function": "AnimationComplete"}]}}],
//    "transitions": [{"from": "Any State" | "<state>", "to": "<state>",
//                     "conditions": [{"parameter": "OpenTrigger", "mode": "if"},
//                                    {"parameter": "Animation", "mode": "equals", "threshold": 0}],
//                     "hasExitTime": false, "exitTime": 1}]}
// Curve keys are [time, value] or [time, value, inTangent, outTangent]. Properties:
// anchoredPosition.x/.y/.z, localScale.x/.y/.z, localEulerAngles.z, alpha (a canvas
// group's), color.r/.g/.b/.a (a graphic's), fillAmount (an image's), active.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/animation_curve.h"

namespace engine {

enum class AnimatedProperty {
    AnchoredPositionX, AnchoredPositionY, AnchoredPositionZ,
    LocalScaleX, LocalScaleY, LocalScaleZ,
    LocalRotationZ,
    Alpha,
    ColorR, ColorG, ColorB, ColorA,
    FillAmount,
    Active
};

struct AnimationBinding {
    std::string path;  // below the animator's object; "" is the object itself
    AnimatedProperty property;
    AnimationCurve curve;
};

struct AnimationEvent {
    float time = 0;
    std::string function;
};

struct AnimationClip {
    std::string name;
    float length = 0;  // seconds
    bool loop = false;
    std::vector<AnimationBinding> curves;
    std::vector<AnimationEvent> events;
};

enum class AnimatorParameterType { Trigger, Bool, Int, Float };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type;
    float defaultValue = 0;
};

enum class ConditionMode { If, IfNot, Equals, NotEqual, Greater, Less };

struct AnimatorCondition {
    std::string parameter;
    ConditionMode mode;
    float threshold = 0;
};

inline constexpr int kAnyState = -1;

struct AnimatorTransition {
    int from = kAnyState;  // a state index, or kAnyState
    int to = 0;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;  // as a fraction of the clip's length
};

struct AnimatorState {
    std::string name;
    AnimationClip clip;
    float speed = 1;
};

class AnimatorController final : public Object {
public:
    explicit AnimatorController(std::string name = "AnimatorController") : name_(std::move(name)) {}

    // Reads the JSON form above; std::invalid_argument naming the JSON path at fault.
    static std::unique_ptr<AnimatorController> FromJson(std::string name, const std::string& json);

    const std::string& name() const { return name_; }

    // std::invalid_argument for a name already used.
    void AddParameter(std::string name, AnimatorParameterType type, float defaultValue = 0);
    // Returns the state's index; the first state added is the default one.
    int AddState(std::string name, AnimationClip clip, float speed = 1);
    // std::invalid_argument for unknown states or parameters, a condition that does not
    // fit its parameter's type, or a transition with neither conditions nor an exit time.
    void AddTransition(AnimatorTransition transition);
    void SetDefaultState(std::string_view name);

    const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
    const std::vector<AnimatorState>& states() const { return states_; }
    const std::vector<AnimatorTransition>& transitions() const { return transitions_; }
    int defaultState() const { return defaultState_; }
    // -1 when there is none of that name.
    int FindState(std::string_view name) const;
    int FindParameter(std::string_view name) const;

private:
    std::string name_;
    std::vector<AnimatorParameter> parameters_;
    std::vector<AnimatorState> states_;
    std::vector<AnimatorTransition> transitions_;
    int defaultState_ = 0;
};

}  // namespace engine
