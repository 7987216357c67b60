#pragma once
// The waiting step: while the pollen flower's shift runs, the status panel's hurry button is hidden and
// the caterpillar's leaf is shown to drag; it ends when a flower is ready, at once (unasked, unreported)
// when the first flower already is.
#include <string>

#include "platform/Tutorials/TutorialNode.h"

namespace Glissom::Tutorial {

class TutorialWaitingFlower : public VerrinGamePlatform::Tutorials::TutorialNode {
protected:
    void onStart() override;

private:
    void OnPollenFlowerReady(std::string flowerID);
};

}  // namespace Glissom::Tutorial
