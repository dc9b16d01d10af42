#pragma once
// The bonus stage's own small save: the layout it is on, how many layouts were finished
// and its money, kept as plain integers in the preference store (prefs.json). It never
// touches the encrypted save, so the bonus stage's money is its own and not the coins of
// the inventory.

namespace game {

class SaveLoadOperations {
public:
    static constexpr const char* SAVED_LEVEL_KEY = "Savedlevel";
    static constexpr const char* NUMBER_LEVEL_KEY = "Numberlevel";
    static constexpr const char* SAVED_MONEY_KEY = "SavedMoney";
    static constexpr const char* SAVED_COLLECTED_MONEY_KEY = "SavedCollectedMoney";

    static void SaveGame(int level, int number);
    static int SavedLevel();
    static int NumberLevel();
    // Sets the money total.
    static void SaveMoneys(int moneys);
    // Adds to the money total.
    static void SaveCollectedMoneys(int moneys);
    static int Moneys();
    // The collected money waiting to be counted (nothing in the game writes it); reading
    // it resets it to 0.
    static int CollecetdMoneys();
};

}  // namespace game
