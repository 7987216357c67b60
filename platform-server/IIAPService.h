#pragma once
// The purchase-confirmation service as the purchasing client reaches it: confirm a store purchase, close
// a confirmed transaction (nobody waits for that answer) and ask whether a transaction found unfinished
// may still be claimed. Each delegate is called exactly once, on the main thread; offline, or without
// the player's credentials, at once with the offline refusal (43) and a success status.
#include <string>

#include "platform-server/CheckTransactionResponse.h"
#include "platform-server/ConfirmIAPRequestData.h"
#include "platform-server/ConfirmIAPResponse.h"

namespace Stagehold {

class IIAPService {
public:
    virtual ~IIAPService() = default;
    virtual void ConfirmIAP(const ConfirmIAPRequestData& purchaseData, ConfirmIAPDelegate iapDelegate) = 0;
    virtual void CloseIAPTransaction(const std::string& transactionId) = 0;
    virtual void CheckTransaction(const std::string& transactionId,
                                  CheckTransactionDelegate checkTransactionDelegate) = 0;
    // The base address the service's requests go to: the staging one when the build asks for it.
    virtual std::string ServiceUrlBase() const = 0;
};

}  // namespace Stagehold
