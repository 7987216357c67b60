#pragma once
// Harvesting the first butterfly, 5 s after the step is made: its wait cut to at most 5 s, the pointer
// on it once its yield is ready, until a yield is collected.
#include <string>

#include "platform/Tutorials/TutorialNode.h"

namespace Glissom::Tutorial {

class TutorialHarvestingMoth : public VerrinGamePlatform::Tutorials::TutorialNode {
public:
    float DelaySecondsBeforeStart = 5.0f;
    bool Begun() const { return _begun; }

protected:
    void onStart() override;

private:
    void TutorialStart();
    void OnButterflyFound(VerrinGamePlatform::Entities::GameEntity& butterfly);
    void Mark(VerrinGamePlatform::Entities::GameEntity& butterfly);
    void OnEntityReadyToCollectYield(std::string butterflyID);
    void OnEntityCollectYield(std::string butterflyID);

    bool _begun = false;
};

}  // namespace Glissom::Tutorial
