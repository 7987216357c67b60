#pragma once
// The game's flower, nectar, creature and garden-feature tutorial steps, registered by their class names
// in the selector's step classes; the game calls it once for the scene's selector.
namespace VerrinGamePlatform::Tutorials {
class TutorialSelector;
}

namespace Glissom::Tutorial {

void RegisterGardenTutorialSteps(VerrinGamePlatform::Tutorials::TutorialSelector& selector);

}  // namespace Glissom::Tutorial
