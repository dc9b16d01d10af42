/*
 * Routes analytics events through one replaceable implementation owned by a static holder. Install
 * never leaves that holder null, which lets the event methods and sdk() dereference it unchecked.
 */
#include "services/product_statistics.h"

#include "services/game_analytics_sdk.h"
#include "util/format.h"

namespace game {

std::unique_ptr<IProductSDK>& ProductStatistics::Sdk() {
    // Built on first use, so an event sent during another file's static initialisation still finds
    // an object.
    static std::unique_ptr<IProductSDK> sdk = std::make_unique<NullProductSDK>();
    return sdk;
}

void ProductStatistics::Init() {
    Install(std::make_unique<GameAnalyticsSDK>());
    Sdk()->Init();
}

void ProductStatistics::Install(std::unique_ptr<IProductSDK> sdk) {
    Sdk() = sdk ? std::move(sdk) : std::make_unique<NullProductSDK>();
}

void ProductStatistics::LocationEvent(EnumProductProgressStatus status, int id) {
    // id is the location, not the world: 12 is sent as "world_01 - location_012".
    Sdk()->AddProgressionEvent(status, CombineLocationName(id, 1));
}

std::string ProductStatistics::CombineLocationName(int locationId, int worldId) {
    return Format("world_{0:D2} - location_{1:D3}", worldId, locationId);
}

void ProductStatistics::ResourcesEvent(EnumProductResourcesFlow flow, const std::string& currency, float amount,
                                       const std::string& itemType, const std::string& itemId) {
    Sdk()->AddResourcesEvent(flow, currency, amount, itemType, itemId);
}

void ProductStatistics::AdEvent(EnumProductAdAction adAction, EnumProductAdType adType, const std::string& adSdkName,
                                const std::string& adPlacement) {
    Sdk()->AddAdEvent(adAction, adType, adSdkName, adPlacement);
}

}  // namespace game
