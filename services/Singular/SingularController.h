#pragma once
// The attribution controller over the engine's attribution service (eng::attributionService()): it
// starts the service once with the player's account id and then stops or resumes all tracking as the
// player's data-sharing choice changes; a choice given before the start is ignored (the service keeps
// its own). A deep-link callback given at the start hears the links the service resolves (the game passes
// none). Store purchases are reported through a filter of the transaction ids seen: a missing or repeated
// id is logged and, unless its switch lets it through, not sent, so a purchase told twice is sent once.
// Ad revenue and named events go as they come. Bound once per game scene; main thread only.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "engine/Tasks/Task.h"
#include "services/Singular/DeepLinkPayload.h"
#include "services/Singular/SdkLinkAdapter.h"

namespace eng {
struct StoreOrder;
}

namespace Quorrel::Singular {

class SingularController {
public:
    using DeepLinkCallback = std::function<void(const DeepLinkPayload&)>;
    using Attributes = std::map<std::string, std::string>;

    SingularController();
    ~SingularController();
    SingularController(const SingularController&) = delete;
    SingularController& operator=(const SingularController&) = delete;

    // Starts the service unless this is the engine's editor or the service is set to start by itself;
    // sets the account id, when given, as its custom user id. A later call only sets the id again.
    void ManualStart(const std::optional<std::string>& userAccountID, DeepLinkCallback onDeepLink = {});
    void ApplyTrackingConsent(bool allowSharing);
    // Waits, a frame at a time, for the start, then lifts the limit on data sharing and opts the player in.
    // Ends where it waits when the controller goes.
    eng::Task<> ConsentGivenAsync();
    // Reports the revenue an ad paid, in US dollars, by the ad platform's name; nothing before the start.
    void SendAdRevenueEvent(const std::string& adPlatform, double revenue);
    void SendCustomEvent(const std::string& eventName);
    void SendCustomEvent(const std::string& eventName, const Attributes& attributes);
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
    std::unique_ptr<SdkLinkAdapter> _sdkHandler;
    std::set<std::string> _transactionIDs;
    // What the consent's wait holds instead of `this`: it expires with the controller.
    std::shared_ptr<SingularController*> _lifetime;
};

}  // namespace Quorrel::Singular
