#include "engine/Social/SocialSdk.h"

#include "engine/Runtime/ServiceSlot.h"
#include "engine/Social/FakeSocialSdk.h"

namespace eng {

// Process-wide in a real game; here each engine has its own.
SocialSdk& socialSdk() {
    return slotService<SocialSdk, FakeSocialSdk>();
}

void setSocialSdk(std::unique_ptr<SocialSdk> sdk) {
    setSlotService(std::move(sdk), "setSocialSdk");
}

}  // namespace eng
