#pragma once
// The banner of a slide-down notice, as far as the interface root needs it until the heads-up display
// is built: its kind, title and description, and the moment on screen: it slides down from above its
// resting place over 0.5 s (quartic ease-out), runs onCompleteIn, stays for the hang time, fades out
// over 0.5 s (quartic ease-in), goes back above the screen at full opacity and runs onCompleteOut. The
// fade is on a Group of its object, added when missing. Its own routine; main thread only.
#include <functional>
#include <string>

#include "engine/Objects/Ref.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Routine.h"
#include "engine/UI/RichLabel.h"
#include "platform/UI/SlideDownType.h"

namespace VerrinGamePlatform::UI {

class SlideDownPanelTemplate : public eng::Component {
public:
    using Callback = std::function<void()>;

    SlideDownType type = SlideDownType::PollenFlowerUpgraded;
    eng::Ref<eng::RichLabel> title;
    eng::Ref<eng::RichLabel> description;
    // How far above its resting place the banner waits, in its parent's units.
    float slideDistance = 300.0f;

    void SetUp(SlideDownType slideType, const std::string& titleText, const std::string& descriptionText,
               Callback onCompleteIn, Callback onCompleteOut, float hangTime);
    void ShowForAMoment();
    float HangTime() const { return _hangTime; }

private:
    eng::Routine Moment(float restingY);

    Callback _onCompleteIn, _onCompleteOut;
    float _hangTime = 0.0f;
};

}  // namespace VerrinGamePlatform::UI
