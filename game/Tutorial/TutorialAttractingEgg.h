#pragma once
// The first attract: the incubator pointed at (panned to once it exists) and its attract button, until the
// incubator summons.
#include <string>

#include "platform/Tutorials/TutorialNode.h"

namespace Glissom::Tutorial {

class TutorialAttractingEgg : public VerrinGamePlatform::Tutorials::TutorialNode {
protected:
    void onStart() override;

private:
    void OnIncubatorSummon(std::string incubatorID);
};

}  // namespace Glissom::Tutorial
