/*
 * Fills the selector's step classes with the mini-event steps, pairing each class with the name it
 * is registered under. The step headers are included here, so a caller needs only the selector's
 * forward declaration.
 */
#include "game/Tutorial/MiniEventTutorialSteps.h"

#include "engine/Scene/SceneObject.h"
#include "game/Tutorial/TutorialEventClaimingReward.h"
#include "game/Tutorial/TutorialEventClaimingSeedPack.h"
#include "game/Tutorial/TutorialEventHarvestingPlant.h"
#include "game/Tutorial/TutorialEventPlantingSeed.h"
#include "game/Tutorial/TutorialEventUsingFertiliser.h"
#include "game/Tutorial/TutorialEventUsingSeedPack.h"
#include "game/Tutorial/TutorialWispCaptureBonus.h"
#include "game/Tutorial/TutorialWispClaimReward.h"
#include "game/Tutorial/TutorialWispCustomerOrder.h"
#include "game/Tutorial/TutorialWispEventIntro.h"
#include "game/Tutorial/TutorialWispFailCapture.h"
#include "game/Tutorial/TutorialWispFinish.h"
#include "game/Tutorial/TutorialWispFirstCapture.h"
#include "game/Tutorial/TutorialWispHCCapture.h"
#include "game/Tutorial/TutorialWispSecondCapture.h"
#include "platform/Tutorials/TutorialSelector.h"

namespace Glissom::Tutorial {

// The name is a plain string that the compiler does not check against the class beside it, so a
// renamed class needs both edited. A new step needs its include above and a line here; without the
// line the selector is not told of it by this function.
void RegisterMiniEventTutorialSteps(VerrinGamePlatform::Tutorials::TutorialSelector& selector) {
    selector.RegisterStepClass<TutorialEventClaimingSeedPack>("TutorialEventClaimingSeedPack");
    selector.RegisterStepClass<TutorialEventUsingSeedPack>("TutorialEventUsingSeedPack");
    selector.RegisterStepClass<TutorialEventPlantingSeed>("TutorialEventPlantingSeed");
    selector.RegisterStepClass<TutorialEventUsingFertiliser>("TutorialEventUsingFertiliser");
    selector.RegisterStepClass<TutorialEventHarvestingPlant>("TutorialEventHarvestingPlant");
    selector.RegisterStepClass<TutorialEventClaimingReward>("TutorialEventClaimingReward");
    // From here on come the nine steps of the wisp events; the six above belong to the garden
    // event, which makes fifteen in all.
    selector.RegisterStepClass<TutorialWispEventIntro>("TutorialWispEventIntro");
    selector.RegisterStepClass<TutorialWispFirstCapture>("TutorialWispFirstCapture");
    selector.RegisterStepClass<TutorialWispSecondCapture>("TutorialWispSecondCapture");
    selector.RegisterStepClass<TutorialWispFailCapture>("TutorialWispFailCapture");
    selector.RegisterStepClass<TutorialWispHCCapture>("TutorialWispHCCapture");
    selector.RegisterStepClass<TutorialWispCaptureBonus>("TutorialWispCaptureBonus");
    selector.RegisterStepClass<TutorialWispClaimReward>("TutorialWispClaimReward");
    selector.RegisterStepClass<TutorialWispCustomerOrder>("TutorialWispCustomerOrder");
    selector.RegisterStepClass<TutorialWispFinish>("TutorialWispFinish");
}

}  // namespace Glissom::Tutorial
