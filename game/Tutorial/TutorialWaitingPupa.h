#pragma once
// Waiting for the pupa: its hurry button hidden until it is ready to hatch; a pupa already ready ends the
// step at once, unbegun.
#include <string>

#include "platform/Tutorials/TutorialNode.h"

namespace Glissom::Tutorial {

class TutorialWaitingPupa : public VerrinGamePlatform::Tutorials::TutorialNode {
protected:
    void onStart() override;

private:
    void OnPupaReadyToBeHatched(std::string pupaID);
};

}  // namespace Glissom::Tutorial
