#include "services/Singular/SingularController.h"

#include "engine/Attribution/AttributionService.h"
#include "engine/Logging/Log.h"
#include "engine/Runtime/Engine.h"

namespace Quorrel::Singular {

void SingularController::ManualStart(const std::optional<std::string>& userAccountID) {
    if (eng::engine().application().isEditor) {
        eng::logInfo("[Singular] Can't Initialise in editor; aborting");
        return;
    }
    eng::AttributionService& service = eng::attributionService();
    if (!_isInitialised) {
        if (service.initialisesOnCreate()) {
            eng::logError("[Singular] SingularSDK is set to initialise on awake; not supported here.");
        } else {
            eng::logInfo("[Singular] no Deeplink Handler attached");
            service.initialise();
        }
    }
    if (userAccountID && !userAccountID->empty()) {
        service.setCustomUserId(*userAccountID);
        eng::logInfo("[Singular] Setting custom userID:" + *userAccountID);
    }
    _isInitialised = true;
}

void SingularController::ApplyTrackingConsent(bool allowSharing) {
    if (!_isInitialised) return;
    if (allowSharing)
        eng::attributionService().resumeAllTracking();
    else
        eng::attributionService().stopAllTracking();
}

void SingularController::SendAdRevenueEvent(const std::string& network, double revenue) {
    if (!_isInitialised) return;
    eng::attributionService().adRevenue(network, revenue);
}

}  // namespace Quorrel::Singular
