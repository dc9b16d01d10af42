/*
 * Maps bot profiles to their command-line names and to their drivers. Lookups in both directions
 * go through BotProfileName, so the spelling lives in one switch.
 */
#include "startup/bot_profile.h"

#include <array>

#include "startup/autoplay_driver.h"
#include "startup/novice_driver.h"

namespace game {
namespace {

// A profile left out here can be neither parsed nor offered by --autoplay, even if the switches
// below handle it.
constexpr std::array kProfiles{BotProfile::Expert, BotProfile::Novice, BotProfile::Idle};

}  // namespace

std::string BotProfileName(BotProfile profile) {
    switch (profile) {
        case BotProfile::Expert: return "expert";
        case BotProfile::Novice: return "novice";
        case BotProfile::Idle: break;
    }
    return "idle";
}

std::vector<std::string> BotProfileNames() {
    std::vector<std::string> names;
    for (const BotProfile profile : kProfiles) names.push_back(BotProfileName(profile));
    return names;
}

std::optional<BotProfile> ParseBotProfile(std::string_view name) {
    for (const BotProfile profile : kProfiles) {
        // The match is exact, so "Expert" gives nullopt.
        if (BotProfileName(profile) == name) return profile;
    }
    return std::nullopt;
}

std::unique_ptr<BotDriver> MakeBotDriver(BotProfile profile, uint32_t runSeed) {
    switch (profile) {
        case BotProfile::Expert: return std::make_unique<AutoplayDriver>();
        case BotProfile::Novice: return std::make_unique<NoviceDriver>(runSeed);
        case BotProfile::Idle: break;
    }
    return nullptr;
}

}  // namespace game
