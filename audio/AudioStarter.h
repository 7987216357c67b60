#pragma once
// The component whose StartAudio the scene calls to set the audio controller up.
#include "audio/IAudioController.h"
#include "engine/Injection/Deps.h"
#include "engine/Scene/Component.h"

namespace Quorrel::Audio {

class AudioStarter : public eng::Component {
public:
    using Inject = eng::Deps<IAudioController&>;
    void Init(IAudioController& audioController) { _audioController = &audioController; }

    void StartAudio();

private:
    IAudioController* _audioController = nullptr;  // the container's, which outlives the scene
};

}  // namespace Quorrel::Audio
