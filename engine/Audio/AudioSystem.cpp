#include "engine/Audio/AudioSystem.h"

#include "engine/Audio/FakeAudioSystem.h"
#include "engine/Runtime/ServiceSlot.h"

namespace eng {

// The middleware is process-wide in a real game; here each engine has its own.
AudioSystem& audioSystem() {
    return slotService<AudioSystem, FakeAudioSystem>();
}

void setAudioSystem(std::unique_ptr<AudioSystem> system) {
    setSlotService(std::move(system), "setAudioSystem");
}

}  // namespace eng
