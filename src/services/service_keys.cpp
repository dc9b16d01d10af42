#include "services/service_keys.h"

namespace game {

// The start-up's build settings hold these keys, all empty by default; until they are
// on this branch the build carries the defaults.
AdUnits AdUnitsFromSettings() { return {}; }

std::string AttributionKey() { return {}; }

}  // namespace game
