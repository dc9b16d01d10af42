#pragma once
// The product-analytics facade: level starts and ends, coins spent and earned, and
// advertisement events. Events sent before Init are dropped by the null implementation.

#include <memory>
#include <string>

#include "services/product_sdk.h"

namespace game {

class ProductStatistics {
public:
    // Installs the analytics wrapper (GameAnalyticsSDK) and initialises it.
    static void Init();
    // Replaces the implementation; null puts the null one back.
    static void Install(std::unique_ptr<IProductSDK> sdk);
    static IProductSDK& sdk() { return *Sdk(); }

    // A progression event for the level, in world 1.
    static void LocationEvent(EnumProductProgressStatus status, int id);
    // "world_01 - location_007" for location 7 of world 1; the widths are minimums.
    static std::string CombineLocationName(int locationId, int worldId);
    static void ResourcesEvent(EnumProductResourcesFlow flow, const std::string& currency, float amount,
                               const std::string& itemType, const std::string& itemId);
    static void AdEvent(EnumProductAdAction adAction, EnumProductAdType adType, const std::string& adSdkName,
                        const std::string& adPlacement);

private:
    static std::unique_ptr<IProductSDK>& Sdk();
};

}  // namespace game
