/*
 * Ties an effect's lifetime to its emitter: onStart subscribes to the end of play, and that report
 * leads through OnParticleSystemStopped to Destroy.
 */
#include "platform/Effects/GenericParticle.h"

#include "engine/Scene/SceneObject.h"
#include "engine/Signals/Delegate.h"

namespace VerrinGamePlatform::Effects {

void GenericParticle::Init(IAudioController& audioController) {
    _audioController = &audioController;
}

void GenericParticle::onStart() {
    if (eng::ParticleSystem* system = sceneObject().getComponent<eng::ParticleSystem>()) {
        system->main.stopAction = eng::ParticleStopAction::Callback;
        system->onSystemStopped.add(eng::bind(this, &GenericParticle::OnParticleSystemStopped));
    }
    // Outside the check, so an effect without an emitter still sounds, but then only a call to
    // Destroy removes it.
    PlayParticleAudio();
}

void GenericParticle::OnParticleSystemStopped() {
    Destroy();
}

void GenericParticle::Destroy() {
    sceneObject().destroy();
}

}  // namespace VerrinGamePlatform::Effects
