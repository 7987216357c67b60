/*
 * Ties the first emitter to the particle count of the second, checked anew after each frame's
 * updates.
 */
#include "platform/Particles/AuraEmissionSwitch.h"

namespace VerrinGamePlatform::Particles {

void AuraEmissionSwitch::onCreate() {
    // Has to be cleared before onStart, which derives the hover subscription from the stop flags.
    _stopHoverEmissionPs0 = false;
    setTicks(eng::TickLateUpdate);
}

void AuraEmissionSwitch::StopAuraEmitting() {
    eng::ParticleSystem* aura = _ps0.get();
    eng::ParticleSystem* second = _ps1.get();
    // At the default threshold of 5, five live particles still let the aura emit and six stop it.
    // Without a second emitter the aura keeps emitting.
    if (second != nullptr && second->particleCount() > _particleCountThreshold) {
        if (aura != nullptr) StopEmitting(*aura);
    } else if (aura != nullptr) {
        StartEmitting(*aura);
    }
}

}  // namespace VerrinGamePlatform::Particles
