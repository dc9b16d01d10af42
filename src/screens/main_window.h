#pragma once
// The screen that waits for the player before every level: Play launches the level,
// Shop opens the market and Settings the settings.

#include "engine/core/object.h"
#include <string>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "ui/parameterless_window.h"

namespace game {

class MainWindow : public ParameterlessWindow {
public:
    static constexpr const char* kMarketAlias = "@market/market";

    static void RegisterFields();

    engine::Ref<engine::Button> _playButton;
    engine::Ref<engine::Button> _shopButton;
    engine::Ref<engine::Button> _settingsButton;
    // A line above Play telling the player why the level is not the one they expected;
    // its object is shown only while there is something to tell.
    engine::Ref<engine::Text> _notice;

    // Shows text in the notice, or hides the notice when text is empty.
    void ShowNotice(const std::string& text);

protected:
    void OnInit() override;

private:
    void OnPlay();
    void OnShop();
    void OnShopLeft(Window* shop);
    void OnSettings();
};

}  // namespace game
