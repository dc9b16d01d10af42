// The countdown that opens a level: its timing, its sounds, the pre-play action one
// second in, and the boss level's message.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "screens/confetti_burst.h"
#include "screens/traffic_light_window.h"
#include "support/screens_fixture.h"

namespace screenstest {
namespace {

using game::TrafficLightWindow;

// Shows the countdown window in the constructor but leaves its routine to the tests, which can
// therefore change the message before the lamps start.
class TrafficLightTest : public ScreensTest {
protected:
    TrafficLightTest() {
        // The countdown runs on an object of its own, not on the window, and its handle tells when
        // it is over.
        runner = engine::GameObject::Create("Level")->AddComponent<enginetest::Recorder>();
        window = windows->ShowWindow<TrafficLightWindow>(std::function<void()>([this] { ++preplay; }));
    }

    // Which sprite each lamp shows: "off", "red" or "green".
    std::string Lamps() const {
        // Builds one letter per lamp in the window's order, R for red, G for green and a dash for
        // any other sprite, so two red lamps read "RR-". Sprites are compared by identity with the
        // window's own red and green ones.
        std::string lamps;
        for (const auto& lamp : window->_trafficLight) {
            const engine::Sprite* sprite = lamp->sprite();
            lamps += sprite == window->_redLight.Get() ? "R" : sprite == window->_greenLight.Get() ? "G" : "-";
        }
        return lamps;
    }

    TrafficLightWindow* window = nullptr;
    enginetest::Recorder* runner = nullptr;
    int preplay = 0;
};

TEST_F(TrafficLightTest, TwoRedLampsThenGreenHalfASecondApartWithTheirSounds) {
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->_message->gameObject()->activeSelf());
    EXPECT_FALSE(window->_bossMessage->gameObject()->activeSelf());
    const engine::RoutineHandle countdown = runner->StartRoutine(window->WorkRoutine(2));

    struct Step {
        int frames;  // of 0.1 s, since the last step
        std::string lamps;
        int preplay;
        bool light1, light2, message, running;
    };
    // Frames count from the step before: 4 + 2 + 3 + 2 + 5 + 5 = 21, or 2.1 s in all. The samples
    // stand 0.1 s off the half-second marks, as 0.4 and 0.6 do around 0.5, so rounding in the
    // summed frame times cannot tip a check over.
    const std::vector<Step> steps{
        {4, "---", 0, false, false, true, true},   // 0.4 s
        {2, "R--", 0, true, false, true, true},    // 0.6 s
        {3, "R--", 0, true, false, true, true},    // 0.9 s
        {2, "RR-", 1, true, false, true, true},    // 1.1 s: the opponent appears
        {5, "RRG", 1, true, true, false, true},    // 1.6 s: green, the message goes
        {5, "RRG", 1, true, true, false, false},   // 2.1 s: over
    };
    double at = 0;
    for (const Step& step : steps) {
        Frames(step.frames, 0.1);
        at += step.frames * 0.1;
        EXPECT_EQ(Lamps(), step.lamps) << at << " s";
        EXPECT_EQ(preplay, step.preplay) << at << " s";
        EXPECT_EQ(game::Sound::IsPlaying("TrafficLight1"), step.light1) << at << " s";
        EXPECT_EQ(game::Sound::IsPlaying("TrafficLight2"), step.light2) << at << " s";
        EXPECT_EQ(window->_message->gameObject()->activeSelf(), step.message) << at << " s";
        EXPECT_EQ(countdown.IsRunning(), step.running) << at << " s";
    }
    // Green throws confetti in front of the camera, gone two seconds later.
    auto* confetti = engine::Camera::main()->gameObject()->GetComponentInChildren<game::ConfettiBurst>();
    ASSERT_NE(confetti, nullptr);
    // Green came between 1.1 s and 1.6 s, so these 2.1 s end past the confetti's two seconds
    // wherever in that span it was thrown.
    Frames(21, 0.1);
    EXPECT_EQ(engine::Camera::main()->gameObject()->GetComponentInChildren<game::ConfettiBurst>(), nullptr);
}

TEST_F(TrafficLightTest, ABossLevelShowsItsOwnMessageAndAFreshShowStartsDark) {
    window->ActivateBossText();
    EXPECT_TRUE(window->_bossMessage->gameObject()->activeSelf());
    EXPECT_FALSE(window->_message->gameObject()->activeSelf());
    runner->StartRoutine(window->WorkRoutine(2));
    // After 2.5 s the countdown is over and its lamps are lit, which gives the second showing
    // something to clear.
    Frames(25, 0.1);
    window->Hide();
    windows->ShowWindow<TrafficLightWindow>(std::function<void()>([] {}));
    // Lamps() still reads through the pointer from the first showing, so this relies on ShowWindow
    // bringing back the same instance.
    EXPECT_EQ(Lamps(), "---");
    EXPECT_TRUE(window->_message->gameObject()->activeSelf());
    EXPECT_FALSE(window->_bossMessage->gameObject()->activeSelf());
}

}  // namespace
}  // namespace screenstest
