// The game's window animation (the shared controller UI/Animations/Window): a window
// slides in from its side while it fades in, raises its events when the clip ends, and
// stays sound when it is hidden, closed or shown again half-way through a clip.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "windows_fixture.h"

namespace windowstest {
namespace {

using game::Window;

// Frame times of a phone at 60 frames a second.
constexpr double kFrame = 1.0 / 60;
// A little longer than the open (0.25 s) and close (0.2 s) clips.
constexpr int kWholeClip = 18;

// These tests show, hide and close a PoppingWindow and step its clips with Play in frames of 1/60
// s, reading the pose through Alpha and Offset between steps. The window's counters and Stack()
// tell when the framework treats it as shown or hidden, which for an uninterrupted clip is at its
// end and not at the call. A call that interrupts a running clip must complete the pending show or
// hide first, so the events stay paired.
class WindowAnimationTest : public WindowsTest {
protected:
    float Alpha(const Window& window) const { return window.GetComponent<engine::CanvasGroup>()->alpha(); }
    float Offset(const Window& window) const {
        return window.GetComponent<engine::RectTransform>()->anchoredPosition3D().y;
    }
    void Play(int frames) { Frames(frames, kFrame); }
};

TEST_F(WindowAnimationTest, AWindowSlidesInAndOutFadingAndIsShownOnlyWhenItHasArrived) {
    // The fixture's prefab sets unscaledTime on the Animator, so the clips advance even at time
    // scale 0.
    engine::Time::SetTimeScale(0);  // a paused game still animates its windows
    PoppingWindow* window = windows->ShowWindow<PoppingWindow>();
    ASSERT_NE(window, nullptr);
    EXPECT_FLOAT_EQ(Alpha(*window), 0) << "its first pose is drawn from the first frame";
    EXPECT_FLOAT_EQ(Offset(*window), -60);
    // Six frames are 0.1 s of the 0.25 s open clip, so both values must lie strictly between their
    // end poses.
    Play(6);
    EXPECT_GT(Alpha(*window), 0);
    EXPECT_LT(Alpha(*window), 1);
    EXPECT_GT(Offset(*window), -60);
    EXPECT_LT(Offset(*window), 0);
    EXPECT_EQ(window->showed, 0);
    // While it slides in, the window is not in the visible stack yet; it joins when the clip ends.
    EXPECT_EQ(Stack(), std::vector<std::string>{});
    Play(kWholeClip - 6);
    EXPECT_FLOAT_EQ(Alpha(*window), 1);
    EXPECT_FLOAT_EQ(Offset(*window), 0);
    EXPECT_EQ(window->showed, 1);
    EXPECT_EQ(Stack(), std::vector<std::string>{"PoppingWindow"});

    window->Hide();
    EXPECT_FALSE(window->GetComponent<engine::CanvasGroup>()->blocksRaycasts()) << "taps pass a leaving window";
    Play(6);
    // A leaving window still counts as visible until its close clip ends, though it no longer
    // takes taps.
    EXPECT_TRUE(window->IsVisible());
    EXPECT_LT(Alpha(*window), 1);
    EXPECT_LT(Offset(*window), 0);
    Play(kWholeClip - 6);
    EXPECT_FALSE(window->IsVisible());
    EXPECT_EQ(window->hided, 1);
    EXPECT_EQ(Stack(), std::vector<std::string>{});
    // The scale is set by a static call and outlives the window, so it is put back.
    engine::Time::SetTimeScale(1);
}

TEST_F(WindowAnimationTest, ClosingWhileItOpensShowsThenHidesItOnceAndDestroysIt) {
    PoppingWindow* window = windows->ShowWindow<PoppingWindow>();
    int shows = 0, hides = 0, closes = 0;
    // Subscribing after ShowWindow is early enough: with an animator, OnShow is raised only once
    // the opening ends or is cut short.
    window->OnShow.Subscribe([&shows](Window*) { ++shows; });
    window->OnHide.Subscribe([&hides](Window*) { ++hides; });
    window->OnClose.Subscribe([&closes](Window*) { ++closes; });
    engine::Ref<PoppingWindow> ref = window;
    Play(3);
    // 0.05 s into the 0.25 s open clip. Close completes the show within the call, so the count is
    // checked before another frame runs.
    window->Close();
    EXPECT_EQ(shows, 1) << "it counts as shown before it leaves";
    EXPECT_EQ(window->showed, 1);
    Play(kWholeClip);
    EXPECT_FALSE(ref);
    EXPECT_EQ(hides, 1);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(Stack(), std::vector<std::string>{});
    EXPECT_TRUE(windows->ThereIsNoHidingWindows());
    EXPECT_EQ(windows->GetWindow<PoppingWindow>(), nullptr);
}

TEST_F(WindowAnimationTest, AShowWhileItLeavesOpensItAgainAndCallsOffItsClose) {
    for (const bool closing : {false, true}) {
        PoppingWindow* window = windows->ShowWindow<PoppingWindow>();
        Play(kWholeClip);
        if (closing) {
            window->Close();
        } else {
            window->Hide();
        }
        Play(3);
        // Three frames are 0.05 s of the 0.2 s close clip, so the window still exists and the same
        // object must come back, even when a close was under way.
        EXPECT_EQ(windows->ShowWindow<PoppingWindow>(), window) << closing;
        EXPECT_EQ(window->hided, 1) << "the hide has ended before the new open";
        Play(kWholeClip);
        EXPECT_TRUE(window->IsVisible()) << closing;
        EXPECT_FLOAT_EQ(Alpha(*window), 1);
        EXPECT_EQ(window->showed, 2);
        // Had the called-off close still run at the end of a clip, the window would be gone from
        // the stack by now.
        EXPECT_EQ(Stack(), std::vector<std::string>{"PoppingWindow"});
        EXPECT_TRUE(windows->ThereIsNoHidingWindows());
        window->Close();
        Play(kWholeClip);
        EXPECT_EQ(windows->GetWindow<PoppingWindow>(), nullptr) << "a later close still closes it";
    }
}

}  // namespace
}  // namespace windowstest
