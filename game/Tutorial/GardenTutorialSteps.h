#pragma once
// The game's flower, nectar, creature and garden-feature tutorial steps, registered by their class names
// in the selector's step classes; the game calls it once for the scene's selector.
#include <string>

namespace VerrinGamePlatform::Tutorials {
class TutorialSelector;
}

namespace Glissom::Tutorial {

void RegisterGardenTutorialSteps(VerrinGamePlatform::Tutorials::TutorialSelector& selector);
// Whether the chain's step of that id is of one of these classes.
bool IsGardenTutorialStep(const VerrinGamePlatform::Tutorials::TutorialSelector& selector,
                          const std::string& tutorialID);

}  // namespace Glissom::Tutorial
