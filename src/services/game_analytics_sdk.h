#pragma once
// The product-analytics wrapper. It maps the game's enumerations to the analytics
// service's codes and hands each event to the local back end (AnalyticsJournal), which
// stands in for the service: nothing leaves the machine.
//
// Line values per kind (after "time", "kind" and "build"):
//   progression: status (START, COMPLETE, FAIL, UNDEFINED), code (1, 2, 3, 0), location
//   resource:    flow (SINK, SOURCES, UNDEFINED), code (2, 1, 0), currency, amount,
//                itemType, itemId
//   ad:          action, actionCode, type, typeCode, sdk, placement

#include <string>

#include "services/product_sdk.h"

namespace game {

class AnalyticsJournal;

class GameAnalyticsSDK final : public IProductSDK {
public:
    // Writes to the shared journal unless given another.
    explicit GameAnalyticsSDK(AnalyticsJournal* journal = nullptr);

    // Stamps every later event with the application's version as the build name.
    void Init() override;
    // std::invalid_argument naming the argument for a value outside its enumeration.
    void AddProgressionEvent(EnumProductProgressStatus status, const std::string& progression) override;
    void AddResourcesEvent(EnumProductResourcesFlow flow, const std::string& currency, float amount,
                           const std::string& itemType, const std::string& itemId) override;
    void AddAdEvent(EnumProductAdAction adAction, EnumProductAdType adType, const std::string& adSdkName,
                    const std::string& adPlacement) override;

private:
    AnalyticsJournal& journal_;
};

}  // namespace game
