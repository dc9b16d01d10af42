#pragma once
// The coin a target with hit points drops when it is hit. Once it is sent off (isGet) it
// waits `count` seconds, flies into the on-screen counter and is banked in the race's
// coins, counted when it leaves so the win screen never misses one still in the air.
// It flies with the LootCoin on the same object.

#include "engine/core/component.h"

namespace game {

class Money : public engine::Component {
public:
    static void RegisterFields();

    bool isGet = false;
    float count = 0;  // seconds to wait before the flight

protected:
    void Update() override;

private:
    bool sent_ = false;
};

}  // namespace game
