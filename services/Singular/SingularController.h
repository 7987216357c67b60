#pragma once
// The attribution controller over the engine's attribution service (eng::attributionService()): it
// starts the service once with the player's account id and then stops or resumes all tracking as the
// player's data-sharing choice changes; a choice given before the start is ignored (the service keeps
// its own). The game passes no deep-link handler, so none is attached. Store purchases are reported
// through a filter of the transaction ids seen: a missing or repeated id is logged and, unless its switch
// lets it through, not sent. Bound once per game scene; main thread only.
#include <optional>
#include <set>
#include <string>

namespace eng {
struct StoreOrder;
}

namespace Quorrel::Singular {

class SingularController {
public:
    // Starts the service unless this is the engine's editor or the service is set to start by itself;
    // sets the account id, when given, as its custom user id. A later call only sets the id again.
    void ManualStart(const std::optional<std::string>& userAccountID);
    void ApplyTrackingConsent(bool allowSharing);
    // Reports the revenue an ad paid, in US dollars; nothing before the start.
    void SendAdRevenueEvent(const std::string& network, double revenue);
    // Reports one store purchase; true when it was sent (false before the start or when filtered).
    bool SendPurchaseEvent(const std::string& currencyCode, double localPrice, const std::string& sku,
                           const std::string& productName, double USDValue, const std::string& transactionID,
                           const eng::StoreOrder* order);
    bool IsInitialised() const { return _isInitialised; }

    const std::set<std::string>& TransactionIDs() const { return _transactionIDs; }
    bool SendNullTransactionIDs = false;
    bool SendDuplicateTransactionIDs = false;
    bool LogErrorForInvalidTransactions = true;

private:
    bool ValidatePurchaseEventParams(const std::string& currencyCode, double localPrice, const std::string& sku,
                                     const std::string& productName, const std::string& transactionID);

    bool _isInitialised = false;
    std::set<std::string> _transactionIDs;
};

}  // namespace Quorrel::Singular
