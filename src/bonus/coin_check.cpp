/*
 * Keeps a text label in step with the saved bonus money by comparing the total each frame with the
 * last one shown, money_.
 */
#include "bonus/coin_check.h"

#include <string>

#include "engine/templates/component_registry.h"
#include "engine/ui/animator.h"
#include "engine/ui/text.h"
#include "save/save_load_operations.h"

namespace game {

void CoinCheck::Start() {
    // Taken over before the first comparison, so money from earlier does not play the animation on
    // opening.
    money_ = SaveLoadOperations::Moneys();
    Show();
}

void CoinCheck::Update() {
    const int money = SaveLoadOperations::Moneys();
    // Rewrites the text only on a change, upwards or downwards.
    if (money == money_) return;
    if (auto* animator = GetComponent<engine::Animator>()) animator->Play("moneyAnim");
    money_ = money;
    Show();
}

void CoinCheck::Show() {
    if (auto* label = GetComponent<engine::Text>()) label->SetText(std::to_string(money_));
}

void CoinCheck::RegisterFields() { engine::ComponentRegistry::Register<CoinCheck>("CoinCheck"); }

}  // namespace game
