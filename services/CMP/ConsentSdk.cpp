/*
 * Both functions use the engine's service slot: the getter names FakeConsentSdk as default, and
 * the setter hands over ownership.
 */
#include "services/CMP/ConsentSdk.h"

#include "engine/Runtime/ServiceSlot.h"
#include "services/CMP/FakeConsentSdk.h"

namespace Quorrel::CMP {

ConsentSdk& consentSdk() {
    return eng::slotService<ConsentSdk, FakeConsentSdk>();
}

void setConsentSdk(std::unique_ptr<ConsentSdk> sdk) {
    eng::setSlotService(std::move(sdk), "setConsentSdk");
}

}  // namespace Quorrel::CMP
