/*
 * Subscribes to button clicks on construction, answers each with a fixed sound event, and
 * unsubscribes on destruction. Controller and bus are held as plain pointers, so both must outlive
 * the listener, the bus through its destructor.
 */
#include "audio/AudioUIListener.h"

#include "audio/IAudioController.h"
#include "engine/Signals/Delegate.h"

namespace Quorrel::Audio {

using Groundwell::Core::Events::GlobalEventType;

AudioUIListener::AudioUIListener(IAudioController& controller, Groundwell::Core::Events::EventBus& bus)
    : audioController(&controller), eventBus(&bus) {
    eventBus->AddListener(GlobalEventType::ButtonClicked, eng::bind(this, &AudioUIListener::HandleButtonClickedEvent));
}

AudioUIListener::~AudioUIListener() {
    eventBus->RemoveListener(GlobalEventType::ButtonClicked, eng::bind(this, &AudioUIListener::HandleButtonClickedEvent));
}

void AudioUIListener::HandleButtonClickedEvent() {
    audioController->PlayAudioEvent("GUI/Button_Activate");
}

}  // namespace Quorrel::Audio
