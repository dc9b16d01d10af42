/*
 * Shows an interstitial and a reward section after a loss, then acts on the result the section
 * reports. OnInit hands the section its callback once, and each showing starts the section again
 * through OnShowed.
 */
#include "screens/lose_window.h"

#include "app/g.h"
#include "app/game_loop.h"
#include "engine/templates/component_registry.h"
#include "services/ads.h"
#include "ui/windows_controller.h"
#include "util/error.h"

namespace game {

void LoseWindow::OnInit() {
    // OnShowed and the result handler use the section without a null check, so a template that
    // lacks it has to stop here.
    Error::Verify(static_cast<bool>(_rewardButtonsSection), "LoseWindow needs its _rewardButtonsSection.");
    _rewardButtonsSection->SetCallback([this](EnumRewardResult result) { OnRewardSectionResult(result); });
}

void LoseWindow::OnShowed() {
    Ads::ShowInterstitial("lose");
    _rewardButtonsSection->Begin();
    _rewardButtonsSection->HideRewardButton();
}

void LoseWindow::OnRewardSectionResult(EnumRewardResult result) {
    switch (result) {
        case EnumRewardResult::FAIL:
            _rewardButtonsSection->Begin();
            return;
        case EnumRewardResult::SKIP:
            // The visible windows are hidden before the new level is created, so this screen does
            // not stay over it.
            G::Instance()->Windows()->HideVisibleStack();
            G::Instance()->Game()->CreateLevel();
            return;
        case EnumRewardResult::NEED_REWARD:
            return;
    }
}

void LoseWindow::RegisterFields() {
    RegisterWindow<LoseWindow>("LoseWindow")
        .Field("_rewardButtonsSection", &LoseWindow::_rewardButtonsSection);
}

}  // namespace game
