#pragma once
// The screen that waits for the player before every level: Play launches the level,
// Shop opens the market and Settings the settings.

#include "engine/core/object.h"
#include <cstdint>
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
    // A line telling the player why the level is not the one they expected; its object is
    // shown only while there is something to tell, in place of the control hint (a phone
    // on its side has no room for both above the shop and buff row).
    engine::Ref<engine::Text> _notice;
    engine::Ref<engine::Text> _hint;

    // Shows text in the notice instead of the hint, or hides the notice when text is empty.
    void ShowNotice(const std::string& text);
    // What the notice says when level could not be built and the next one is offered.
    static std::string SkippedLevelNotice(uint32_t level);

protected:
    void OnInit() override;

private:
    void OnPlay();
    void OnShop();
    void OnShopLeft(Window* shop);
    void OnSettings();
};

}  // namespace game
