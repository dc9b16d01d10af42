#pragma once
// The coin a target with hit points drops when it is hit. Once it is sent off (isGet) it
// waits `count` seconds, flies into the on-screen counter and is banked in the race's
// coins, counted when it leaves so the win screen never misses one still in the air.
// It flies with the LootCoin on the same object.
//
// A coin of the bonus stage (bonusPurse) banks in the bonus stage's own money instead
// (SaveLoadOperations, the preference store) and flies by itself to the top-right corner
// of the view: the bonus stage has no coin counter and its money is not the inventory's.

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace game {

class Money : public engine::Component {
public:
    static void RegisterFields();

    bool isGet = false;
    float count = 0;  // seconds to wait before the flight
    bool bonusPurse = false;
    float flightTime = 0.6f;  // seconds of a bonus coin's flight to the corner

protected:
    void Update() override;

private:
    void SendToCounter();
    void FlyToCorner();

    bool sent_ = false;
    float flown_ = 0;
    engine::Vector3 from_{0, 0, 0};
};

}  // namespace game
