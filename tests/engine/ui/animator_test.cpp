// Authored curves, and animators that slide a window in and out on triggers, choose
// clips by an integer, call animation events and report bad controllers.

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/ui/animator.h"
#include "engine/ui/canvas_group.h"
#include "support/ui_fixture.h"

namespace uitest {
namespace {

using engine::AnimationCurve;
using engine::Animator;
using engine::AnimatorController;

// Checks authored curves on their own, then an animator that plays clips from a JSON controller,
// and finally the messages for controllers that cannot be loaded. In the animator tests a
// parameter is set first and takes effect when Frames runs: a transition picks the state, its clip
// writes to the window or its child, and events reach EventLog. A default frame lasts 0.1 s, so
// positions follow from the frame count. The frame that takes a transition shows the new clip at
// its start.
TEST(AnimationCurveTest, EvaluatesKeysWithTheirTangents) {
    const AnimationCurve linear = AnimationCurve::Linear(0, 0, 2, 10);
    const AnimationCurve eased = AnimationCurve::EaseInOut(0, 0, 1, 1);
    const float inf = std::numeric_limits<float>::infinity();
    // The infinite tangents on the facing sides of the two keys turn the segment into a step: it
    // holds 1 up to, but not including, time 1.
    const AnimationCurve step({{0, 1, 0, inf}, {1, 5, inf, 0}});
    struct Case {
        const AnimationCurve* curve;
        float time, value;
    };
    // Times outside the keys take the nearest end value, so -1 gives 0 and 3 gives 10 on the
    // linear curve. The eased curve follows 3t² - 2t³: at 0.25 that is 0.1875 - 0.03125 = 0.15625.
    const Case cases[] = {
        {&linear, -1, 0}, {&linear, 0.5f, 2.5f}, {&linear, 1, 5}, {&linear, 3, 10},
        {&eased, 0.5f, 0.5f}, {&eased, 0.25f, 0.15625f}, {&eased, 0.75f, 0.84375f},
        {&step, 0.99f, 1}, {&step, 1, 5},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.curve->Evaluate(c.time), c.value, 1e-5f) << c.time;
    // A curve without keys evaluates to 0. Two keys at the same time are refused, since their
    // order in time would be undefined.
    EXPECT_EQ(AnimationCurve().Evaluate(3), 0);
    EXPECT_THROW(AnimationCurve({{1, 0, 0, 0}, {1, 2, 0, 0}}), std::invalid_argument);
}

// Receives animation events the way a window does.
class EventLog : public engine::Component, public engine::IAnimationEventReceiver {
public:
    std::vector<std::string> calls;
    // Copies the name into a string, so the log does not depend on the view after the call.
    void OnAnimationEvent(std::string_view function) override { calls.emplace_back(function); }
};

// Both opening transitions start from any state and wait for the same trigger; the Animation
// integer decides between them, with 0 as its default. SlideOut needs no parameter to leave: its
// exit time of 1 is a fraction of the clip, so it goes to Closed after 0.5 s. Paths are relative
// to the animator's object, so "Body" means the child of that name and a curve without a path
// drives the window itself.
const char* kWindowController = R"({
  "parameters": [{"name": "OpenTrigger", "type": "trigger"}, {"name": "CloseTrigger", "type": "trigger"},
                 {"name": "Animation", "type": "int", "default": 0}, {"name": "Faded", "type": "bool"}],
  "defaultState": "Closed",
  "states": [
    {"name": "Closed", "clip": {"length": 0, "curves": [{"property": "anchoredPosition.x", "keys": [[0, -360]]}]}},
    {"name": "SlideIn", "clip": {"length": 0.5,
        "curves": [{"property": "anchoredPosition.x", "tangents": "linear", "keys": [[0, -360], [0.5, 0]]}],
        "events": [{"time": 0.5, "function": "AnimationComplete"}]}},
    {"name": "PopIn", "clip": {"length": 0.2,
        "curves": [{"property": "localScale.x", "keys": [[0, 0], [0.2, 1]]},
                   {"path": "Body", "property": "alpha", "tangents": "linear", "keys": [[0, 0], [0.2, 1]]}],
        "events": [{"time": 0.2, "function": "AnimationComplete"}]}},
    {"name": "SlideOut", "clip": {"length": 0.5,
        "curves": [{"property": "anchoredPosition.x", "tangents": "linear", "keys": [[0, 0], [0.5, 360]]}],
        "events": [{"time": 0.5, "function": "AnimationComplete"}]}},
    {"name": "Dim", "clip": {"length": 0}}
  ],
  "transitions": [
    {"from": "Any State", "to": "SlideIn", "conditions": [{"parameter": "OpenTrigger", "mode": "if"},
                                                       {"parameter": "Animation", "mode": "equals", "threshold": 0}]},
    {"from": "Any State", "to": "PopIn", "conditions": [{"parameter": "OpenTrigger", "mode": "if"},
                                                     {"parameter": "Animation", "mode": "equals", "threshold": 1}]},
    {"from": "SlideIn", "to": "SlideOut", "conditions": [{"parameter": "CloseTrigger", "mode": "if"}]},
    {"from": "SlideOut", "to": "Closed", "hasExitTime": true, "exitTime": 1},
    {"from": "Closed", "to": "Dim", "conditions": [{"parameter": "Faded", "mode": "if"}]}
  ]
})";

class AnimatorTest : public UiTest {
protected:
    // The canvas and controller have initializers in the class, so both exist before this body
    // runs. The child must be called "Body" and carry a CanvasGroup for the PopIn alpha curve to
    // find its target. EventLog sits on the animator's own object to receive the events.
    AnimatorTest() {
        window = MakeRect("Window", *canvas, At(180, 320, 360, 640));
        body = MakeRect("Body", *window, At(180, 320, 100, 100));
        group = body->gameObject()->AddComponent<engine::CanvasGroup>();
        animator = window->gameObject()->AddComponent<Animator>();
        events = window->gameObject()->AddComponent<EventLog>();
        animator->SetController(controller.get());
    }
    float X() const { return window->anchoredPosition().x; }

    engine::Canvas* canvas = MakeCanvas();
    // Owned here because the animator is given only a raw pointer.
    std::unique_ptr<AnimatorController> controller = AnimatorController::FromJson("Window", kWindowController);
    engine::RectTransform* window;
    engine::RectTransform* body;
    engine::CanvasGroup* group;
    Animator* animator;
    EventLog* events;
};

TEST_F(AnimatorTest, ATriggerSlidesTheWindowInAndTheClipsEndCallsBack) {
    Frames(1);
    EXPECT_TRUE(animator->IsInState("Closed"));
    EXPECT_EQ(X(), -360);
    animator->SetTrigger("OpenTrigger");
    Frames(1);  // the transition is taken in the frame the trigger is set
    EXPECT_TRUE(animator->IsInState("SlideIn"));
    EXPECT_EQ(X(), -360);
    // The clip climbs from -360 to 0 in 0.5 s, so 0.2 s gives -360 + 0.4 * 360 = -216.
    Frames(2);
    EXPECT_NEAR(X(), -216, 1e-3f);  // 0.2 s of 0.5
    EXPECT_TRUE(events->calls.empty());
    Frames(3);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(events->calls, (std::vector<std::string>{"AnimationComplete"}));
    // Well past the clip's end. An unspent trigger would let the any-state transition start
    // SlideIn again and call the event a second time.
    Frames(5);
    EXPECT_EQ(events->calls.size(), 1u);  // the trigger was used up and the event called once
    EXPECT_TRUE(animator->IsInState("SlideIn"));

    animator->SetTrigger("CloseTrigger");
    Frames(7);  // slides out, then leaves at its exit time
    EXPECT_EQ(events->calls.size(), 2u);
    EXPECT_TRUE(animator->IsInState("Closed"));
    // SlideOut ends at 360, so -360 shows that the Closed clip has written its own position.
    EXPECT_EQ(X(), -360);
}

TEST_F(AnimatorTest, TheIntegerPicksTheOpeningClipAndCurvesReachChildren) {
    animator->SetInteger("Animation", 1);
    animator->SetTrigger("OpenTrigger");
    // The first frame takes the transition and the second plays 0.1 s, half of the 0.2 s clip.
    Frames(2);
    EXPECT_TRUE(animator->IsInState("PopIn"));
    EXPECT_NEAR(group->alpha(), 0.5f, 1e-4f);
    // This curve names no tangents, but a straight line and a symmetric ease both pass through 0.5
    // half way, so the check does not depend on its shape.
    EXPECT_NEAR(window->transform().localScale().x, 0.5f, 1e-4f);
    Frames(1);
    EXPECT_EQ(group->alpha(), 1);
    EXPECT_EQ(events->calls.size(), 1u);
}

TEST_F(AnimatorTest, BooleansHoldAndUnknownParametersAreIgnored) {
    animator->SetBool("Faded", true);
    Frames(1);
    EXPECT_TRUE(animator->IsInState("Dim"));
    // Taking the transition leaves a boolean set, where a trigger would be used up.
    EXPECT_TRUE(animator->GetBool("Faded"));
    animator->SetTrigger("Nope");        // logged, nothing else
    animator->SetInteger("Faded", 3);    // of another type: logged, nothing else
    EXPECT_TRUE(animator->GetBool("Faded"));
    // Play changes the state at once, with no frame in between, and needs no transition: the
    // controller has none from Dim to SlideOut.
    animator->Play("SlideOut");
    EXPECT_TRUE(animator->IsInState("SlideOut"));
}

TEST_F(AnimatorTest, UnscaledAnimatorsRunWhileTheGameIsPaused) {
    engine::Time::SetTimeScale(0);
    animator->SetTrigger("OpenTrigger");
    Frames(3);
    EXPECT_EQ(X(), -360);
    animator->SetUnscaledTime(true);
    Frames(2);
    // Both frames advance the clip, so the transition was already taken while time stood still.
    // Had one of them been spent on it, x would be -288.
    EXPECT_NEAR(X(), -216, 1e-3f);
    // The time scale is static state and does not belong to this fixture's objects, so it is put
    // back to normal.
    engine::Time::SetTimeScale(1);
}

// Loading needs no running engine, so this is a plain TEST. Each expected text starts with the
// path to the faulty element, counted from 0: "keys/1" is the second key, whose time 0 comes after
// 1. Text that is not JSON has no such path.
TEST(AnimatorControllerTest, BadControllersNameTheFault) {
    struct Case {
        const char* json;
        const char* fault;
    };
    const Case cases[] = {
        {R"({"states": [{"name": "A", "clip": {"length": 1, "curves": [{"property": "width", "keys": []}]}}]})",
         "/states/0/clip/curves/0/property: unknown value \"width\""},
        {R"({"parameters": [{"name": "Go", "type": "trigger"}], "states": [{"name": "A"}],
             "transitions": [{"from": "A", "to": "A", "conditions": [{"parameter": "Go", "mode": "greater"}]}]})",
         "/transitions/0: condition: its mode does not fit the parameter \"Go\""},
        {R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "B", "hasExitTime": true}]})",
         "/transitions/0/to: there is no state \"B\""},
        {R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "A"}]})",
         "/transitions/0: transition: it needs a condition or an exit time"},
        {R"({"states": [{"name": "A", "clip": {"length": 1, "events": [{"time": 2, "function": "F"}]}}]})",
         "/states/0/clip/events/0/time: an event lies within its clip's length"},
        {R"({"states": [{"name": "A", "clip": {"length": 1, "curves": [{"property": "alpha", "keys": [[1, 0], [0, 1]]}]}}]})",
         "/states/0/clip/curves/0/keys/1: keys must come in increasing time"},
        {"[1, 2", "the controller is not valid JSON"},
    };
    for (const Case& c : cases) {
        try {
            AnimatorController::FromJson("Bad", c.json);
            // Reached only if loading did not throw, so a controller accepted by mistake fails the
            // test.
            ADD_FAILURE() << "accepted " << c.json;
        } catch (const std::invalid_argument& error) {
            // Searches for the fault within the message, which leaves room for other text around
            // it.
            EXPECT_NE(std::string(error.what()).find(c.fault), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace uitest
