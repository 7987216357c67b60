#pragma once
// Waiting for the first egg: once the incubator holds one (looked at every 0.5 s) its hurry button is hidden
// and its wait cut to at most 5 s, until it is ready; an egg already ready ends the step at once, unbegun.
#include <string>

#include "platform/Tutorials/TutorialNode.h"

namespace Glissom::Tutorial {

class TutorialWaitingEgg : public VerrinGamePlatform::Tutorials::TutorialNode {
protected:
    void onStart() override;

private:
    void Begin();
    void OnEggSummoned(std::string eggID);
    void OnEggReadyToBeHatched(std::string eggID);
    bool _begun = false;
};

}  // namespace Glissom::Tutorial
