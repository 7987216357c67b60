#pragma once
// Hatching the pupa: the pointer on the pupa (panned to once there is one) until it becomes a butterfly.
#include <string>

#include "platform/Tutorials/TutorialNode.h"

namespace Glissom::Tutorial {

class TutorialHatchingPupa : public VerrinGamePlatform::Tutorials::TutorialNode {
protected:
    void onStart() override;

private:
    void OnPupaBecameMoth(std::string pupaID);
};

}  // namespace Glissom::Tutorial
