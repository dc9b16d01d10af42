#pragma once
// Who the bot plays as (--autoplay PROFILE): the expert who reads the track under and
// just ahead of the vehicle and drags exactly, the novice who plays as a beginner does
// (novice_driver.h), or an idle player who presses the screens' buttons but never
// touches the controls in a race.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "startup/bot_driver.h"

namespace game {

enum class BotProfile { Expert, Novice, Idle };

// "expert", "novice", "idle".
std::string BotProfileName(BotProfile profile);
// Every profile's name, in the order above.
std::vector<std::string> BotProfileNames();
std::optional<BotProfile> ParseBotProfile(std::string_view name);

// The driver of a profile for a run of runSeed; null for the idle one, who never drives.
std::unique_ptr<BotDriver> MakeBotDriver(BotProfile profile, uint32_t runSeed);

}  // namespace game
