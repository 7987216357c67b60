#pragma once
// A HoveringSwitch whose first emitter (the aura) keeps emitting while the creature hovers, and which,
// after each frame's updates, lets the aura emit only while the second emitter holds no more than
// _particleCountThreshold live particles. Main thread only.
#include "platform/Particles/HoveringSwitch.h"

namespace VerrinGamePlatform::Particles {

class AuraEmissionSwitch : public HoveringSwitch {
public:
    int _particleCountThreshold = 5;

    // Once per frame, after the updates.
    void StopAuraEmitting();

protected:
    void onCreate() override;
    void onLateUpdate() override { StopAuraEmitting(); }
};

}  // namespace VerrinGamePlatform::Particles
