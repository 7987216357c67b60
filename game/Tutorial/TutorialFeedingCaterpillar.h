#pragma once
// Feeding the caterpillar: the leaf's drag pointed at and the hurry button hidden, the caterpillar fed
// every 3 s and animated 1.5 times faster, the camera on it each time it is hungry, until it becomes a
// pupa, whose wait is then cut to 4 s. Without a caterpillar the step ends at once.
#include <string>

#include "platform/Tutorials/TutorialNode.h"

namespace Glissom::Tutorial {

class TutorialFeedingCaterpillar : public VerrinGamePlatform::Tutorials::TutorialNode {
public:
    static constexpr int FEED_GAP_TIME = 3;
    static constexpr int PupaWaitSeconds = 4;

protected:
    void onStart() override;

private:
    void OnEntityReadyToBeFed(std::string caterpillarID);
    void OnCaterpillarBecamePupa(std::string caterpillarID);
    void End();
};

}  // namespace Glissom::Tutorial
