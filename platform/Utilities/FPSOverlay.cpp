/*
 * Hooks the overlay up to the timer's notes and runs a per-frame routine that rewrites the label.
 * Notes only gather in the text until the next refresh shows them.
 */
#include "platform/Utilities/FPSOverlay.h"

#include "engine/Runtime/Engine.h"
#include "engine/Scene/Routine.h"
#include "engine/Text/Format.h"
#include "extensions/Extensions/PerfStepTimer.h"

namespace VerrinGamePlatform::Utilities {

namespace {

eng::Routine Refresh(eng::Ref<FPSOverlay> overlay) {
    bool running = true;
    float timePassed = 0.0f;
    while (running) {
        // Resolved anew in each frame, as the overlay may be destroyed between two of them.
        FPSOverlay* self = overlay.get();
        if (self == nullptr) co_return;
        timePassed += eng::engine().time().delta;
        if (timePassed >= FPSOverlay::updateSpeed) {
            // The overshoot is dropped: frames of 0.4 seconds refresh at 1.2, and counting
            // restarts from zero.
            timePassed = 0.0f;
            if (eng::Label* text = self->label.get())
                text->text = "FPS:" + eng::format("{0:0.00}", 1.0f / eng::engine().time().delta) + "\n" +
                             self->diagnosticInfo;
        }
        co_yield nullptr;
    }
}

}  // namespace

void FPSOverlay::onStart() {
    const eng::Ref<FPSOverlay> self(*this);
    Quorrel::Extensions::PerfStepTimer::logDiagnostic() = [self](const std::string& note) {
        if (FPSOverlay* overlay = self.get()) overlay->diagnosticInfo += note + "\n";
    };
    startRoutine(Refresh(self));
}

void FPSOverlay::onDestroy() {
    Quorrel::Extensions::PerfStepTimer::logDiagnostic() = nullptr;
}

}  // namespace VerrinGamePlatform::Utilities
