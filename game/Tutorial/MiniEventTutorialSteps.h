#pragma once
// The game's mini-event tutorial steps (the garden event's six, the wisp events' nine), registered by
// their class names in the selector's step classes; the game calls it once for the scene's selector.

namespace VerrinGamePlatform::Tutorials {
class TutorialSelector;
}

namespace Glissom::Tutorial {

void RegisterMiniEventTutorialSteps(VerrinGamePlatform::Tutorials::TutorialSelector& selector);

}  // namespace Glissom::Tutorial
