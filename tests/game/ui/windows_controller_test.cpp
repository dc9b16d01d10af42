// The window stack, its z-order rules, the show queue, the dimmer's placement and the
// background click, on the shipped UI root.

#include <string>
#include <vector>

#include "engine/ui/canvas_group.h"
#include "util/game_exception.h"
#include "windows_fixture.h"

namespace windowstest {
namespace {

using game::Window;

// The tests drive the controller with the fixture's small windows and check it from three sides:
// the visible stack, bottom first, the counters inside each window, and the debug lines it logs,
// which Contains searches for a piece of text. Windows without an animator finish a show, hide or
// close within the call, so their results are read at once. Animated windows and the dimmer's fade
// need Frames first. Closing also drives the queue filled by ShowAfter, so the order of closes
// matters in several tests.
bool Contains(const std::vector<std::string>& lines, const std::string& text) {
    for (const std::string& line : lines) {
        if (line.find(text) != std::string::npos) return true;
    }
    return false;
}

TEST_F(WindowsTest, ALowerZOrderLiesOnTopAndAHigherOneAtTheBottom) {
    windows->ShowWindow<PlainWindow>();
    windows->ShowWindow<TopWindow>();
    // BottomWindow has z-order 4 and TopWindow -5, so the window shown last goes in at the bottom
    // and pushes the other two up.
    windows->ShowWindow<BottomWindow>();
    ASSERT_EQ(Stack(), (std::vector<std::string>{"BottomWindow", "PlainWindow", "TopWindow"}));
    EXPECT_EQ(windows->GetTopmostWindow(), windows->GetWindow<TopWindow>());
    EXPECT_EQ(windows->GetTopmostWindowName(), "TopWindow");
    // The dimmer keeps sibling 0, so the windows draw in stack order above it.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(windows->GetVisibleStack()[static_cast<size_t>(i)]->transform().GetSiblingIndex(), i + 1);
    }
    // The line holds the index at the time of the show: TopWindow had only the dimmer and
    // PlainWindow below it, so 2, and moved to 3 when BottomWindow came in at 1.
    EXPECT_TRUE(Contains(debugLines, "window show ID=TopWindow (TopWindow), sibling_index=2"));
    EXPECT_TRUE(Contains(debugLines, "window show ID=BottomWindow (BottomWindow), sibling_index=1"));
    EXPECT_TRUE(windows->IsWindowVisible<PlainWindow>());
    EXPECT_FALSE(windows->IsWindowVisible<OtherWindow>());
    // One visible type out of the list is enough.
    EXPECT_TRUE(windows->HasAnyOf({typeid(OtherWindow), typeid(BottomWindow)}));
    EXPECT_FALSE(windows->HasAnyOf({typeid(OtherWindow), typeid(DimmedWindow)}));

    windows->GetWindow<TopWindow>()->Hide();
    // The logged stack is the one left after the hide, bottom first, without the window that was
    // hidden.
    EXPECT_TRUE(Contains(debugLines,
                         "window hide ID=TopWindow (TopWindow), window_stack= BottomWindow (BottomWindow), "
                         "PlainWindow (PlainWindow)"));
    // A hidden window stays on the hiding list until it is shown again or closed, even when it has
    // no animator and its hide is already over.
    EXPECT_FALSE(windows->ThereIsNoHidingWindows());
    windows->HideVisibleStack();
    EXPECT_FALSE(windows->HasAnyVisible());
    EXPECT_EQ(windows->GetTopmostWindow(), nullptr);
    EXPECT_EQ(windows->GetTopmostWindowName(), std::nullopt);
    EXPECT_TRUE(Contains(debugLines, "window hide ID=PlainWindow (PlainWindow), window_stack= EMPTY"));
    // A hidden window is reused by the next show and leaves the hiding list.
    PlainWindow* plain = windows->ShowWindow<PlainWindow>();
    // A second show with still a single init proves that the same object was reused and not built
    // anew.
    EXPECT_EQ(plain->showed, 2);
    EXPECT_EQ(plain->inits, 1);
    windows->ShowWindow<TopWindow>();
    windows->ShowWindow<BottomWindow>();
    // All three hidden windows have been shown again by now, which empties the hiding list.
    EXPECT_TRUE(windows->ThereIsNoHidingWindows());
}

TEST_F(WindowsTest, OfEqualZOrderTheLaterShownIsTopmostAndShowingAgainChangesNothing) {
    PlainWindow* plain = windows->ShowWindow<PlainWindow>();
    windows->ShowWindow<OtherWindow>();
    // PlainWindow is already visible, so this show neither raises it above OtherWindow nor runs
    // its hook a second time.
    windows->ShowWindow<PlainWindow>();
    EXPECT_EQ(Stack(), (std::vector<std::string>{"PlainWindow", "OtherWindow"}));
    EXPECT_EQ(plain->showed, 1);
}

TEST_F(WindowsTest, ShowAfterWaitsForACloseAndAnEmptyStack) {
    windows->ShowAfter<PlainWindow>();  // nothing visible: at once
    windows->ShowWindow<DimmedWindow>();
    windows->ShowAfter<OtherWindow>();
    windows->ShowAfter<TopWindow>();
    EXPECT_EQ(Stack(), (std::vector<std::string>{"PlainWindow", "DimmedWindow"}));

    windows->GetWindow<PlainWindow>()->Hide();
    windows->GetWindow<DimmedWindow>()->Hide();
    EXPECT_EQ(Stack(), std::vector<std::string>{});  // hiding is not enough
    // Both are shown again because only a close can release the queue, and it does so only if no
    // visible window is left.
    windows->ShowWindow<PlainWindow>();
    windows->ShowWindow<DimmedWindow>();
    windows->CloseWindow<PlainWindow>();
    EXPECT_EQ(Stack(), std::vector<std::string>{"DimmedWindow"});  // the stack is not empty yet
    windows->CloseWindow<DimmedWindow>();
    // The queue runs in the order of the calls: OtherWindow was queued before TopWindow, which has
    // to wait for the next close.
    EXPECT_EQ(Stack(), std::vector<std::string>{"OtherWindow"});  // one queued show per close
    windows->CloseWindow<OtherWindow>();
    EXPECT_EQ(Stack(), std::vector<std::string>{"TopWindow"});
}

TEST_F(WindowsTest, ShowAfterWithArgumentsSubscribesTheCloseListener) {
    windows->ShowWindow<PlainWindow>();
    std::vector<Window*> closed;
    // The queue keeps 7 and "seven" until PlainWindow closes; the last argument is not passed to
    // the window but becomes its OnClose listener.
    windows->ShowAfter<ArgsWindow>(7, std::string("seven"), [&closed](Window* window) { closed.push_back(window); });
    windows->CloseWindow<PlainWindow>();
    ArgsWindow* args = windows->GetWindow<ArgsWindow>();
    ASSERT_NE(args, nullptr);
    ASSERT_EQ(args->deliveries.size(), 1u);
    EXPECT_EQ(args->deliveries[0].number, 7);
    windows->CloseWindow<ArgsWindow>();
    EXPECT_EQ(closed, std::vector<Window*>{args});
}

TEST_F(WindowsTest, ClosingTheLastWindowWhileAShowIsQueuedKeepsTheDimmer) {
    struct Case {
        bool queued;
        bool fadingOutAtClose;
    };
    // Without a queued show the dimmer is already fading when OnClose is raised; with one it must
    // not start to, since DimmedWindow needs it next.
    for (const Case c : {Case{false, true}, Case{true, false}}) {
        PopupWindow* popup = windows->ShowWindow<PopupWindow>();
        Frames(5);  // the dimmer is fully shown
        ASSERT_TRUE(Dimmer().enabled());
        if (c.queued) windows->ShowAfter<DimmedWindow>();
        bool fadingOut = false;
        // The state is sampled inside the listener because it matters at the moment of the close,
        // not after Close has returned.
        popup->OnClose.Subscribe([&](Window*) { fadingOut = windows->GetComponent<game::BackgroundController>()->HideInProgress(); });
        popup->Close();
        EXPECT_EQ(fadingOut, c.fadingOutAtClose) << c.queued;
        EXPECT_EQ(windows->IsWindowVisible<DimmedWindow>(), c.queued);
        // In the first case no DimmedWindow exists and this call does nothing; in the second it
        // takes away the last window that needs the dimmer.
        windows->CloseWindow<DimmedWindow>();
        Frames(5);
        EXPECT_FALSE(Dimmer().enabled());
    }
}

TEST_F(WindowsTest, TheDimmerLiesDirectlyUnderTheTopmostWindowThatNeedsIt) {
    windows->ShowWindow<PlainWindow>();
    windows->ShowWindow<DimmedWindow>();
    Frames(1);
    engine::GameObject& dimmed = *windows->GetWindow<DimmedWindow>()->gameObject();
    // The dimmer moves up with the window it serves: PlainWindow lies below it and is dimmed,
    // DimmedWindow directly above it is not.
    EXPECT_EQ(Background().transform().GetSiblingIndex(), dimmed.transform().GetSiblingIndex() - 1);
    EXPECT_TRUE(Dimmer().enabled());
    auto* rect = Background().GetComponent<engine::RectTransform>();
    // The dimmer reaches 100 units past its anchors on every side.
    EXPECT_EQ(rect->offsetMin(), (engine::Vector2{-100, -100}));
    EXPECT_EQ(rect->offsetMax(), (engine::Vector2{100, 100}));
    // A window above that does not need it takes it away; a lower one does not hold it.
    windows->ShowWindow<TopWindow>();
    // The dimmer fades out, so its image is switched off only after some frames.
    Frames(5);
    EXPECT_FALSE(Dimmer().enabled());
}

TEST_F(WindowsTest, ArgumentsReachAVisibleWindowAgainWithoutASecondOpen) {
    ArgsWindow* args = windows->ShowWindow<ArgsWindow>(1, std::string("one"));
    windows->ShowWindow<ArgsWindow>(2, std::string("two"));
    ASSERT_EQ(args->deliveries.size(), 2u);
    EXPECT_EQ(args->deliveries[1].number, 2);
    EXPECT_EQ(args->deliveries[1].text, "two");
    // The flag is set by the window's own OnShow listener, so true means that the event came
    // before the arguments.
    EXPECT_TRUE(args->deliveries[0].visible);  // after the base show, without an animator
    // The second call delivered its arguments but did not run the show hook again.
    EXPECT_EQ(args->showed, 1);
    EXPECT_EQ(Stack(), std::vector<std::string>{"ArgsWindow"});
}

TEST_F(WindowsTest, AnAnimatedParameterWindowTakesArgumentsAtOnceAndAgainWithoutReopening) {
    AnimatedArgsWindow* window = windows->ShowWindow<AnimatedArgsWindow>(1);
    EXPECT_EQ(window->deliveries, std::vector<int>{1});  // before the open animation has completed
    EXPECT_EQ(Stack(), std::vector<std::string>{});
    Frames(3);
    windows->ShowWindow<AnimatedArgsWindow>(2);  // part-way through the slide in
    EXPECT_EQ(window->deliveries, (std::vector<int>{1, 2}));
    // Three frames end part-way through the slide. If the second show had restarted the clip,
    // three more would again end part-way and showed would still be 0.
    Frames(3);
    EXPECT_EQ(window->showed, 1) << "the first slide in ends on time";
    EXPECT_EQ(Stack(), std::vector<std::string>{"AnimatedArgsWindow"});
    windows->ShowWindow<AnimatedArgsWindow>(3);  // visible: only the arguments
    Frames(10);
    EXPECT_EQ(window->deliveries, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(window->showed, 1);
}

TEST_F(WindowsTest, CloseRunsOnceAndTheNextShowMakesAFreshWindow) {
    for (const bool hiddenFirst : {false, true}) {
        PlainWindow* first = windows->ShowWindow<PlainWindow>();
        // Closing has to work the same from the visible stack and from the hiding list.
        if (hiddenFirst) first->Hide();
        int closes = 0, afterCloses = 0;
        first->OnClose.Subscribe([&](Window*) { ++closes; });
        first->OnAfterClose.Subscribe([&](Window*) { ++afterCloses; });
        engine::Ref<PlainWindow> firstRef = first;
        first->Close();
        // The object still exists here, since it is destroyed only by the next frame, so a
        // repeated close has to be ignored and raise nothing.
        first->Close();
        EXPECT_EQ(closes, 1);
        EXPECT_EQ(afterCloses, 1);
        // The controller forgets the window at the close itself, before the object is gone, so a
        // show in the same frame could not pick up the dying one.
        EXPECT_EQ(windows->GetWindow<PlainWindow>(), nullptr);
        EXPECT_TRUE(windows->ThereIsNoHidingWindows());
        Frames(1);
        EXPECT_FALSE(firstRef) << "a closed window is destroyed";
        PlainWindow* second = windows->ShowWindow<PlainWindow>();
        ASSERT_NE(second, nullptr);
        EXPECT_EQ(second->inits, 1);
        EXPECT_EQ(Stack(), std::vector<std::string>{"PlainWindow"});
        second->Close();
        Frames(1);
    }
}

TEST_F(WindowsTest, ABackgroundClickClosesOnlyATopmostWindowThatNeedsItAndAllowsIt) {
    struct Case {
        std::vector<std::string> show;  // in order
        std::vector<std::string> stackAfterClick;
    };
    // PopupWindow needs the dimmer and allows the click; DimmedWindow needs it but refuses;
    // PlainWindow on top does not need it, so the popup beneath is out of reach of the click.
    const Case cases[] = {
        {{"PopupWindow"}, {}},
        {{"DimmedWindow"}, {"DimmedWindow"}},
        {{"PopupWindow", "PlainWindow"}, {"PopupWindow", "PlainWindow"}},
    };
    for (const Case& c : cases) {
        for (const std::string& name : c.show) {
            if (name == "PopupWindow") windows->ShowWindow<PopupWindow>();
            if (name == "DimmedWindow") windows->ShowWindow<DimmedWindow>();
            if (name == "PlainWindow") windows->ShowWindow<PlainWindow>();
        }
        Frames(5);
        Click({10, 10});  // beside the 100x100 windows: on the dimmer when it shows
        EXPECT_EQ(Stack(), c.stackAfterClick) << c.show.front() << " " << c.show.size();
        // All three are closed whatever the case has shown, as closing a window that does not
        // exist does nothing. The frames after it let the dimmer fade before the next case.
        windows->CloseWindow<PopupWindow>();
        windows->CloseWindow<DimmedWindow>();
        windows->CloseWindow<PlainWindow>();
        Frames(5);
    }
}

TEST_F(WindowsTest, AnAnimatedWindowRaisesItsEventsWhenItsClipsEnd) {
    AnimatedWindow* window = windows->ShowWindow<AnimatedWindow>();
    engine::Animator* animator = window->GetComponent<engine::Animator>();
    // Visible and in the stack are two things: the object is visible from the start of the slide,
    // but joins the stack and runs its hook only when the clip calls back.
    EXPECT_TRUE(window->IsVisible());
    EXPECT_EQ(animator->GetInteger("Animation"), 2);  // Left
    EXPECT_TRUE(window->GetComponent<engine::CanvasGroup>()->blocksRaycasts());
    EXPECT_EQ(window->showed, 0);
    EXPECT_EQ(Stack(), std::vector<std::string>{});
    Frames(7);
    EXPECT_EQ(window->showed, 1);
    EXPECT_EQ(Stack(), std::vector<std::string>{"AnimatedWindow"});

    // Two shows are queued, so that the end can tell whether the doubled Close released one or
    // both.
    windows->ShowAfter<PlainWindow>();
    windows->ShowAfter<OtherWindow>();
    engine::Ref<AnimatedWindow> ref = window;
    int closes = 0;
    window->OnClose.Subscribe([&closes](Window*) { ++closes; });
    window->Close();
    window->Close();  // while the first close is still animating
    EXPECT_EQ(animator->GetInteger("Animation"), 3);  // Right
    EXPECT_FALSE(window->GetComponent<engine::CanvasGroup>()->blocksRaycasts());  // clicks pass while it leaves
    EXPECT_TRUE(window->IsVisible());
    Frames(2);
    // The close is not complete while its clip plays, so the queue has not moved and PlainWindow
    // has not even been created.
    EXPECT_EQ(windows->GetWindow<PlainWindow>(), nullptr);
    Frames(6);
    EXPECT_FALSE(ref);
    EXPECT_EQ(closes, 1);
    // Only the first queued window came, so the two Close calls counted as one.
    EXPECT_EQ(Stack(), std::vector<std::string>{"PlainWindow"});
}

TEST_F(WindowsTest, BrokenAndMissingTemplatesYieldNoWindow) {
    try {
        windows->GetOrCreateWindow<BrokenWindow>();
        ADD_FAILURE() << "a window with an animator and no settings was made";
    } catch (const game::GameException& error) {
        EXPECT_STREQ(error.what(), "Window with Animator must have WindowAnimationSettings component.");
    }
    // The failed window must not be left registered, or a later show would find it; its object
    // leaves the container by the next frame.
    EXPECT_EQ(windows->GetWindow<BrokenWindow>(), nullptr);
    Frames(1);
    EXPECT_EQ(Container().transform().Find("BrokenWindow"), nullptr);

    std::vector<std::string> errors;
    // The hook refers to the local list, so it is removed right after the call and before the list
    // goes out of scope.
    game::Log::on_error = [&errors](const std::string& line) { errors.push_back(line); };
    // A missing template is reported by a log line and a null result, unlike the broken one above,
    // which throws.
    EXPECT_EQ(windows->ShowWindow<MissingWindow>(), nullptr);
    game::Log::on_error = nullptr;
    EXPECT_TRUE(Contains(errors, "Failed to create window TYPE={MissingWindow}"));
    windows->CloseWindow<MissingWindow>();  // nothing to close
}

// Runs the framework's routines.
class RoutineHost : public engine::Component {};

TEST_F(WindowsTest, TheTimedSequencesWaitForWindowsAndTheirCloses) {
    auto* host = engine::GameObject::Create("Host")->AddComponent<RoutineHost>();
    // StartRoutine runs the sequence up to its first wait, so the window is created inside this
    // call and only its show is delayed.
    engine::RoutineHandle delayed = host->StartRoutine(windows->ShowWithDelay<PlainWindow>(0.5f));
    ASSERT_NE(windows->GetWindow<PlainWindow>(), nullptr);  // made at once
    EXPECT_FALSE(windows->IsWindowVisible<PlainWindow>());
    engine::RoutineHandle giveUp = host->StartRoutine(windows->WaitForWindowForTime<OtherWindow>(0.5f));
    engine::RoutineHandle waitClose = host->StartRoutine(windows->WaitForWindowThenWaitForClose<OtherWindow>());
    // Two frames of 0.25 s use up the 0.5 s limit, and the wait ends although OtherWindow never
    // came.
    Frames(2, 0.25);
    EXPECT_TRUE(giveUp.IsDone());
    Frames(1, 0.25);
    EXPECT_TRUE(delayed.IsDone());
    EXPECT_TRUE(windows->IsWindowVisible<PlainWindow>());

    // Creating the window without showing it is enough for the waiting routine, which now goes on
    // to wait for the close.
    windows->GetOrCreateWindow<OtherWindow>();
    Frames(2);
    EXPECT_TRUE(waitClose.IsRunning());
    windows->CloseWindow<OtherWindow>();
    Frames(1);
    EXPECT_TRUE(waitClose.IsDone());

    windows->ShowWindow<AnimatedWindow>();
    Frames(7);
    engine::RoutineHandle closing = host->StartRoutine(windows->CloseWindowAndWait<AnimatedWindow>());
    Frames(3);
    // The routine lasts as long as the close clip, which is still playing after three frames and
    // over after eight.
    EXPECT_TRUE(closing.IsRunning());
    Frames(5);
    EXPECT_TRUE(closing.IsDone());
    EXPECT_EQ(windows->GetWindow<AnimatedWindow>(), nullptr);
    // With no such window there is nothing to wait for, so the routine is done as soon as it
    // starts, without a frame.
    EXPECT_TRUE(host->StartRoutine(windows->WaitForWindowClose<AnimatedWindow>()).IsDone());

    // The delay is 0.5 s: after one frame of 0.25 s the window still stands, and the second one
    // closes it.
    host->StartRoutine(windows->GetWindow<PlainWindow>()->CloseWithDelay(0.5f));
    Frames(1, 0.25);
    EXPECT_TRUE(windows->IsWindowVisible<PlainWindow>());
    Frames(1, 0.25);
    EXPECT_EQ(windows->GetWindow<PlainWindow>(), nullptr);
}

TEST_F(WindowsTest, EveryButtonOfAWindowReportsItsClickAlsoOneShownLater) {
    int clicks = 0;
    windows->OnButtonClick.Subscribe([&clicks] { ++clicks; });
    auto* window = windows->ShowWindow<ButtonsWindow>();
    ASSERT_NE(window, nullptr);
    Frames(1);
    // The window covers x from 130 to 230 on the 360 wide screen, so the left button spans 130 to
    // 180 with its middle at 155, and the right one has its middle at 205.
    Click({155, 320});
    EXPECT_EQ(clicks, 1);
    Click({205, 320});  // the right button is still hidden
    Click({10, 10});    // beside the window
    EXPECT_EQ(clicks, 1);
    // This button was inactive when the window was shown, and its click must be reported all the
    // same.
    window->transform().Find("Right")->gameObject()->SetActive(true);
    Frames(1);
    Click({205, 320});
    EXPECT_EQ(clicks, 2);
}

}  // namespace
}  // namespace windowstest
