#pragma once
// The screen that waits for the player before every level: Play launches the level,
// Shop opens the market and Settings the settings.

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "ui/parameterless_window.h"

namespace game {

class MainWindow : public ParameterlessWindow {
public:
    static constexpr const char* kMarketAlias = "@market/market";

    static void RegisterFields();

    engine::Ref<engine::Button> _playButton;
    engine::Ref<engine::Button> _shopButton;
    engine::Ref<engine::Button> _settingsButton;

protected:
    void OnInit() override;

private:
    void OnPlay();
    void OnShop();
    void OnShopLeft(Window* shop);
    void OnSettings();
};

}  // namespace game
