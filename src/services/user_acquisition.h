#pragma once
// The install-attribution facade: custom events and purchase transactions for the
// attribution service. Until Init a null implementation swallows every call.

#include <memory>
#include <string>

namespace game {

class IUserAcquisitionSDK {
public:
    virtual ~IUserAcquisitionSDK() = default;
    virtual void Init() = 0;
    virtual void SendEvent(const std::string& eventName) = 0;
    virtual void Transaction(const std::string& productId, const std::string& currencyCode, int quantity,
                             double unitPrice, const std::string& transactionId, const std::string& receipt,
                             const std::string& signature) = 0;
};

class NullUserAcquisitionSDK final : public IUserAcquisitionSDK {
public:
    void Init() override {}
    void SendEvent(const std::string&) override {}
    void Transaction(const std::string&, const std::string&, int, double, const std::string&, const std::string&,
                     const std::string&) override {}
};

class UserAcquisition {
public:
    // Installs the attribution wrapper (TenjinSDK) with the build's attribution key and
    // initialises it.
    static void Init();
    // Replaces the implementation; null puts the null one back.
    static void Install(std::unique_ptr<IUserAcquisitionSDK> sdk);
    static IUserAcquisitionSDK& sdk() { return *Sdk(); }

    static void SendEvent(const std::string& name);
    static void Transaction(const std::string& productId, const std::string& currencyCode, int quantity,
                            double unitPrice, const std::string& transactionId, const std::string& receipt,
                            const std::string& signature);
    // Connects the attribution client for the attribution key again, whatever is
    // installed; called when the application resumes.
    static void Reconnect();

private:
    static std::unique_ptr<IUserAcquisitionSDK>& Sdk();
};

}  // namespace game
