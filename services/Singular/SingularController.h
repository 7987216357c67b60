#pragma once
// The attribution controller over the engine's attribution service (eng::attributionService()): it
// starts the service once with the player's account id and then stops or resumes all tracking as the
// player's data-sharing choice changes; a choice given before the start is ignored (the service keeps
// its own). The game passes no deep-link handler, so none is attached. Bound once per game scene; main
// thread only.
#include <optional>
#include <string>

namespace Quorrel::Singular {

class SingularController {
public:
    // Starts the service unless this is the engine's editor or the service is set to start by itself;
    // sets the account id, when given, as its custom user id. A later call only sets the id again.
    void ManualStart(const std::optional<std::string>& userAccountID);
    void ApplyTrackingConsent(bool allowSharing);
    // Reports the revenue an ad paid, in US dollars; nothing before the start.
    void SendAdRevenueEvent(const std::string& network, double revenue);
    bool IsInitialised() const { return _isInitialised; }

private:
    bool _isInitialised = false;
};

}  // namespace Quorrel::Singular
