#pragma once
// A reward that depends on the wall clock (the daily calendar, the offline coins) and is
// part of the save.

#include "generated/configs.h"
#include "save/i_persistent.h"

namespace game {

class ITimeReward : public IPersistent {
public:
    virtual bool IsAvailable() const = 0;
    // The reward due now, if any.
    virtual bool TryGetReward(ConfRewardItem& item) = 0;
};

}  // namespace game
