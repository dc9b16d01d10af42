/*
 * Routes the main screen's buttons to the level, the shop and the settings, and switches between a
 * notice and a hint. The buttons are wired in OnInit. Leaving the shop comes back through
 * OnShopLeft, which dresses the session's vehicle again.
 */
#include "screens/main_window.h"

#include "app/equipped_skin.h"
#include "app/g.h"
#include "app/game_loop.h"
#include "app/session.h"
#include "engine/core/game_object.h"
#include "engine/templates/component_registry.h"
#include "market/market.h"
#include "market/market_ui.h"
#include "rewards/set_object_active.h"
#include "screens/settings_window.h"
#include "ui/localized_text.h"
#include "ui/windows_controller.h"
#include "util/format.h"
#include "util/game_exception.h"
#include "util/log.h"

namespace game {

void MainWindow::OnInit() {
    // Each button is optional: a template without one loses only that action.
    if (_playButton) _playButton->onClick.Subscribe(this, &MainWindow::OnPlay);
    if (_shopButton) _shopButton->onClick.Subscribe(this, &MainWindow::OnShop);
    if (_settingsButton) _settingsButton->onClick.Subscribe(this, &MainWindow::OnSettings);
}

void MainWindow::ShowNotice(const std::string& text) {
    // Without a notice object the hint is left alone too, so it cannot be hidden with nothing in
    // its place.
    if (!_notice) return;
    _notice->SetText(text);
    SetObjectActive(_notice.Get(), !text.empty());
    if (_hint) SetObjectActive(_hint.Get(), text.empty());
}

std::string MainWindow::SkippedLevelNotice(uint32_t level) {
    return TranslateWith("LevelSkipped", std::to_string(level));
}

void MainWindow::OnShop() {
    // Every visit reads the market afresh; a market the configs cannot build opens nothing.
    std::shared_ptr<Market> market;
    // The market is built before the window is fetched, so a failure leaves no half-prepared shop
    // on the screen.
    try {
        market = std::make_shared<Market>(kMarketAlias);
    } catch (const GameException& error) {
        Log::Error(Format("The shop cannot open: {0}", error.what()));
        return;
    }
    if (MarketUI* screen = G::Instance()->Windows()->GetOrCreateWindow<MarketUI>()) {
        screen->SetMarket(std::move(market));
        // The window may be one used on an earlier visit and still hold this subscription.
        // Removing it first keeps one per screen: after three visits OnShopLeft still runs once
        // per hide, not three times.
        screen->OnHide.Unsubscribe(this, &MainWindow::OnShopLeft);
        screen->OnHide.Subscribe(this, &MainWindow::OnShopLeft);
        screen->Show();
    }
}

void MainWindow::OnShopLeft(Window*) {
    // The car waiting behind the main screen wears what the player just equipped.
    GameLoop* game = G::Instance()->Game();
    // The game loop, the session and the player's vehicle may each be missing, and then there is
    // nothing to dress.
    Session* session = game ? game->Session() : nullptr;
    if (engine::GameObject* vehicle = session ? session->Player() : nullptr) DressInEquippedSkin(*vehicle);
}

void MainWindow::OnSettings() { G::Instance()->Windows()->ShowWindow<SettingsWindow>(); }

void MainWindow::OnPlay() {
    G::Instance()->Game()->LaunchLevel();
    Hide();
}

void MainWindow::RegisterFields() {
    RegisterWindow<MainWindow>("MainWindow")
        .Field("_playButton", &MainWindow::_playButton)
        .Field("_shopButton", &MainWindow::_shopButton)
        .Field("_settingsButton", &MainWindow::_settingsButton)
        .Field("_notice", &MainWindow::_notice)
        .Field("_hint", &MainWindow::_hint);
}

}  // namespace game
