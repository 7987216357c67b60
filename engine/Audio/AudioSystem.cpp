#include "engine/Audio/AudioSystem.h"

#include <stdexcept>

#include "engine/Audio/FakeAudioSystem.h"
#include "engine/Core/Engine.h"
#include "engine/Core/StateSlots.h"

namespace eng {

namespace {
// The middleware is process-wide in a real game; here each engine has its own.
struct AudioSystemSlot {
    std::unique_ptr<AudioSystem> system;
};
}  // namespace

AudioSystem& audioSystem() {
    auto& slot = engine().state().get<AudioSystemSlot>();
    if (!slot.system) slot.system = std::make_unique<FakeAudioSystem>();
    return *slot.system;
}

void setAudioSystem(std::unique_ptr<AudioSystem> system) {
    if (!system) throw std::invalid_argument("setAudioSystem: no audio system given");
    engine().state().get<AudioSystemSlot>().system = std::move(system);
}

}  // namespace eng
