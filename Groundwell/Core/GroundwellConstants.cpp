/*
 * Keeps the login switch in the engine's state slots and hands out a reference, so a write through
 * it changes that engine's value.
 */
#include "Groundwell/Core/GroundwellConstants.h"

#include "engine/Runtime/Engine.h"
#include "engine/Runtime/StateSlots.h"

namespace Quorrel::Groundwell {

namespace {
struct GroundwellSwitches {
    bool enableQuorrelLogin = true;
};
}  // namespace

bool& GroundwellConstants::ENABLE_QUORREL_LOGIN() {
    return eng::engine().state().get<GroundwellSwitches>().enableQuorrelLogin;
}

}  // namespace Quorrel::Groundwell
