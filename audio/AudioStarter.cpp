#include "audio/AudioStarter.h"

namespace Quorrel::Audio {

void AudioStarter::StartAudio() {
    if (_audioController) _audioController->SetupController();
}

}  // namespace Quorrel::Audio
