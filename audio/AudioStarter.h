#pragma once
// The component whose StartAudio the scene calls to set the audio controller up. The controller is
// normally a component too, which may go first: it is kept as a handle then, and a gone one is skipped.
#include "audio/IAudioController.h"
#include "engine/Injection/Deps.h"
#include "engine/Objects/Object.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/Component.h"

namespace Quorrel::Audio {

class AudioStarter : public eng::Component {
public:
    using Inject = eng::Deps<IAudioController&>;
    void Init(IAudioController& audioController);

    void StartAudio();

private:
    IAudioController* _audioController = nullptr;
    eng::Ref<eng::Object> _controllerObject;  // set when the controller is an engine object
    bool _controllerIsObject = false;
};

}  // namespace Quorrel::Audio
