/*
 * Ties the platform's goal messages to the string IDs that the game's goals go by, and starts and
 * cleans up the platform's goals manager. The table is built once, in the constructor, and handed
 * over at the start, just before the platform's manager is started. The platform's manager is used
 * through a pointer that must be set before either ManualStart or CleanupManager runs, as neither
 * tests it.
 */
#include "game/Managers/GameGoalsManager.h"

namespace Glissom::Managers {

using VerrinGamePlatform::Managers::MessageIDs;

// Fills the table and touches nothing else, so the object can be built before the goals manager is
// there. The strings can't be derived from the message names: Goal_SaveHD goes with "currHD",
// Goal_OpenExpansion with "fScore" and Goal_ReleaseButterfly with "unstrBut". Perfect sets have
// three forms: "maxSet", "perfectSet", and one bracketed entry for each set from S001 to S006,
// such as "pfctSet[S001]". A further set of that last form needs its own message and its own row
// here.
GameGoalsManager::GameGoalsManager()
    : _msgIDTestIDReflects{
          {MessageIDs::Goal_ZoomOut, "zoomOut"},
          {MessageIDs::Goal_ZoomIn, "zoomIn"},
          {MessageIDs::Goal_FindLeafBug, "lBug"},
          {MessageIDs::Goal_FindBarkBug, "bBug"},
          {MessageIDs::Goal_HurryEgg, "hrryEgg"},
          {MessageIDs::Goal_HurryCaterpillar, "hrryCat"},
          {MessageIDs::Goal_HurryPupa, "hrryPupa"},
          {MessageIDs::Goal_HurryPollenFlower, "hrryFlwr"},
          {MessageIDs::Goal_AttractRarity1, "attrtRarity1"},
          {MessageIDs::Goal_AttractRarity2, "attrtRarity2"},
          {MessageIDs::Goal_AttractRarity3, "attrtRarity3"},
          {MessageIDs::Goal_AttractRarity4, "attrtRarity4"},
          {MessageIDs::Goal_AttractRarity5, "attrtRarity5"},
          {MessageIDs::Goal_AttractSize1, "attrtSize1"},
          {MessageIDs::Goal_AttractSize2, "attrtSize2"},
          {MessageIDs::Goal_AttractSize3, "attrtSize3"},
          {MessageIDs::Goal_AttractWithMax, "attrctWithMax"},
          {MessageIDs::Goal_AttractWithNonMax, "attrctWithNonMax"},
          {MessageIDs::Goal_FuseSummonFlower, "fuseAttrtFlwr"},
          {MessageIDs::Goal_MaxSummonFlower, "maxAttrtFlwr"},
          {MessageIDs::Goal_UpgradePollenFlower, "upgrdPllnFlwr"},
          {MessageIDs::Goal_MaxUpgradePollenFlower, "maxPllnFlwr"},
          {MessageIDs::Goal_SetPollenFlowerShift, "setFlwrShft"},
          {MessageIDs::Goal_SetLongPollenFlowerShift, "setLongFlwrShft"},
          {MessageIDs::Goal_ChasePetal, "chasePetal"},
          {MessageIDs::Goal_ChaseFairy, "chaseFairy"},
          {MessageIDs::Goal_FuseButterfly, "fuseBut"},
          {MessageIDs::Goal_LevelUpButterfly, "lvlBut"},
          {MessageIDs::Goal_MaxLevelUpButterfly, "maxBut"},
          {MessageIDs::Goal_SaveHD, "currHD"},
          {MessageIDs::Goal_SpendHD, "spndHD"},
          {MessageIDs::Goal_FeedCaterpillar, "feedCat"},
          {MessageIDs::Goal_FeedFrog, "feedFrog"},
          {MessageIDs::Goal_NumSmallButterfly, "numSmall"},
          {MessageIDs::Goal_NumMedButterfly, "numMed"},
          {MessageIDs::Goal_NumLargeButterfly, "numLarge"},
          {MessageIDs::Goal_NumCaterpillar, "numCat"},
          {MessageIDs::Goal_CompleteSet, "cmpltSet"},
          {MessageIDs::Goal_PerfectSet, "maxSet"},
          {MessageIDs::Goal_PerfectSetID, "perfectSet"},
          {MessageIDs::Goal_PerfectSetS001, "pfctSet[S001]"},
          {MessageIDs::Goal_PerfectSetS002, "pfctSet[S002]"},
          {MessageIDs::Goal_PerfectSetS003, "pfctSet[S003]"},
          {MessageIDs::Goal_PerfectSetS004, "pfctSet[S004]"},
          {MessageIDs::Goal_PerfectSetS005, "pfctSet[S005]"},
          {MessageIDs::Goal_PerfectSetS006, "pfctSet[S006]"},
          {MessageIDs::Goal_UnlockDecorSlot, "unlockSlot"},
          {MessageIDs::Goal_PlaceDecor, "placeDecor"},
          {MessageIDs::Goal_HatchCaterpillar, "htchCat"},
          {MessageIDs::Goal_OpenExpansion, "fScore"},
          {MessageIDs::Goal_CollectPollen, "clctPlln"},
          {MessageIDs::Goal_LayEgg, "layEgg"},
          {MessageIDs::Goal_CompleteMissions, "numMissns"},
          {MessageIDs::Goal_ButterflyTravel, "butTrvl"},
          {MessageIDs::Goal_ButterflyDetail, "butDetail"},
          {MessageIDs::Goal_StoreButterfly, "strBut"},
          {MessageIDs::Goal_GlissompediaScore, "bScore"},
          {MessageIDs::Goal_DaysInRow, "daysInRow"},
          {MessageIDs::Goal_HowToPlay, "howToPlay"},
          {MessageIDs::Goal_SendGift, "sendGift"},
          {MessageIDs::Goal_EventCompletion, "eventComp"},
          {MessageIDs::Goal_EventAwardBronze, "eventMedal1"},
          {MessageIDs::Goal_EventAwardSilver, "eventMedal2"},
          {MessageIDs::Goal_EventAwardGold, "eventMedal3"},
          {MessageIDs::Goal_EventPerfect, "eventPerf"},
          {MessageIDs::Goal_WatchVideo, "watchVideo"},
          {MessageIDs::Goal_UseAbility, "useAbility"},
          {MessageIDs::Goal_CollectAttractFlower, "clctAttrtFlwr"},
          {MessageIDs::Goal_ReleaseButterfly, "unstrBut"},
          {MessageIDs::Goal_PollenFlowerTotalTime, "totalFlwrShft"},
      } {}

void GameGoalsManager::ManualStart() {
    // Assigned before the start, so the goals manager already has the game's table when its own
    // start runs. The assignment replaces whatever table was there and does not merge with it, so
    // a message without a row in the constructor has no string after this.
    _goalsManager->msgIDTestIDReflects = _msgIDTestIDReflects;
    _goalsManager->ManualStart(true);
}

// Only passes the call on. The game's own table is kept, so a later ManualStart hands over the
// same rows again.
void GameGoalsManager::CleanupManager() {
    _goalsManager->CleanupManager();
}

}  // namespace Glissom::Managers
