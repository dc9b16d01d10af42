/*
 * Builds and checks the data an Animator plays: parameters, states with their clips, and the
 * transitions between states. FromJson reads a JSON text section by section and passes each part
 * to AddParameter, AddState, SetDefaultState or AddTransition, so the rules on names, indexes and
 * condition modes hold for both ways of building a controller. Parameters and states must be added
 * before the transitions that use them. Bad input is reported as std::invalid_argument, with the
 * place in the document put in front when it comes from JSON.
 */
#include "engine/ui/animator_controller.h"

#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

namespace engine {
namespace {

using nlohmann::json;

// In JSON, a transition whose "from" is this name may leave whichever state is current. AddState
// refuses it as a state's name, so the two meanings cannot collide.
constexpr std::string_view kAnyStateName = "Any State";

// Puts the place in front of the message, as in "/states/0/clip/length: expected a number"; an
// empty place is the document's root and becomes "/". Being noreturn lets Named end in a call to
// it without a return value.
[[noreturn]] void Fail(const std::string& where, const std::string& what) {
    throw std::invalid_argument((where.empty() ? "/" : where) + ": " + what);
}

// contains() is false for a node that is not an object, so the object check comes first; otherwise
// such a node would be reported as missing the key.
const json& Member(const json& node, const std::string& where, const char* key) {
    if (!node.is_object()) Fail(where, "expected an object");
    if (!node.contains(key)) Fail(where, std::string("missing \"") + key + "\"");
    return node.at(key);
}

std::string String(const json& node, const std::string& where, const char* key) {
    const json& value = Member(node, where, key);
    if (!value.is_string()) Fail(where + "/" + key, "expected a string");
    return value.get<std::string>();
}

// Only an absent member gives the fallback. One that is present with another type, null included,
// is an error, so a typing mistake in the value is not hidden by the default.
float Number(const json& node, const std::string& where, const char* key, float fallback) {
    if (!node.contains(key)) return fallback;
    const json& value = node.at(key);
    if (!value.is_number()) Fail(where + "/" + key, "expected a number");
    return value.get<float>();
}

bool Flag(const json& node, const std::string& where, const char* key, bool fallback) {
    if (!node.contains(key)) return fallback;
    const json& value = node.at(key);
    if (!value.is_boolean()) Fail(where + "/" + key, "expected true or false");
    return value.get<bool>();
}

// An absent member reads as an empty array. The result is a reference, so the empty one is static
// to outlive the call, and an array found in the document lives only as long as the document.
const json& Array(const json& node, const std::string& where, const char* key) {
    static const json empty = json::array();
    if (!node.contains(key)) return empty;
    const json& value = node.at(key);
    if (!value.is_array()) Fail(where + "/" + key, "expected an array");
    return value;
}

// Matches the text exactly, case included. The names passed over are gathered on the way, so when
// none matches the error can list them all, for example "expected one of flat, linear".
template <class E>
E Named(const std::string& text, const std::string& where, std::initializer_list<std::pair<const char*, E>> names) {
    std::string known;
    for (const auto& [name, value] : names) {
        if (text == name) return value;
        known += (known.empty() ? "" : ", ") + std::string(name);
    }
    Fail(where, "unknown value \"" + text + "\" (expected one of " + known + ")");
}

AnimatedProperty ReadProperty(const std::string& text, const std::string& where) {
    return Named<AnimatedProperty>(text, where,
                                   {{"anchoredPosition.x", AnimatedProperty::AnchoredPositionX},
                                    {"anchoredPosition.y", AnimatedProperty::AnchoredPositionY},
                                    {"anchoredPosition.z", AnimatedProperty::AnchoredPositionZ},
                                    {"localScale.x", AnimatedProperty::LocalScaleX},
                                    {"localScale.y", AnimatedProperty::LocalScaleY},
                                    {"localScale.z", AnimatedProperty::LocalScaleZ},
                                    {"localEulerAngles.z", AnimatedProperty::LocalRotationZ},
                                    {"alpha", AnimatedProperty::Alpha},
                                    {"color.r", AnimatedProperty::ColorR},
                                    {"color.g", AnimatedProperty::ColorG},
                                    {"color.b", AnimatedProperty::ColorB},
                                    {"color.a", AnimatedProperty::ColorA},
                                    {"fillAmount", AnimatedProperty::FillAmount},
                                    {"active", AnimatedProperty::Active}});
}

// Reads "keys" and the optional "tangents" from the curve's own entry, beside its path and
// property. Keys of two numbers start with slopes 0, which is what "flat" leaves them with.
AnimationCurve ReadCurve(const json& node, const std::string& where) {
    const json& keys = Member(node, where, "keys");
    if (!keys.is_array()) Fail(where + "/keys", "expected an array of keys");
    const std::string tangents = node.contains("tangents") ? String(node, where, "tangents") : "flat";
    const bool linear = Named<bool>(tangents, where + "/tangents", {{"flat", false}, {"linear", true}});
    std::vector<Keyframe> frames;
    for (size_t i = 0; i < keys.size(); ++i) {
        const std::string at = where + "/keys/" + std::to_string(i);
        const json& key = keys[i];
        if (!key.is_array() || (key.size() != 2 && key.size() != 4)) {
            Fail(at, "expected [time, value] or [time, value, inTangent, outTangent]");
        }
        for (const json& number : key) {
            if (!number.is_number()) Fail(at, "a key holds numbers only");
        }
        Keyframe frame{key[0].get<float>(), key[1].get<float>(), 0, 0};
        if (key.size() == 4) {
            frame.inTangent = key[2].get<float>();
            frame.outTangent = key[3].get<float>();
        }
        // AnimationCurve would sort the keys, but here the order is required: the linear pass
        // below pairs frames[i] with keys[i] and divides by the time between neighbours, which
        // must not be 0.
        if (!frames.empty() && frame.time <= frames.back().time) Fail(at, "keys must come in increasing time");
        frames.push_back(frame);
    }
    // Gives each segment its straight slope, but only on keys of two numbers; keys of four keep
    // their own slopes. For [0, 0], [2, 10], [3, 10] the slopes are 5 and 0, so the middle key
    // arrives at 5 and leaves at 0, a sharp corner.
    if (linear) {
        // Written as i + 1 < size because size - 1 would wrap round to a huge number for a curve
        // without keys.
        for (size_t i = 0; i + 1 < frames.size(); ++i) {
            const float slope = (frames[i + 1].value - frames[i].value) / (frames[i + 1].time - frames[i].time);
            if (keys[i].size() == 2) frames[i].outTangent = slope;
            if (keys[i + 1].size() == 2) frames[i + 1].inTangent = slope;
        }
    }
    return AnimationCurve(std::move(frames));
}

AnimationClip ReadClip(const json& node, const std::string& where, std::string name) {
    AnimationClip clip;
    clip.name = std::move(name);
    clip.length = Number(node, where, "length", 0);
    if (clip.length < 0) Fail(where + "/length", "a clip's length cannot be negative");
    clip.loop = Flag(node, where, "loop", false);
    const json& curves = Array(node, where, "curves");
    for (size_t i = 0; i < curves.size(); ++i) {
        const std::string at = where + "/curves/" + std::to_string(i);
        AnimationBinding binding;
        binding.path = curves[i].contains("path") ? String(curves[i], at, "path") : "";
        binding.property = ReadProperty(String(curves[i], at, "property"), at + "/property");
        binding.curve = ReadCurve(curves[i], at);
        clip.curves.push_back(std::move(binding));
    }
    const json& events = Array(node, where, "events");
    for (size_t i = 0; i < events.size(); ++i) {
        const std::string at = where + "/events/" + std::to_string(i);
        const float time = Number(events[i], at, "time", 0);
        // Both ends are allowed: Animator calls events at time 0 on entering a state and those at
        // exactly the length when the clip gets there. It plays no further than the length, so a
        // later event would never be called. A clip without a length can only have events at 0.
        if (time < 0 || time > clip.length) Fail(at + "/time", "an event lies within its clip's length");
        clip.events.push_back({time, String(events[i], at, "function")});
    }
    return clip;
}

}  // namespace

// Names are unique because lookups return the first match. New parameters go at the end, so
// earlier indexes stay the same; Animator uses these indexes for its own values.
void AnimatorController::AddParameter(std::string name, AnimatorParameterType type, float defaultValue) {
    if (name.empty()) throw std::invalid_argument("name: a parameter needs a name");
    if (FindParameter(name) >= 0) throw std::invalid_argument("name: there is a parameter \"" + name + "\" already");
    parameters_.push_back({std::move(name), type, defaultValue});
}

// Returns the new state's index, which is what AnimatorTransition's from and to hold.
int AnimatorController::AddState(std::string name, AnimationClip clip, float speed) {
    if (name.empty() || name == kAnyStateName) throw std::invalid_argument("name: \"" + name + "\" cannot name a state");
    if (FindState(name) >= 0) throw std::invalid_argument("name: there is a state \"" + name + "\" already");
    states_.push_back({std::move(name), std::move(clip), speed});
    return static_cast<int>(states_.size() - 1);
}

void AnimatorController::AddTransition(AnimatorTransition transition) {
    const int count = static_cast<int>(states_.size());
    if (transition.from != kAnyState && (transition.from < 0 || transition.from >= count)) {
        throw std::invalid_argument("transition: it leaves a state that does not exist");
    }
    if (transition.to < 0 || transition.to >= count) {
        throw std::invalid_argument("transition: it leads to a state that does not exist");
    }
    // With neither, Animator would find nothing to stop the transition and would take it on the
    // first check.
    if (transition.conditions.empty() && !transition.hasExitTime) {
        throw std::invalid_argument("transition: it needs a condition or an exit time");
    }
    for (const AnimatorCondition& condition : transition.conditions) {
        const int index = FindParameter(condition.parameter);
        if (index < 0) throw std::invalid_argument("condition: there is no parameter \"" + condition.parameter + "\"");
        const AnimatorParameterType type = parameters_[static_cast<size_t>(index)].type;
        const bool flag = type == AnimatorParameterType::Trigger || type == AnimatorParameterType::Bool;
        const bool flagMode = condition.mode == ConditionMode::If || condition.mode == ConditionMode::IfNot;
        // A trigger takes only If, a bool If or IfNot, an int the four comparisons, and a float
        // only Greater or Less, since exact equality is unreliable for computed floats. So Equals
        // 3 is accepted on an int and refused on a float.
        const bool fits = flag ? (type == AnimatorParameterType::Bool ? flagMode : condition.mode == ConditionMode::If)
                               : (!flagMode && (type == AnimatorParameterType::Int ||
                                                (condition.mode != ConditionMode::Equals &&
                                                 condition.mode != ConditionMode::NotEqual)));
        if (!fits) throw std::invalid_argument("condition: its mode does not fit the parameter \"" + condition.parameter + "\"");
    }
    // Stored only after every check has passed, so a refused transition leaves the controller
    // unchanged. Animator relies on these checks when it looks up conditions without testing for
    // -1.
    transitions_.push_back(std::move(transition));
}

// Keeps an index, not the name, so the state must already have been added.
void AnimatorController::SetDefaultState(std::string_view name) {
    const int index = FindState(name);
    if (index < 0) throw std::invalid_argument("name: there is no state \"" + std::string(name) + "\"");
    defaultState_ = index;
}

int AnimatorController::FindState(std::string_view name) const {
    for (size_t i = 0; i < states_.size(); ++i) {
        if (states_[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

int AnimatorController::FindParameter(std::string_view name) const {
    for (size_t i = 0; i < parameters_.size(); ++i) {
        if (parameters_[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

std::unique_ptr<AnimatorController> AnimatorController::FromJson(std::string name, const std::string& text) {
    // The last argument turns off the parser's exceptions; a syntax error gives a discarded value
    // instead, which is turned into the same exception type as other bad input.
    const json document = json::parse(text, nullptr, false);
    if (document.is_discarded()) throw std::invalid_argument("the controller is not valid JSON");
    if (!document.is_object()) Fail("", "expected an object");
    auto controller = std::make_unique<AnimatorController>(std::move(name));

    const json& parameters = Array(document, "", "parameters");
    for (size_t i = 0; i < parameters.size(); ++i) {
        const std::string at = "/parameters/" + std::to_string(i);
        const auto type = Named<AnimatorParameterType>(String(parameters[i], at, "type"), at + "/type",
                                                       {{"trigger", AnimatorParameterType::Trigger},
                                                        {"bool", AnimatorParameterType::Bool},
                                                        {"int", AnimatorParameterType::Int},
                                                        {"float", AnimatorParameterType::Float}});
        float fallback = 0;
        if (parameters[i].contains("default")) {
            const json& value = parameters[i].at("default");
            // Defaults are kept as floats, so true becomes 1 and false 0, whatever the parameter's
            // type; other values must be numbers.
            if (value.is_boolean()) {
                fallback = value.get<bool>() ? 1.0f : 0.0f;
            } else {
                fallback = Number(parameters[i], at, "default", 0);
            }
        }
        // AddParameter knows nothing of the document, so its error is caught and thrown again with
        // the place in front, as in "/parameters/2: name: a parameter needs a name".
        try {
            controller->AddParameter(String(parameters[i], at, "name"), type, fallback);
        } catch (const std::invalid_argument& error) {
            Fail(at, error.what());
        }
    }

    const json& states = Array(document, "", "states");
    for (size_t i = 0; i < states.size(); ++i) {
        const std::string at = "/states/" + std::to_string(i);
        std::string stateName = String(states[i], at, "name");
        // The clip takes a copy of the state's name, so it is built before the name is moved into
        // AddState. A state without a clip gets length 0, which Animator counts as finished, so a
        // transition with the default exit time can leave it at once.
        AnimationClip clip = states[i].contains("clip") ? ReadClip(states[i].at("clip"), at + "/clip", stateName)
                                                        : AnimationClip{stateName, 0, false, {}, {}};
        try {
            controller->AddState(std::move(stateName), std::move(clip), Number(states[i], at, "speed", 1));
        } catch (const std::invalid_argument& error) {
            Fail(at, error.what());
        }
    }
    // Read after the states, because the name is looked up among them.
    if (document.contains("defaultState")) {
        try {
            controller->SetDefaultState(String(document, "", "defaultState"));
        } catch (const std::invalid_argument& error) {
            Fail("/defaultState", error.what());
        }
    }

    const json& transitions = Array(document, "", "transitions");
    for (size_t i = 0; i < transitions.size(); ++i) {
        const std::string at = "/transitions/" + std::to_string(i);
        AnimatorTransition transition;
        const std::string from = String(transitions[i], at, "from");
        transition.from = from == kAnyStateName ? kAnyState : controller->FindState(from);
        // The name is tested as well as the index, so that Any State is accepted whatever number
        // kAnyState stands for.
        if (transition.from == -1 && from != kAnyStateName) Fail(at + "/from", "there is no state \"" + from + "\"");
        const std::string to = String(transitions[i], at, "to");
        transition.to = controller->FindState(to);
        // Any State is refused here too, as no state can have that name.
        if (transition.to < 0) Fail(at + "/to", "there is no state \"" + to + "\"");
        transition.hasExitTime = Flag(transitions[i], at, "hasExitTime", false);
        // A fraction of the clip, so the default of 1 is its end. It is checked only when
        // hasExitTime is true.
        transition.exitTime = Number(transitions[i], at, "exitTime", 1);
        const json& conditions = Array(transitions[i], at, "conditions");
        for (size_t c = 0; c < conditions.size(); ++c) {
            const std::string where = at + "/conditions/" + std::to_string(c);
            const auto mode = Named<ConditionMode>(String(conditions[c], where, "mode"), where + "/mode",
                                                   {{"if", ConditionMode::If},
                                                    {"ifNot", ConditionMode::IfNot},
                                                    {"equals", ConditionMode::Equals},
                                                    {"notEqual", ConditionMode::NotEqual},
                                                    {"greater", ConditionMode::Greater},
                                                    {"less", ConditionMode::Less}});
            // If and IfNot ignore the threshold, so leaving it out does no harm there; for the
            // comparisons it then means 0.
            transition.conditions.push_back(
                {String(conditions[c], where, "parameter"), mode, Number(conditions[c], where, "threshold", 0)});
        }
        try {
            // Whether a mode fits its parameter's type is checked in here, so that error names the
            // transition's place rather than the condition's.
            controller->AddTransition(std::move(transition));
        } catch (const std::invalid_argument& error) {
            Fail(at, error.what());
        }
    }
    return controller;
}

}  // namespace engine
