#pragma once
// A waiting spinner: hidden when it starts (spinning at once when asked to spin on start), shown and
// turned clockwise by 10 × the spin speed degrees each frame (per frame, not per second) while spinning.
// Main thread only.
#include "engine/Scene/Component.h"
#include "engine/Scene/Routine.h"

namespace VerrinGamePlatform::UI {

class SpinnerUI : public eng::Component {
public:
    static constexpr float DegreesPerFrame = 10.0f;

    bool _isSpinning = false;
    eng::RoutineHandle _spinRoutine;
    float _spinSpeed = 1.0f;
    bool _spinOnStart = false;

    // Shows the spinner and spins it anew.
    void StartSpinner();
    // true spins unless it is spinning; false, while spinning, stops and hides it.
    void ToggleSpinner(bool spin);

protected:
    void onStart() override;

private:
    eng::Routine Spin();
};

}  // namespace VerrinGamePlatform::UI
