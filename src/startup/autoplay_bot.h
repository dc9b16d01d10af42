#pragma once
// The bot that plays the whole game headless: it presses the buttons of the screen on
// top (Play on the main screen, the way on from a win or lose screen) and drives the
// vehicle through its profile's driver, all through scripted input as a player's hand
// would. It reports every finished level as one line and asks the game to quit after the
// last.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/level_result.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "startup/autoplay_hand.h"
#include "startup/bot_driver.h"

namespace engine {
class Button;
}

namespace game {

class GameLoop;
class Window;

class AutoplayBot : public engine::Component {
public:
    // Levels to play before quitting; none: play on until the game is closed.
    std::optional<int> levels;
    // Receives "level <id> <WIN|FAIL> <seconds>s" once a level's result is known, and
    // "level <id> BROKEN: <why>" for a level that could not be built.
    std::function<void(const std::string&)> report;
    // Drives the vehicle in a race; none: the bot never touches the controls.
    std::unique_ptr<BotDriver> driver;
    // Presses nothing at all, only reports (a replay plays the recorded presses).
    bool watchOnly = false;

    int finishedLevels() const { return finished_; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void Follow(GameLoop& game);
    void OnLaunch();
    void OnComplete(EnumLevelResult result);
    void OnLevelBroken(uint32_t id, std::string why);
    // The button the screen on top offers the player, when it can be pressed now.
    engine::Button* ButtonToPress() const;
    // The screens whose buttons the bot presses; each window's is looked up once, as the
    // bot looks at the screens every frame.
    enum class Screen { Other, Main, Win, ItemReward, Lose };
    struct KnownWindow {
        engine::Ref<Window> window;
        Screen screen = Screen::Other;
    };
    Screen ScreenOf(Window& window) const;

    AutoplayHand hand_;
    GameLoop* followed_ = nullptr;
    int finished_ = 0;
    // Levels that could not be built: the run still plays on, and ends as a failure.
    int brokenLevels_ = 0;
    int levelId_ = 0;
    double launchedAt_ = 0;
    // After the last level: the game time of its result. The run ends once the result
    // screen offers its way on (unpressed, so a last-frame screenshot shows that screen),
    // or a few seconds later if it never does.
    std::optional<double> lastResultAt_;
    mutable std::vector<KnownWindow> knownWindows_;
};

}  // namespace game
