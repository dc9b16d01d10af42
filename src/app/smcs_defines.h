#pragma once
// The compiler switches the mobile build was made with: two silenced warnings, the
// development flag, the switches that enable the attribution, social and analytics
// integrations, and the analytics SDK's location tracking turned off. Kept as a record;
// nothing reads it at run time.

namespace game {

struct SmcsDefines {
    static constexpr const char* DEFINES =
        "-nowarn:4014 -nowarn:1030 -define:GAME_IS_DEV -define:TENJIN_ENABLED -define:FACEBOOK_ENABLED "
        "-define:APP_METRICA_ENABLED -define:APP_METRICA_TRACK_LOCATION_DISABLED";
};

}  // namespace game
