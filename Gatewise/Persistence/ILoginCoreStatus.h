#pragma once
// What the save loop reads of the login core: whether start-up has loaded it, and its logged-in
// changes. The login core derives from it, so the event is the core's own; tests give their own.
#include "engine/Signals/Multicast.h"

namespace Gatewise {

class ILoginCoreStatus {
public:
    virtual ~ILoginCoreStatus() = default;
    virtual bool IsCoreLoaded() const = 0;
    // Raised with the new logged-in state.
    eng::Multicast<bool> OnIsLoggedInChanged;
};

}  // namespace Gatewise
