/*
 * Routes the static calls to one installed implementation, held in a function-local static that
 * Sdk creates as the null one on first use, so calls made before Init are harmless.
 */
#include "services/user_acquisition.h"

#include "services/service_keys.h"
#include "services/tenjin_sdk.h"

namespace game {

std::unique_ptr<IUserAcquisitionSDK>& UserAcquisition::Sdk() {
    static std::unique_ptr<IUserAcquisitionSDK> sdk = std::make_unique<NullUserAcquisitionSDK>();
    return sdk;
}

void UserAcquisition::Init() {
    // Install comes first because Sdk() must already return the new wrapper; otherwise Init would
    // run on the previous implementation.
    Install(std::make_unique<TenjinSDK>(AttributionKey()));
    Sdk()->Init();
}

void UserAcquisition::Install(std::unique_ptr<IUserAcquisitionSDK> sdk) {
    Sdk() = sdk ? std::move(sdk) : std::make_unique<NullUserAcquisitionSDK>();
}

void UserAcquisition::SendEvent(const std::string& name) { Sdk()->SendEvent(name); }

void UserAcquisition::Transaction(const std::string& productId, const std::string& currencyCode, int quantity,
                                  double unitPrice, const std::string& transactionId, const std::string& receipt,
                                  const std::string& signature) {
    Sdk()->Transaction(productId, currencyCode, quantity, unitPrice, transactionId, receipt, signature);
}

// Bypasses Sdk(). With the key unchanged since Init this reaches the same client, so its count
// goes from 1 to 2.
void UserAcquisition::Reconnect() { AttributionClient::GetInstance(AttributionKey()).Connect(); }

}  // namespace game
