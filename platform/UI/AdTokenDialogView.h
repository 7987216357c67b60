#pragma once
// The dialog that offers to skip a video with an ad token: watch, spend and cancel buttons (each an
// InterfaceButton beside its engine button; the cancel button may be absent). A basic view.
#include "engine/Objects/Ref.h"
#include "platform/UI/BasicView.h"
#include "platform/UI/InterfaceButton.h"

namespace VerrinGamePlatform::UI {

class AdTokenDialogView : public BasicView {
public:
    eng::Ref<InterfaceButton> watchButton;
    eng::Ref<InterfaceButton> spendButton;
    eng::Ref<InterfaceButton> cancelButton;
};

}  // namespace VerrinGamePlatform::UI
