/*
 * Copies the advertising and attribution keys out of the build settings.
 */
#include "services/service_keys.h"

#include "util/settings.h"

namespace game {

AdUnits AdUnitsFromSettings() {
    // Filled by position, so the order must follow the fields of AdUnits.
    return {Settings::ADS_BANNER_UNIT, Settings::ADS_INTERSTITIAL_UNIT, Settings::ADS_REWARD_UNIT,
            Settings::ADS_MEDIATION_KEY};
}

std::string AttributionKey() { return Settings::TENJIN_KEY; }

}  // namespace game
