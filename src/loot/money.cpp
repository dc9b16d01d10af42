/*
 * Sends a dropped coin off once isGet is set, by one of two routes chosen by bonusPurse. The first
 * Update after that does the one-time work: an ordinary coin is credited to the session and handed
 * to its LootCoin, while a bonus coin is saved at once. From the next Update on, only the bonus
 * coin is still driven here, first through its wait and then along its flight.
 */
#include "loot/money.h"

#include <algorithm>

#include "app/session.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/templates/component_registry.h"
#include "loot/loot_coin.h"
#include "save/save_load_operations.h"

namespace game {

void Money::Update() {
    if (!isGet) return;
    if (!sent_) {
        // Set before either route runs, so a coin is banked at most once. It also means that a
        // coin without a LootCoin is not tried again and warns only once.
        sent_ = true;
        from_ = transform().position();
        if (bonusPurse) {
            SaveLoadOperations::SaveCollectedMoneys(1);
        } else {
            SendToCounter();
        }
        return;
    }
    if (bonusPurse) FlyToCorner();
}

void Money::SendToCounter() {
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

// After its wait the coin moves on the straight line to the point the camera shows at
// its top-right corner, at the coin's own depth, and is gone when it gets there.
void Money::FlyToCorner() {
    if (count > 0) {
        count -= engine::Time::deltaTime();
        // The start point follows the object during the wait, so the flight begins from where the
        // coin is when the wait ends.
        from_ = transform().position();
        return;
    }
    flown_ += engine::Time::deltaTime();
    // The share of the flight done, capped at 1: 0.3 s of a 0.6 s flight gives 0.5. A zero or
    // negative flightTime ends the flight in one step instead of dividing by it.
    const float t = flightTime > 0 ? std::min(1.0f, flown_ / flightTime) : 1.0f;
    if (const engine::Camera* camera = engine::Camera::main()) {
        const float depth = camera->WorldToViewportPoint(from_).z;
        // Worked out again on each frame, so the end point keeps up with a moving camera. With no
        // main camera the coin stays put but still expires on time.
        const engine::Vector3 corner = camera->ViewportToWorldPoint({1, 1, depth});
        transform().SetPosition(from_ + (corner - from_) * t);
    }
    if (t >= 1) engine::GameObject::Destroy(gameObject());
}

void Money::RegisterFields() {
    engine::ComponentRegistry::Register<Money>("Money")
        .Field("isGet", &Money::isGet)
        .Field("count", &Money::count)
        .Field("bonusPurse", &Money::bonusPurse)
        .Field("flightTime", &Money::flightTime);
}

}  // namespace game
