#pragma once
// The attribution wrapper over a local client: the attribution service is outside the
// game and never contacted, so the client only keeps its connection count and writes the
// events it is given to the local analytics journal:
//   attribution: event
//   transaction: productId, currencyCode, quantity, unitPrice, transactionId, receipt,
//                signature

#include <string>

#include "services/user_acquisition.h"

namespace game {

class AnalyticsJournal;

// What the attribution service hands out per key.
class AttributionClient {
public:
    // The client for key; asking with another key replaces it.
    static AttributionClient& GetInstance(const std::string& key, AnalyticsJournal* journal = nullptr);

    const std::string& key() const { return key_; }
    int connections() const { return connections_; }
    void Connect();
    void SendEvent(const std::string& eventName);
    void Transaction(const std::string& productId, const std::string& currencyCode, int quantity, double unitPrice,
                     const std::string& transactionId, const std::string& receipt, const std::string& signature);

private:
    std::string key_;
    AnalyticsJournal* journal_ = nullptr;
    int connections_ = 0;
};

class TenjinSDK final : public IUserAcquisitionSDK {
public:
    // key: the build's attribution key. Events go to the shared journal unless given another.
    explicit TenjinSDK(std::string key, AnalyticsJournal* journal = nullptr);

    // Gets the client for the key and connects it.
    void Init() override;
    // Both need Init first: GameException otherwise.
    void SendEvent(const std::string& eventName) override;
    void Transaction(const std::string& productId, const std::string& currencyCode, int quantity, double unitPrice,
                     const std::string& transactionId, const std::string& receipt,
                     const std::string& signature) override;

private:
    // The connected client; a wrapper that was never initialised has none to send to.
    AttributionClient& Instance(const char* operation) const;

    std::string key_;
    AnalyticsJournal* journal_;
    AttributionClient* instance = nullptr;  // the attribution service's client, from Init
};

}  // namespace game
