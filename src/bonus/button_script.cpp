/*
 * Connects the buttons of a bonus layout to BonusStage and the time scale. Start() subscribes
 * whichever buttons the template has set, and from then on the handlers do the work. A layout is
 * built paused, so StartGame() is what sets it in motion.
 */
#include "bonus/button_script.h"

#include "bonus/bonus_stage.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/templates/component_registry.h"
#include "engine/ui/button.h"
#include "save/save_load_operations.h"

namespace game {

void ButtonScript::Start() {
    if (startButton) startButton->onClick.Subscribe(this, &ButtonScript::StartGame);
    if (restartButton) restartButton->onClick.Subscribe(this, &ButtonScript::Restart);
    if (nextButton) nextButton->onClick.Subscribe(this, &ButtonScript::NextLevel);
    if (backButton) {
        // Decided once for this layout, as OverGame() is not asked again later.
        backButton->gameObject()->SetActive(BonusStage::OverGame());
        backButton->onClick.Subscribe(this, &ButtonScript::Back);
    }
}

void ButtonScript::Back() { BonusStage::Leave(); }

void ButtonScript::StartGame() {
    engine::Time::SetTimeScale(1);
    if (startPanel) startPanel->SetActive(false);
}

// Loads the scene anew rather than resetting objects, so the layout comes back paused behind its
// start card.
void ButtonScript::Restart() { BonusStage::Open(BonusStage::CurrentIndex()); }

void ButtonScript::NextLevel() {
    const int next = BonusStage::NextIndex();
    // Raises the count before the load. Build() then saves the same index with the count it finds,
    // so one finished layout counts once: a count of 4 becomes 5 and stays 5.
    SaveLoadOperations::SaveGame(next, SaveLoadOperations::NumberLevel() + 1);
    BonusStage::Open(next);
}

void ButtonScript::RegisterFields() {
    engine::ComponentRegistry::Register<ButtonScript>("ButtonScript")
        .Field("startButton", &ButtonScript::startButton)
        .Field("restartButton", &ButtonScript::restartButton)
        .Field("nextButton", &ButtonScript::nextButton)
        .Field("startPanel", &ButtonScript::startPanel)
        .Field("backButton", &ButtonScript::backButton);
}

}  // namespace game
