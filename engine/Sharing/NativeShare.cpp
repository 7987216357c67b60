#include "engine/Sharing/NativeShare.h"

#include "engine/Runtime/ServiceSlot.h"
#include "engine/Sharing/FakeNativeShare.h"

namespace eng {

// Process-wide in a real game; here each engine has its own.
NativeShare& nativeShare() {
    return slotService<NativeShare, FakeNativeShare>();
}

void setNativeShare(std::unique_ptr<NativeShare> share) {
    setSlotService(std::move(share), "setNativeShare");
}

}  // namespace eng
