#pragma once
// What the product-analytics facade reports through: level progression, resource flows
// and advertisement events, in the game's own service-neutral enumerations.

#include <string>

namespace game {

enum class EnumProductProgressStatus { START = 0, COMPLETE = 1, FAIL = 2, UNDEFINED = 3 };
enum class EnumProductResourcesFlow { SINK = 0, SOURCES = 1, UNDEFINED = 2 };
enum class EnumProductAdAction {
    CLICKED = 0,
    LOADED = 1,
    REQUEST = 2,
    SHOW = 3,
    FAILED_SHOW = 4,
    REWARD_RECEIVED = 5,
    UNDEFINED = 6
};
enum class EnumProductAdType {
    BANNER = 0,
    INTERSTITIAL = 1,
    PLAYABLE = 2,
    VIDEO = 3,
    OFFER_WALL = 4,
    REWARDED_VIDEO = 5,
    UNDEFINED = 6
};

class IProductSDK {
public:
    virtual ~IProductSDK() = default;
    virtual void Init() = 0;
    virtual void AddProgressionEvent(EnumProductProgressStatus status, const std::string& progression) = 0;
    virtual void AddResourcesEvent(EnumProductResourcesFlow flow, const std::string& currency, float amount,
                                   const std::string& itemType, const std::string& itemId) = 0;
    virtual void AddAdEvent(EnumProductAdAction adAction, EnumProductAdType adType, const std::string& adSdkName,
                            const std::string& adPlacement) = 0;
};

// Swallows every event: what the facade holds until the start-up step installs the
// real wrapper.
class NullProductSDK final : public IProductSDK {
public:
    void Init() override {}
    void AddProgressionEvent(EnumProductProgressStatus, const std::string&) override {}
    void AddResourcesEvent(EnumProductResourcesFlow, const std::string&, float, const std::string&,
                           const std::string&) override {}
    void AddAdEvent(EnumProductAdAction, EnumProductAdType, const std::string&, const std::string&) override {}
};

}  // namespace game
