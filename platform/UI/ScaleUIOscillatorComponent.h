#pragma once
// Pulses its object's scale up to scaleMaximum times the start and back, each half in
// oscillationDuration with a quadratic ease, until ended. One pulse at a time: a start while running
// does nothing. The pulse is a routine of this component. Main thread only.
#include "engine/Maths/Vector3.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Routine.h"

namespace VerrinGamePlatform::UI {

class ScaleUIOscillatorComponent : public eng::Component {
public:
    float oscillationDuration = 1.0f;
    float scaleMaximum = 1.2f;
    bool scalingUp = true;
    eng::Vector3 startScale{1.0f, 1.0f, 1.0f};
    bool running = false;
    eng::Vector3 defaultScale{1.0f, 1.0f, 1.0f};
    bool oscilateOnAwake = false;

    void StartScaleOscillation();
    void EndScaleOscillation();
    // customStartScale −1 (within 0.1) keeps the start scale; any other value multiplies it, each call
    // again, and applies it now.
    void SetCustomOscillationParameters(float oscillationDuration, float scaleMaximum, float customStartScale);

protected:
    void onStart() override;
    void onEnable() override;
    void onDisable() override;

private:
    eng::Routine Pulse();
    float _elapsed = 0.0f;
    bool _started = false;
};

}  // namespace VerrinGamePlatform::UI
