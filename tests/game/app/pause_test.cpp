// The pause during a race: Esc or P (or a gamepad's Start), or the window losing focus,
// opens the pause window and stops the game's time; Resume (or the key again) gives it
// back. Nothing pauses outside a race. The window's sound switch and Quit, and the click
// every button makes. A gamepad alone plays the whole way.

#include <SDL_events.h>
#include <SDL_gamecontroller.h>
#include <gtest/gtest.h>

#include <string>

#include "app/g.h"
#include "app/game_loop.h"
#include "app/level.h"
#include "app/loader.h"
#include "app/session.h"
#include "engine/core/time.h"
#include "engine/input/input_script.h"
#include "engine/input/sdl_input.h"
#include "engine/platform/application.h"
#include "engine/ui/rect_transform.h"
#include "game/app/app_fixture.h"
#include "screens/main_window.h"
#include "screens/pause_window.h"
#include "screens/tutorial_window.h"
#include "services/player_switches.h"
#include "services/sound.h"
#include "ui/windows_controller.h"
#include "vehicle/player_control.h"

namespace game::app_test {
namespace {

using engine::InputScript;
using engine::KeyCode;
using engine::ScriptTime;

class PauseTest : public AppTest {
protected:
    // The key the game remembers each successful save by.
    static constexpr const char* kSavedVersionKey = "last_save_app_version";

    void SetUp() override {
        engine.scenes().LoadScene(kLoaderSceneName);
        ASSERT_TRUE(FramesUntil([this] {
            return !engine.scenes().GetSceneByName(kLoaderSceneName) && G::Instance() && G::Instance()->Windows() &&
                   Windows().IsWindowVisible<MainWindow>();
        }));
        ASSERT_FALSE(engine::PlayerPrefs::HasKey(kSavedVersionKey)) << "nothing saved before the test acts";
    }
    void TearDown() override { engine::Time::SetTimeScale(1); }

    static WindowsController& Windows() { return *G::Instance()->Windows(); }
    static bool Paused() { return Windows().IsWindowVisible<PauseWindow>(); }
    static PauseWindow& Pause() { return *Windows().GetWindow<PauseWindow>(); }
    static PlayerControl& Vehicle() {
        return *G::Instance()->Game()->Session()->Level()->Player()->GetComponent<PlayerControl>();
    }
    static engine::Vector3 VehiclePosition() { return Vehicle().transform().position(); }

    void Frames(int count) { engine.RunFrames(count, 0.02); }
    // Plays a script from the next frame and runs the frames it takes.
    void Play(InputScript script, int frames) {
        engine::Input::Current().Play(std::move(script));
        Frames(frames);
    }
    void Press(KeyCode key) { Play(InputScript().PressKey(ScriptTime::Frame(0), key).ReleaseKey(ScriptTime::Frame(1), key), 2); }
    void Click(const engine::Component& target) {
        const engine::Rect area = target.GetComponent<engine::RectTransform>()->WorldRect();
        const engine::Vector2 centre{area.x + area.width * 0.5f, area.y + area.height * 0.5f};
        Play(InputScript().PressPointer(ScriptTime::Frame(0), centre).ReleasePointer(ScriptTime::Frame(1)), 2);
    }
    // A synthetic controller button pressed and let go, as the window hands SDL's events on.
    void PadPress(Uint8 button) {
        SDL_Event event{};
        event.cbutton.button = button;
        event.type = SDL_CONTROLLERBUTTONDOWN;
        engine::FeedSdlEvent(event);
        Frames(1);
        event.type = SDL_CONTROLLERBUTTONUP;
        engine::FeedSdlEvent(event);
        Frames(1);
    }
    static void PadStickY(Sint16 value) {
        SDL_Event event{};
        event.type = SDL_CONTROLLERAXISMOTION;
        event.caxis.axis = SDL_CONTROLLER_AXIS_LEFTY;
        event.caxis.value = value;
        engine::FeedSdlEvent(event);
    }
    // Play on the main screen, then the countdown until the vehicle drives.
    void StartRace() {
        Click(*Windows().GetWindow<MainWindow>()->_playButton);
        ASSERT_TRUE(FramesUntil([] { return Vehicle().gameActive; }, 300));
        Frames(10);
    }
};

TEST_F(PauseTest, EscDuringARaceStopsTimeAndResumeRunsItAgain) {
    StartRace();
    // The first level teaches: its hint slows the game while it shows.
    ASSERT_TRUE(FramesUntil([] { return engine::Time::timeScale() == TutorialWindow::SLOW_MOTION_VALUE; }, 300));
    Press(KeyCode::Escape);
    ASSERT_TRUE(Paused());
    EXPECT_EQ(engine::Time::timeScale(), 0);
    const engine::Vector3 stoppedAt = VehiclePosition();
    Frames(30);
    EXPECT_EQ(VehiclePosition(), stoppedAt) << "the race does not advance";
    EXPECT_FALSE(Vehicle().enabled()) << "a tap on the pause window never steers";

    Click(*Pause()._resumeButton);
    EXPECT_FALSE(Paused());
    EXPECT_EQ(engine::Time::timeScale(), TutorialWindow::SLOW_MOTION_VALUE) << "the time the race had";
    EXPECT_TRUE(Sound::IsPlaying(G::kButtonClickSound)) << "every button press is heard";
    Frames(10);
    EXPECT_GT(VehiclePosition().x, stoppedAt.x);
    EXPECT_TRUE(Vehicle().enabled());
}

TEST_F(PauseTest, AGamepadAloneStartsSteersPausesAndResumesTheRace) {
    PadPress(SDL_CONTROLLER_BUTTON_A);  // the main screen's default button: Play
    ASSERT_TRUE(FramesUntil([] { return Vehicle().gameActive; }, 300)) << "A pressed Play";
    Frames(10);

    PadStickY(-32768);  // pushed all the way up
    Frames(5);
    EXPECT_TRUE(Vehicle().HasInput().Value()) << "the stick drags";
    EXPECT_GT(Vehicle().direction.y, 0) << "up climbs";
    PadStickY(0);
    Frames(2);
    EXPECT_FALSE(Vehicle().HasInput().Value()) << "back at rest the drag is let go";

    PadPress(SDL_CONTROLLER_BUTTON_START);
    ASSERT_TRUE(Paused());
    PadPress(SDL_CONTROLLER_BUTTON_A);  // the pause window's default button: Resume
    EXPECT_FALSE(Paused());
    EXPECT_TRUE(Vehicle().enabled());
}

TEST_F(PauseTest, PTogglesThePauseWhichNeverStacks) {
    StartRace();
    Press(KeyCode::P);
    ASSERT_TRUE(Paused());
    engine::Application::NotifyFocus(false);  // a second reason to pause while paused
    Press(KeyCode::Escape);
    EXPECT_FALSE(Paused());
    EXPECT_EQ(engine::Time::timeScale(), 1) << "the race's time, not the stopped time";
}

TEST_F(PauseTest, NothingPausesOnTheMainScreenOrAfterTheRace) {
    Press(KeyCode::P);
    engine::Application::NotifyFocus(false);
    EXPECT_FALSE(Paused()) << "main screen";
    EXPECT_EQ(engine::Time::timeScale(), 1);
    engine::Application::NotifyFocus(true);

    StartRace();
    G::Instance()->Game()->Session()->Level()->Lose();
    Frames(1);
    Press(KeyCode::Escape);
    engine::Application::NotifyFocus(false);
    EXPECT_FALSE(Paused()) << "lose screen";
    EXPECT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(PauseTest, LosingFocusDuringARaceSavesAndPausesUntilThePlayerResumes) {
    StartRace();
    engine::Application::NotifyFocus(false);
    EXPECT_EQ(engine::PlayerPrefs::GetString(kSavedVersionKey), "0.01.0");
    EXPECT_TRUE(Paused());
    engine::Application::NotifyFocus(true);
    Frames(5);
    EXPECT_TRUE(Paused());
    EXPECT_EQ(engine::Time::timeScale(), 0);
}

TEST_F(PauseTest, TheSoundButtonFlipsThePlayersSwitchAndSaysWhichWay) {
    StartRace();
    Press(KeyCode::Escape);
    EXPECT_EQ(Pause()._soundLabel->text(), "SOUND: ON");
    Click(*Pause()._soundButton);
    EXPECT_FALSE(PlayerSwitches::SoundIsActive());
    EXPECT_TRUE(Sound::IsMuted());
    EXPECT_EQ(engine::PlayerPrefs::GetInt(PlayerSwitches::SOUND_KEY), 0);
    EXPECT_EQ(Pause()._soundLabel->text(), "SOUND: OFF");
    Click(*Pause()._soundButton);
    EXPECT_TRUE(PlayerSwitches::SoundIsActive());
    EXPECT_FALSE(Sound::IsMuted());
    EXPECT_EQ(Pause()._soundLabel->text(), "SOUND: ON");
    EXPECT_TRUE(Paused()) << "the switch leaves the game paused";
}

TEST_F(PauseTest, QuitAsksTheGameToEndAndTheEndSaves) {
    StartRace();
    Press(KeyCode::Escape);
    Click(*Pause()._quitButton);
    EXPECT_TRUE(engine::Application::QuitRequested());
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(kSavedVersionKey));
    engine::Application::RaiseQuit();  // what the frame loop does once it stops
    EXPECT_EQ(engine::PlayerPrefs::GetString(kSavedVersionKey), "0.01.0");
}

TEST_F(PauseTest, CtrlQAsksTheGameToEndFromAnyScreenButQAloneDoesNot) {
    Press(KeyCode::Q);
    EXPECT_FALSE(engine::Application::QuitRequested());
    Play(InputScript()
             .PressKey(ScriptTime::Frame(0), KeyCode::RightControl)
             .PressKey(ScriptTime::Frame(1), KeyCode::Q)
             .ReleaseKey(ScriptTime::Frame(2), KeyCode::Q)
             .ReleaseKey(ScriptTime::Frame(2), KeyCode::RightControl),
         3);
    EXPECT_TRUE(engine::Application::QuitRequested());
}

}  // namespace
}  // namespace game::app_test
