#pragma once
// The platform server's purchase-confirmation service, one of the newer REST services: made by the
// container with the staging switch and the shared credentials, cache and connection, and handed out
// only under its interfaces. Its log lines name the address, the status and the codes, never a receipt,
// a signed text or an answer's body.
#include <set>
#include <string>

#include "platform-server/IIAPService.h"
#include "platform-server/PlatformService.h"

namespace Stagehold {

class IAPService : public PlatformService, public IIAPService {
public:
    explicit IAPService(bool useStagingServer) : PlatformService(useStagingServer) {}

    void ConfirmIAP(const ConfirmIAPRequestData& purchaseData, ConfirmIAPDelegate iapDelegate) override;
    void CloseIAPTransaction(const std::string& transactionId) override;
    void CheckTransaction(const std::string& transactionId,
                          CheckTransactionDelegate checkTransactionDelegate) override;
    std::string ServiceUrlBase() const override { return UrlBase(); }

    static const std::set<int>& LOGGABLE_STATUS_CODES();
    static const std::set<int>& LOGGABLE_RESPONSE_CODES();
    // The confirm endpoint's key for this device: Amazon, else Android, else Apple.
    static std::string ConfirmEndpointKey();
    static void TryLogError(const std::string& url, const ReturnedData& data);

private:
    bool CanSend();
    std::string Url(const std::string& endpointKey) const;
};

}  // namespace Stagehold
