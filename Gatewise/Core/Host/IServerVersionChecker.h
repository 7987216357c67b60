#pragma once
// What the login screens need of the version check: its two update notices, and the call that tells it
// the player skipped a recommended update. The version checker implements it.
#include "engine/Signals/Multicast.h"

namespace Gatewise {

class IServerVersionChecker {
public:
    virtual ~IServerVersionChecker() = default;

    eng::Multicast<> OnUpdateRecommended;
    eng::Multicast<> OnUpdateRequired;

    virtual void UpdateNotificationGiven() = 0;
};

}  // namespace Gatewise
