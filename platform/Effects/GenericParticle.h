#pragma once
// The base of the game's one-shot particle effects: when it starts it has its emitter report the end of
// its play (rather than have the emitter disable or destroy anything) and plays its sound; the report, or
// Destroy, takes the effect's object away. The report is bound to this component by handle, so it never
// reaches a freed effect. Main thread only.
#include "engine/Injection/Deps.h"
#include "engine/Objects/Ref.h"
#include "engine/Particles/ParticleSystem.h"
#include "engine/Scene/Component.h"

namespace Quorrel::Audio {
class IAudioController;
}

namespace VerrinGamePlatform::Effects {

class GenericParticle : public eng::Component {
public:
    using IAudioController = Quorrel::Audio::IAudioController;
    using Inject = eng::Deps<IAudioController&>;

    void Init(IAudioController& audioController);
    // Takes the effect's object away at the end of the frame.
    void Destroy();

protected:
    // Run when the emitter's play has ended.
    virtual void OnParticleSystemStopped();
    // Nothing here; effects with a sound play it.
    virtual void PlayParticleAudio() {}

    void onStart() override;

    IAudioController* _audioController = nullptr;
};

}  // namespace VerrinGamePlatform::Effects
