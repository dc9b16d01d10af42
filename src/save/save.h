#pragma once
// The static holder of the live objects that keep the player's progress: the level
// progress, the inventory and the buff levels. All three are made together, in that
// order, the first time any of them is asked for, and start empty until the save manager
// loads them. Making the progress reads the level catalogue, so GameSettings::Load comes
// first; if making them fails, nothing is kept and the next call tries again.
//
// The three classes belong to the level flow and the market, above the save layer, so
// they are only named here; include their own headers to use them. The objects are made
// in app/save_objects.cpp, where all three are known.

namespace game {

class Buffs;
class Inventory;
class PlayerProgress;

class Save {
public:
    Save() = delete;

    static PlayerProgress& Progress();
    static game::Inventory& Inventory();
    static game::Buffs& Buffs();

    // Forgets the three objects (for tests); the next use makes new ones. Whoever
    // registered them with a save manager must unregister them first.
    static void Reset();
};

}  // namespace game
