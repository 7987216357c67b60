#pragma once
// Shows the frame rate and the start-up timing notes in a text label, refreshed about once a second: the
// rate is that of the frame in which the refresh happens. From its start it collects the start-up
// timer's diagnostic notes (the timer's receiver is set to append to this overlay while it lives, and
// cleared when it goes). Main thread only.
#include <string>

#include "engine/Objects/Ref.h"
#include "engine/Scene/Component.h"
#include "engine/UI/Label.h"

namespace VerrinGamePlatform::Utilities {

class FPSOverlay : public eng::Component {
public:
    eng::Ref<eng::Label> label;
    std::string diagnosticInfo;

    static constexpr float updateSpeed = 1.0f;

protected:
    void onStart() override;
    void onDestroy() override;
};

}  // namespace VerrinGamePlatform::Utilities
