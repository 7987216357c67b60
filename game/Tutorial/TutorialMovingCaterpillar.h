#pragma once
// Moving the caterpillar: the caterpillar of the incubator's room and the first grow spot pointed at, the
// pointer on the grow spot while it is carried, until it is put down outside the incubator. It begins once a
// caterpillar sits in the incubator.
#include <string>

#include "platform/Tutorials/TutorialNode.h"

namespace Glissom::Tutorial {

class TutorialMovingCaterpillar : public VerrinGamePlatform::Tutorials::TutorialNode {
protected:
    void onStart() override;

private:
    void OnCaterpillarMovingStart(std::string caterpillarID);
    void OnCaterpillarMovingEnd(std::string caterpillarID);
    eng::Routine WaitForCaterpillarInIncubator();
    void Begin();
    eng::Routine MarkCaterpillar();
};

}  // namespace Glissom::Tutorial
