#pragma once
// The harvest step: the pollen flower is pointed at until one is harvested. Its one bus listener is
// bound on the step, so a message after the step has gone reaches nothing.
#include <string>

#include "platform/Tutorials/TutorialNode.h"

namespace Glissom::Tutorial {

class TutorialHarvestingFlower : public VerrinGamePlatform::Tutorials::TutorialNode {
protected:
    void onStart() override;

private:
    void OnPollenFlowerHarvested(std::string flowerID);
};

}  // namespace Glissom::Tutorial
