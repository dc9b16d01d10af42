#include "loot/money.h"

#include "app/session.h"
#include "engine/core/log.h"
#include "engine/templates/component_registry.h"
#include "loot/loot_coin.h"

namespace game {

void Money::Update() {
    if (!isGet || sent_) return;
    sent_ = true;
    auto* coin = GetComponent<LootCoin>();
    if (!coin) {
        engine::LogWarning("Money: no LootCoin on " + gameObject()->name() + " to fly with; the coin is not banked.");
        return;
    }
    if (Session* session = Session::Current()) {
        session->AddEarnedCoins(1);
        session->AddCoinsOnTheWay(1);
        coin->MarkCountedInSession();
    }
    coin->Init(LootCoin::MoveTarget::COUNTER, false, false, count, true);
}

void Money::RegisterFields() {
    engine::ComponentRegistry::Register<Money>("Money").Field("isGet", &Money::isGet).Field("count", &Money::count);
}

}  // namespace game
