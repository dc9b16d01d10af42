#pragma once
// The build settings' keys for the outside services, read in one place.

#include <string>

namespace game {

struct AdUnits {
    std::string banner;
    std::string interstitial;
    std::string reward;
    std::string mediationKey;
};

// The mediation wrappers' ad-unit identifiers and mediation key.
AdUnits AdUnitsFromSettings();
// The attribution service's key.
std::string AttributionKey();

}  // namespace game
