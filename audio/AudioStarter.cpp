/*
 * Remembers the controller and forwards the start call to it, doing nothing before Init or once an
 * engine-object controller has been destroyed.
 */
#include "audio/AudioStarter.h"

namespace Quorrel::Audio {

void AudioStarter::Init(IAudioController& audioController) {
    _audioController = &audioController;
    auto* object = dynamic_cast<eng::Object*>(&audioController);
    _controllerObject = object;
    _controllerIsObject = object != nullptr;
}

void AudioStarter::StartAudio() {
    if (!_audioController || (_controllerIsObject && !_controllerObject)) return;
    _audioController->SetupController();
}

}  // namespace Quorrel::Audio
