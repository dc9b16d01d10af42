/*
 * Reads and writes four integers in PlayerPrefs, each under its own key. A key that was never set
 * reads as 0, so a first run needs no set-up.
 */
#include "save/save_load_operations.h"

#include <limits>

#include "engine/platform/prefs.h"

namespace game {

using engine::PlayerPrefs;

void SaveLoadOperations::SaveGame(int level, int number) {
    PlayerPrefs::SetInt(SAVED_LEVEL_KEY, level);
    PlayerPrefs::SetInt(NUMBER_LEVEL_KEY, number);
}

int SaveLoadOperations::SavedLevel() { return PlayerPrefs::GetInt(SAVED_LEVEL_KEY, 0); }

int SaveLoadOperations::NumberLevel() { return PlayerPrefs::GetInt(NUMBER_LEVEL_KEY, 0); }

void SaveLoadOperations::SaveMoneys(int moneys) {
    PlayerPrefs::SetInt(SAVED_MONEY_KEY, moneys);
}

// A total that would pass the integer's range stops at its edge instead of wrapping.
void SaveLoadOperations::SaveCollectedMoneys(int moneys) {
    // Widened before adding, since the sum of two ints can overflow. With 2147483000 held and 1000
    // added, total is 2147484000 and 2147483647 is stored.
    const long long total = static_cast<long long>(Moneys()) + moneys;
    constexpr long long kMost = std::numeric_limits<int>::max();
    constexpr long long kLeast = std::numeric_limits<int>::min();
    SaveMoneys(static_cast<int>(total > kMost ? kMost : (total < kLeast ? kLeast : total)));
}

int SaveLoadOperations::Moneys() { return PlayerPrefs::GetInt(SAVED_MONEY_KEY, 0); }

int SaveLoadOperations::CollecetdMoneys() {
    const int collected = PlayerPrefs::GetInt(SAVED_COLLECTED_MONEY_KEY, 0);
    // Reset only after the value is read, so an amount is handed out once and the next call
    // returns 0.
    PlayerPrefs::SetInt(SAVED_COLLECTED_MONEY_KEY, 0);
    return collected;
}

}  // namespace game
