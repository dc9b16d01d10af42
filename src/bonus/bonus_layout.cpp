/*
 * Judges a bonus layout from which end card is active and keeps the cow label up to date. No
 * result is stored: outcome() reads the cards anew on each call, so whatever activates a card ends
 * the layout. Update() itself brings about only the loss.
 */
#include "bonus/bonus_layout.h"

#include "bonus/control.h"
#include "bonus/spawn_fly_cows.h"
#include "engine/core/game_object.h"
#include "engine/templates/component_registry.h"
#include "engine/ui/text.h"
#include "ui/localized_text.h"
#include "vehicle/health_component.h"

namespace game {

// The lose card is asked first, so a layout with both cards showing counts as failed.
BonusLayout::Outcome BonusLayout::outcome() const {
    if (_lose && _lose->activeSelf()) return Outcome::FAIL;
    if (_win && _win->activeSelf()) return Outcome::WIN;
    return Outcome::PLAYING;
}

SpawnFlyCows* BonusLayout::Cows() const { return gameObject()->GetComponentInChildren<SpawnFlyCows>(true); }

void BonusLayout::Update() {
    if (_cowsLabel) {
        if (const SpawnFlyCows* cows = Cows()) {
            _cowsLabel->SetText(TranslateWith("BonusCows", std::to_string(cows->caught) + " / " + std::to_string(cows->spawn)));
        }
    }
    // Once a card shows, the health check ends, so a death after the win cannot turn it into a
    // loss.
    if (!_player || outcome() != Outcome::PLAYING) return;
    const auto* health = _player->GetComponent<HealthComponent>();
    if (!health || !health->IsDead()) return;
    if (auto* control = _player->GetComponent<Control>()) control->Stop();
    // Makes outcome() return FAIL, which keeps this branch from running again next frame.
    if (_lose) _lose->SetActive(true);
}

void BonusLayout::RegisterFields() {
    engine::ComponentRegistry::Register<BonusLayout>("BonusLayout")
        .Field("title", &BonusLayout::title)
        .Field("_win", &BonusLayout::_win)
        .Field("_lose", &BonusLayout::_lose)
        .Field("_player", &BonusLayout::_player)
        .Field("_cowsLabel", &BonusLayout::_cowsLabel);
}

}  // namespace game
