#pragma once
// A developer's shortcut window over the main screen (opened by --test-window): jumps
// straight to the win, lose, chest, offline and daily screens, and to the bonus stage
// (over the game, until its Back button). Each button first closes this window.

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "ui/parameterless_window.h"

namespace game {

// What templates set on a TestPlayWindow. Its copy constructor copies all of it at once.
struct TestPlayWindowFields {
    engine::Ref<engine::Button> loseButton;
    engine::Ref<engine::Button> winButton;
    engine::Ref<engine::Button> chestWindow;
    engine::Ref<engine::Button> offline;
    engine::Ref<engine::Button> daily;
    engine::Ref<engine::Button> bonusStage;
};

class TestPlayWindow : public ParameterlessWindow, public TestPlayWindowFields {
public:
    static void RegisterFields();

    static constexpr int CHEST_KEYS = 3;
    static constexpr int MAX_OFFLINE_COINS = 299;

    TestPlayWindow() = default;
    TestPlayWindow(const TestPlayWindow& other) : ParameterlessWindow(other), TestPlayWindowFields(other) {}

    bool PlaysWindowSounds() const override { return true; }


    void ShowLose();
    void ShowWin();
    void ShowChests();
    void ShowOffline();
    void ShowDaily();
    void ShowBonusStage();

protected:
    void OnInit() override;
};

}  // namespace game
