/*
 * Keeps the bridge in an engine service slot: reading falls back to FakeAgeSignalsBridge, and
 * setting hands over ownership of the new one.
 */
#include "services/AgeGating/AgeSignalsBridge.h"

#include "engine/Runtime/ServiceSlot.h"
#include "services/AgeGating/FakeAgeSignalsBridge.h"

namespace Quorrel::AgeGating {

AgeSignalsBridge& ageSignalsBridge() {
    return eng::slotService<AgeSignalsBridge, FakeAgeSignalsBridge>();
}

void setAgeSignalsBridge(std::unique_ptr<AgeSignalsBridge> bridge) {
    eng::setSlotService(std::move(bridge), "setAgeSignalsBridge");
}

}  // namespace Quorrel::AgeGating
