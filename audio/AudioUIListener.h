#pragma once
// Plays the button sound for every button click announced on the app's event bus. Made once at launch
// and kept for the app's life; it takes its handler off the bus only when it goes, so a click after a
// teardown never reaches it. Main thread only.
#include "Groundwell/Core/EventBus.h"
#include "engine/Injection/Deps.h"

namespace Quorrel::Audio {

class IAudioController;

class AudioUIListener {
public:
    using Inject = eng::Deps<IAudioController&, Groundwell::Core::Events::EventBus&>;

    AudioUIListener(IAudioController& audioController, Groundwell::Core::Events::EventBus& eventBus);
    ~AudioUIListener();
    AudioUIListener(const AudioUIListener&) = delete;
    AudioUIListener& operator=(const AudioUIListener&) = delete;

    void HandleButtonClickedEvent();

private:
    IAudioController* audioController;
    Groundwell::Core::Events::EventBus* eventBus;
};

}  // namespace Quorrel::Audio
