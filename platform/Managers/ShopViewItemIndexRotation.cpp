// A row's move to another of its packs: at random, or the weekly walk of a decoration row.
#include "platform/Managers/ShopManager.h"
#include "platform/Managers/ShopViewItemIndex.h"

namespace VerrinGamePlatform::Managers {

void ShopViewItemIndex::ActiveAnotherPack() {}

void ShopViewItemIndex::ActivateNextOrderedWeeklyPack() {}

}  // namespace VerrinGamePlatform::Managers
