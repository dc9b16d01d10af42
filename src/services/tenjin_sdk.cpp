/*
 * Keeps one process-wide attribution client and turns the calls made on it into journal records.
 * TenjinSDK stores a key and a journal, binds the client to them in Init, and forwards each event
 * or transaction through Instance, which insists that Init ran. The journal is held as a plain
 * pointer and is not owned, so it has to outlive its use here.
 */
#include "services/tenjin_sdk.h"

#include <cstdint>

#include "services/analytics_journal.h"
#include "util/error.h"
#include "util/log.h"

namespace game {

AttributionClient& AttributionClient::GetInstance(const std::string& key, AnalyticsJournal* journal) {
    static AttributionClient client;
    // Null is resolved to the shared journal before the comparison, so passing null and passing
    // the shared journal count as the same request.
    AnalyticsJournal* target = journal ? journal : &AnalyticsJournal::Shared();
    // A changed key or journal rebinds the same static object, so references handed out earlier
    // see the new values. After two connects the count is 2; a request with another key sets it to
    // 0 and the next Connect logs 1.
    if (client.key_ != key || client.journal_ != target) {
        client.key_ = key;
        client.journal_ = target;
        client.connections_ = 0;
    }
    return client;
}

void AttributionClient::Connect() {
    ++connections_;
    Log::Debug("AttributionClient.Connect: connected (" + std::to_string(connections_) + ")");
}

void AttributionClient::SendEvent(const std::string& eventName) {
    journal_->Append({"attribution", {{"event", eventName}}});
}

void AttributionClient::Transaction(const std::string& productId, const std::string& currencyCode, int quantity,
                                    double unitPrice, const std::string& transactionId, const std::string& receipt,
                                    const std::string& signature) {
    journal_->Append({"transaction",
                      {{"productId", productId},
                       {"currencyCode", currencyCode},
                       {"quantity", std::int64_t{quantity}},
                       {"unitPrice", unitPrice},
                       {"transactionId", transactionId},
                       {"receipt", receipt},
                       {"signature", signature}}});
}

TenjinSDK::TenjinSDK(std::string key, AnalyticsJournal* journal) : key_(std::move(key)), journal_(journal) {}

AttributionClient& TenjinSDK::Instance(const char* operation) const {
    // The check has to come before the dereference, because instance stays null until Init;
    // operation fills {0} in the message.
    Error::Verify(instance != nullptr, "TenjinSDK.{0}: the attribution client is not connected; Init comes first.",
                  operation);
    return *instance;
}

void TenjinSDK::Init() {
    instance = &AttributionClient::GetInstance(key_, journal_);
    instance->Connect();
}

void TenjinSDK::SendEvent(const std::string& eventName) { Instance("SendEvent").SendEvent(eventName); }

void TenjinSDK::Transaction(const std::string& productId, const std::string& currencyCode, int quantity,
                            double unitPrice, const std::string& transactionId, const std::string& receipt,
                            const std::string& signature) {
    Instance("Transaction").Transaction(productId, currencyCode, quantity, unitPrice, transactionId, receipt, signature);
}

}  // namespace game
