/*
 * Each frame the bot finds the running GameLoop, subscribes to its events once, and then does at
 * most one thing: wait for its own click to end, wait to quit, click a button, or let the driver
 * steer. The loop's events supply the rest. A launch stores the level id and start time, which the
 * completion turns into the report line. The completion that reaches `levels` sets lastResultAt_,
 * and from then on Update presses and drives nothing and only watches for the moment to quit.
 */
#include "startup/autoplay_bot.h"

#include <cstdio>

#include "app/g.h"
#include "app/game_loop.h"
#include "app/player_progress.h"
#include "app/session.h"
#include "engine/core/frame_profile.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/platform/application.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "rewards/base_reward_section.h"
#include "rewards/item_reward_window.h"
#include "rewards/skip_button.h"
#include "save/save.h"
#include "screens/lose_window.h"
#include "screens/main_window.h"
#include "screens/win_window.h"
#include "ui/windows_controller.h"
#include "vehicle/health_component.h"
#include "vehicle/player_control.h"

namespace game {
namespace {

// SKIP leaves the switch for the final return, so a value outside the enum also prints "SKIP".
// Having no default label lets the compiler warn when an enumerator is added.
const char* ResultName(EnumLevelResult result) {
    switch (result) {
        case EnumLevelResult::WIN:
            return "WIN";
        case EnumLevelResult::FAIL:
            return "FAIL";
        case EnumLevelResult::SKIP:
            break;
    }
    return "SKIP";
}

// Null when the section, its skip button or the button inside is missing; ButtonToPress then goes
// on to the window below.
engine::Button* SkipOf(const BaseRewardSection* section) {
    return section && section->_skipButton ? section->_skipButton->button() : nullptr;
}

engine::Button* TakeOf(const ItemRewardWindow& window) {
    const RewardButton* take = window._rewardButtonsSection ? window._rewardButtonsSection->GetRewardButton() : nullptr;
    return take ? take->_button.Get() : nullptr;
}

PlayerControl* RacingVehicle(const GameLoop& game) {
    engine::GameObject* player = game.Session() ? game.Session()->Player() : nullptr;
    return player ? player->GetComponent<PlayerControl>() : nullptr;
}

}  // namespace

// The windows are checked here because ButtonToPress uses them unchecked. Follow comes before the
// busy test, so a click under way cannot delay the subscriptions.
void AutoplayBot::Update() {
    const engine::FrameProfile::Scope profile(engine::FrameProfile::kBot);
    G* root = G::Instance();
    GameLoop* game = root ? root->Game() : nullptr;
    if (!game || !root->Windows()) return;
    if (game != followed_) Follow(*game);
    if (hand_.busy()) return;

    // This stands before the watchOnly test, so a run that only watches ends as well. With a
    // result at game time 100, the quit comes at the first pressable button, or else on the first
    // frame past 110. One broken level is enough for exit code 1.
    if (lastResultAt_) {
        constexpr double kLongestWaitForTheResultScreen = 10;
        const bool waitedEnough = static_cast<double>(engine::Time::time()) - *lastResultAt_ > kLongestWaitForTheResultScreen;
        if (ButtonToPress() || waitedEnough) engine::Application::RequestQuit(brokenLevels_ > 0 ? 1 : 0);
        return;
    }
    if (watchOnly) return;
    if (engine::Button* button = ButtonToPress()) {
        // Released before the click, because Click clears the held flag itself and does nothing
        // about a held key.
        if (hand_.held()) hand_.Release();
        const engine::Rect area = button->GetComponent<engine::RectTransform>()->WorldRect();
        hand_.Click({area.x + area.width * 0.5f, area.y + area.height * 0.5f});
        return;
    }
    if (PlayerControl* vehicle = RacingVehicle(*game); vehicle && driver) driver->Drive(*vehicle, hand_);
}

// followed_ is a plain pointer, so it is compared with the current loop before use: a loop that G
// no longer holds is not touched.
void AutoplayBot::OnDestroy() {
    if (!followed_ || !G::Instance() || G::Instance()->Game() != followed_) return;
    followed_->OnLaunch.Unsubscribe(this, &AutoplayBot::OnLaunch);
    followed_->OnComplete.Unsubscribe(this, &AutoplayBot::OnComplete);
    followed_->OnLevelBroken.Unsubscribe(this, &AutoplayBot::OnLevelBroken);
}

void AutoplayBot::Follow(GameLoop& game) {
    followed_ = &game;
    game.OnLaunch.Subscribe(this, &AutoplayBot::OnLaunch);
    game.OnComplete.Subscribe(this, &AutoplayBot::OnComplete);
    game.OnLevelBroken.Subscribe(this, &AutoplayBot::OnLevelBroken);
}

void AutoplayBot::OnLevelBroken(uint32_t id, std::string why) {
    ++brokenLevels_;
    if (report) report("level " + std::to_string(id) + " BROKEN: " + why);
}

// OnComplete prints this stored id and measures its seconds from this moment, so both belong to
// the level that was launched.
void AutoplayBot::OnLaunch() {
    levelId_ = static_cast<int>(Save::Progress().LevelId());
    launchedAt_ = static_cast<double>(engine::Time::time());
}

// Every result counts towards `levels`, a FAIL or SKIP as much as a WIN, while OnLevelBroken adds
// nothing to finished_. With `levels` at 3, two wins and a fail end the run.
void AutoplayBot::OnComplete(EnumLevelResult result) {
    ++finished_;
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.1f", static_cast<double>(engine::Time::time()) - launchedAt_);
    const Session* session = Session::Current();
    const int coins = session ? session->EarnedCoins() : 0;
    if (report) {
        report("level " + std::to_string(levelId_) + " " + ResultName(result) + " " + seconds + "s " +
               std::to_string(coins) + " coins");
    }
    // How much a level took out of the bot, for tuning its dangers (--log-level info).
    const engine::GameObject* player = session ? session->Player() : nullptr;
    if (const auto* health = player ? player->GetComponent<HealthComponent>() : nullptr) {
        char left[48];
        std::snprintf(left, sizeof left, "%.0f of %.0f", static_cast<double>(health->Health()),
                      static_cast<double>(health->MaxHealth()));
        engine::LogInfo("level " + std::to_string(levelId_) + " ended with health " + left);
    }
    if (levels && finished_ >= *levels) lastResultAt_ = static_cast<double>(engine::Time::time());
}

// Remembers the kind of each window, so the casts run once per window and not every frame. Entries
// whose window is gone are dropped when a new one is added, which keeps the list short.
AutoplayBot::Screen AutoplayBot::ScreenOf(Window& window) const {
    for (const KnownWindow& known : knownWindows_) {
        if (known.window.Get() == &window) return known.screen;
    }
    Screen screen = Screen::Other;
    if (dynamic_cast<const MainWindow*>(&window)) screen = Screen::Main;
    if (dynamic_cast<const WinWindow*>(&window)) screen = Screen::Win;
    if (dynamic_cast<const ItemRewardWindow*>(&window)) screen = Screen::ItemReward;
    if (dynamic_cast<const LoseWindow*>(&window)) screen = Screen::Lose;
    std::erase_if(knownWindows_, [](const KnownWindow& known) { return !known.window; });
    knownWindows_.push_back({&window, screen});
    return screen;
}

engine::Button* AutoplayBot::ButtonToPress() const {
    // The screens above the one that waits for the player (the coin counter, say) only
    // show things; the bot looks through them as a player does.
    const auto& visible = G::Instance()->Windows()->GetVisibleStack();
    // Walks from the top of the stack down. A window of another kind, or one without its button,
    // is passed over.
    for (auto window = visible.rbegin(); window != visible.rend(); ++window) {
        Window* shown = window->Get();
        if (!shown) continue;
        engine::Button* button = nullptr;
        switch (ScreenOf(*shown)) {
            case Screen::Main: button = static_cast<const MainWindow*>(shown)->_playButton.Get(); break;
            case Screen::Win: button = SkipOf(static_cast<const WinWindow*>(shown)->_rewardButtonsSection.Get()); break;
            // A full level-reward bar offers its item: the bot takes it, as a player would.
            case Screen::ItemReward: button = TakeOf(*static_cast<const ItemRewardWindow*>(shown)); break;
            case Screen::Lose: button = SkipOf(static_cast<const LoseWindow*>(shown)->_rewardButtonsSection.Get()); break;
            case Screen::Other: break;
        }
        // The first window that has a button decides, even if it cannot be pressed yet: a win
        // screen whose skip button is still disabled gives null, not the Play button beneath it.
        if (button) return CanPress(button) ? button : nullptr;
    }
    return nullptr;
}

}  // namespace game
