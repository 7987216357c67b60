/*
 * Connects the ability records of the reference data to the code that checks, fires and clears
 * them. A fixed table pairs each ability id with three member functions; at the start the records
 * go into the ability manager's map first, then each row with a usable record is bound there as
 * callbacks. From then on control comes back through those callbacks, which pass through a shared
 * lifetime token so that they do nothing once this object is gone. Init has to come before
 * ManualStart, which uses the stored managers. The rest is the common ground of the callbacks:
 * applying an ability, testing its flag, and listing the entities it can act on.
 */
#include "game/Managers/GameAbilityManager.h"

#include <array>

#include "Groundwell/Core/CLog.h"
#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "engine/Scene/SceneObject.h"
#include "game/Entities/FrogFoodEntity.h"
#include "game/Entities/MothEntity.h"
#include "game/Entities/PollenFlowerBeeEntity.h"
#include "game/Entities/PollenFlowerEntity.h"
#include "game/Managers/GameParticleManager.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/AbilityItem.h"
#include "platform/Data/Reference.h"
#include "platform/Entities/GameEntity.h"
#include "platform/Managers/AbilityManager.h"
#include "platform/Managers/EntityManager.h"
#include "platform/Managers/PlayerInventory.h"

namespace Glissom::Managers {

using Quorrel::Groundwell::Log::CLog;
using VerrinGamePlatform::Constants::VerrinConstants;

namespace {

// The ids whose arg2 picks the frog food they make.
constexpr std::array<const char*, 2> FrogFoodAbilityIDs{"createDelicacies", "spwnFlyThn1"};

}  // namespace

// Each row names its callbacks once: the name for the table's readers, the member for the registry.
#define GLISSOM_ABILITY_ROW(id, family, actsOn, check, fire, clear)                                          \
    GameAbilityManager::Registration {                                                                       \
        id, GameAbilityManager::Family::family, GameAbilityManager::ActsOn::actsOn, #check,                  \
            &GameAbilityManager::check, #fire, &GameAbilityManager::fire, #clear, &GameAbilityManager::clear \
    }

// The table is built on the first call and lives until the program ends, so the returned span
// stays valid. A check or fire member is not told which ability it runs for; only a clear member
// gets the id. Abilities that act differently therefore need fire members of their own: incPol1
// and incPol2 share MultiplyPollenCheck and ClearEffectFlag, but fire DoublePollen and
// TriplePollen.
std::span<const GameAbilityManager::Registration> GameAbilityManager::Registrations() {
    // The count has to change with the rows. One row too many does not compile, but one too few
    // does, and leaves an entry at the end that was never filled in, which BuildAbilitiesActions
    // would still try to insert.
    static const std::array<Registration, 106> rows{{
        GLISSOM_ABILITY_ROW("trlbig1", Trail, Target, AuraTrailCheck, ApplyBigSparkleTrail, ClearAuraTrail),
        GLISSOM_ABILITY_ROW("carnavalTrail", Trail, Target, AuraTrailCheck, ApplyCarnavalTrail,
                            ClearAuraTrail),
        GLISSOM_ABILITY_ROW("cusTrl1", Trail, Target, AuraTrailCheck, ApplyCustomTrail, ClearAuraTrail),
        GLISSOM_ABILITY_ROW("cusTrl3", Trail, Target, AuraTrailCheck, ApplyCustomTrail3, ClearAuraTrail),
        GLISSOM_ABILITY_ROW("cusTrl6", Trail, Target, AuraTrailCheck, ApplyCustomTrail6, ClearAuraTrail),
        GLISSOM_ABILITY_ROW("cusTrl8", Trail, Target, AuraTrailCheck, ApplyCustomTrail8, ClearAuraTrail),
        GLISSOM_ABILITY_ROW("summerDust", Trail, Target, AuraTrailCheck, ApplyCustomSummerDustTrail,
                            ClearAuraTrail),
        GLISSOM_ABILITY_ROW("trlDot1", Trail, Target, AuraTrailCheck, ApplyDottedTrail, ClearAuraTrail),
        GLISSOM_ABILITY_ROW("trlexp1", Trail, Target, AuraTrailCheck, ApplyExplosiveSparkleTrail,
                            ClearAuraTrail),
        GLISSOM_ABILITY_ROW("festiveTrail", Trail, Target, AuraTrailCheck, ApplyFestiveTrail, ClearAuraTrail),
        GLISSOM_ABILITY_ROW("trlFrog1", Trail, Target, AuraTrailCheck, ApplyFrogTrail, ClearAuraTrail),
        GLISSOM_ABILITY_ROW("trlMus1", Trail, Target, AuraTrailCheck, ApplyMusicTrail, ClearAuraTrail),
        GLISSOM_ABILITY_ROW("trlrnbw1", Trail, Target, AuraTrailCheck, ApplyRainbowSparkleTrail,
                            ClearAuraTrail),
        GLISSOM_ABILITY_ROW("trlrnbw2", Trail, Target, AuraTrailCheck, ApplyRainbowSparkleTrail2,
                            ClearAuraTrail),
        GLISSOM_ABILITY_ROW("trlRose1", Trail, Target, AuraTrailCheck, ApplyRoseTrail, ClearAuraTrail),
        GLISSOM_ABILITY_ROW("trlSham1", Trail, Target, AuraTrailCheck, ApplyShamrockTrail, ClearAuraTrail),
        GLISSOM_ABILITY_ROW("trlSkeleton", Trail, Target, AuraTrailCheck, ApplySkeletonTrail, ClearAuraTrail),
        GLISSOM_ABILITY_ROW("trlSml1", Trail, Target, AuraTrailCheck, ApplySmallSparkleTrail, ClearAuraTrail),
        GLISSOM_ABILITY_ROW("trlSml2", Trail, Target, AuraTrailCheck, ApplySmallSparkleTrail2,
                            ClearAuraTrail),
        GLISSOM_ABILITY_ROW("trlsmk1", Trail, Target, AuraTrailCheck, ApplySmokeSparkleTrail, ClearAuraTrail),
        GLISSOM_ABILITY_ROW("cusTrl10", Trail, Target, AuraTrailCheck, ApplySnowTrail, ClearAuraTrail),
        GLISSOM_ABILITY_ROW("trlSoc1", Trail, Target, AuraTrailCheck, ApplySocialTrail, ClearAuraTrail),
        GLISSOM_ABILITY_ROW("trlStar1", Trail, Target, AuraTrailCheck, ApplyStarTrail, ClearAuraTrail),
        GLISSOM_ABILITY_ROW("auraBoomerang", Aura, Target, AuraTrailCheck, ApplyBoomerangAura,
                            ClearAuraTrail),
        GLISSOM_ABILITY_ROW("auraColor1", Aura, Target, AuraTrailCheck, ApplyColorAura, ClearAuraTrail),
        GLISSOM_ABILITY_ROW("cusAura1", Aura, Target, AuraTrailCheck, ApplyCustomAura, ClearAuraTrail),
        GLISSOM_ABILITY_ROW("cusAura2", Aura, Target, AuraTrailCheck, ApplyCustomAura2, ClearAuraTrail),
        GLISSOM_ABILITY_ROW("cusFire1", Aura, Target, AuraTrailCheck, ApplyCustomFirework, ClearAuraTrail),
        GLISSOM_ABILITY_ROW("auraFire1", Aura, Target, AuraTrailCheck, ApplyFireworkAura, ClearAuraTrail),
        GLISSOM_ABILITY_ROW("auraFire2", Aura, Target, AuraTrailCheck, ApplyFireworkAura2, ClearAuraTrail),
        GLISSOM_ABILITY_ROW("auraHeart1", Aura, Target, AuraTrailCheck, ApplyHeartAura, ClearAuraTrail),
        GLISSOM_ABILITY_ROW("auraLace1", Aura, Target, AuraTrailCheck, ApplyLacewingAura, ClearAuraTrail),
        GLISSOM_ABILITY_ROW("auraMet1", Aura, Target, AuraTrailCheck, ApplyMetallicAura, ClearAuraTrail),
        GLISSOM_ABILITY_ROW("nightSparkles", Aura, Target, AuraTrailCheck, ApplyNightSparklesAura,
                            ClearAuraTrail),
        GLISSOM_ABILITY_ROW("auraOrb1", Aura, Target, AuraTrailCheck, ApplyOrbAura, ClearAuraTrail),
        GLISSOM_ABILITY_ROW("auraPsn1", Aura, Target, AuraTrailCheck, ApplyPoisonAura, ClearAuraTrail),
        GLISSOM_ABILITY_ROW("auraSoc1", Aura, Target, AuraTrailCheck, ApplySocialAura, ClearAuraTrail),
        GLISSOM_ABILITY_ROW("auraSpark1", Aura, Target, AuraTrailCheck, ApplySparkleAura, ClearAuraTrail),
        GLISSOM_ABILITY_ROW("auraWisp1", Aura, Target, AuraTrailCheck, ApplyWispyAura, ClearAuraTrail),
        GLISSOM_ABILITY_ROW("createDelicacies", Spawn, Host, EmptyFuncCheck, SpawnFlyFat, EmptyFuncClear),
        GLISSOM_ABILITY_ROW("forestFrenzy", Spawn, Host, EmptyFuncCheck, SpawnForestGoodies, EmptyFuncClear),
        GLISSOM_ABILITY_ROW("getGiftFromFrog", Gift, Host, EmptyFuncCheck, GetGiftFrog, EmptyFuncClear),
        GLISSOM_ABILITY_ROW("petalFrenzy", Spawn, Host, EmptyFuncCheck, SpawnChasePetals, EmptyFuncClear),
        GLISSOM_ABILITY_ROW("spwnAttFlw1", Spawn, Host, EmptyFuncCheck, SpawnAttractFlower, EmptyFuncClear),
        GLISSOM_ABILITY_ROW("spwnBugs1", Spawn, Host, EmptyFuncCheck, SpawnBugs1, EmptyFuncClear),
        GLISSOM_ABILITY_ROW("spwnBugs2", Spawn, Host, EmptyFuncCheck, SpawnBugs2, EmptyFuncClear),
        GLISSOM_ABILITY_ROW("spwnBugs3", Spawn, Host, EmptyFuncCheck, SpawnBugs3, EmptyFuncClear),
        GLISSOM_ABILITY_ROW("spwnBugs4", Spawn, Host, EmptyFuncCheck, SpawnBugs4, EmptyFuncClear),
        GLISSOM_ABILITY_ROW("spwnBugs5", Spawn, Host, EmptyFuncCheck, SpawnBugs5, EmptyFuncClear),
        GLISSOM_ABILITY_ROW("spwnBugs6", Spawn, Host, EmptyFuncCheck, SpawnBugs6, EmptyFuncClear),
        GLISSOM_ABILITY_ROW("spwnFairy1", Spawn, Host, EmptyFuncCheck, SpawnChaseFairy, EmptyFuncClear),
        GLISSOM_ABILITY_ROW("spwnPetal1", Spawn, Host, EmptyFuncCheck, SpawnChasePetal, EmptyFuncClear),
        GLISSOM_ABILITY_ROW("spwnEaster1", Gift, Host, EmptyFuncCheck, SpawnEasterEgg1, EmptyFuncClear),
        GLISSOM_ABILITY_ROW("spwnEaster2", Gift, Host, EmptyFuncCheck, SpawnEasterEgg2, EmptyFuncClear),
        GLISSOM_ABILITY_ROW("spawnLargeChinaGift", Gift, Host, EmptyFuncCheck, SpawnLargeChinaGift,
                            EmptyFuncClear),
        GLISSOM_ABILITY_ROW("spwnLrgXmasGift", Gift, Host, EmptyFuncCheck, SpawnLargeXmasGift,
                            EmptyFuncClear),
        GLISSOM_ABILITY_ROW("spwnLeaf", Spawn, Host, EmptyFuncCheck, SpawnExpansionResourceB, EmptyFuncClear),
        GLISSOM_ABILITY_ROW("spwnLeafTwigSap", Spawn, Host, EmptyFuncCheck, SpawnExpansionResourcesABC,
                            EmptyFuncClear),
        GLISSOM_ABILITY_ROW("spawnPumpkin", Gift, Host, EmptyFuncCheck, SpawnPumpkin, EmptyFuncClear),
        GLISSOM_ABILITY_ROW("spwnSap", Spawn, Host, EmptyFuncCheck, SpawnExpansionResourceC, EmptyFuncClear),
        GLISSOM_ABILITY_ROW("spawnSmallChinaGifts", Gift, Host, EmptyFuncCheck, SpawnSmallChinaGifts,
                            EmptyFuncClear),
        GLISSOM_ABILITY_ROW("spawnSmallQixiGifts", Gift, Host, EmptyFuncCheck, SpawnSmallQixiGifts,
                            EmptyFuncClear),
        GLISSOM_ABILITY_ROW("spwnFlyThn1", Spawn, Host, EmptyFuncCheck, SpawnFlyThin, EmptyFuncClear),
        GLISSOM_ABILITY_ROW("spwnTwig", Spawn, Host, EmptyFuncCheck, SpawnExpansionResourceA, EmptyFuncClear),
        GLISSOM_ABILITY_ROW("spwnXmas1", Gift, Host, EmptyFuncCheck, SpawnXmasPrez1, EmptyFuncClear),
        GLISSOM_ABILITY_ROW("spwnXmas2", Gift, Host, EmptyFuncCheck, SpawnXmasPrez2, EmptyFuncClear),
        GLISSOM_ABILITY_ROW("rdyBee1", Ready, Target, ReadyBeeCheck, ReadyBee, ClearEffectFlag),
        GLISSOM_ABILITY_ROW("rdyBut1", Ready, Target, ReadyButterflyCheck, ReadyButterfly, ClearEffectFlag),
        GLISSOM_ABILITY_ROW("rdyCat1", Ready, Target, ReadyCaterpillarCheck, ReadyCaterpillar1,
                            ClearEffectFlag),
        GLISSOM_ABILITY_ROW("rdyCat2", Ready, Target, ReadyCaterpillarCheck, ReadyCaterpillar2,
                            ClearEffectFlag),
        GLISSOM_ABILITY_ROW("rdyEgg1", Ready, Target, ReadyEggCheck, ReadyEgg, ClearEffectFlag),
        GLISSOM_ABILITY_ROW("rdyMission", Ready, Host, ReadyMissionCheck, ReadyMission, ClearEffectFlag),
        GLISSOM_ABILITY_ROW("rdyPol1", Ready, Target, ReadyPollenFlowerCheck, ReadyPollenFlower,
                            ClearEffectFlag),
        GLISSOM_ABILITY_ROW("rdyPupa1", Ready, Target, ReadyPupaCheck, ReadyPupa1, ClearEffectFlag),
        GLISSOM_ABILITY_ROW("rdyPupa2", Ready, Target, ReadyPupaCheck, ReadyPupa2, ClearEffectFlag),
        GLISSOM_ABILITY_ROW("rdyBlast1", Ready, Host, ReadyRadiusCheck, ReadyRadius, ClearEffectFlag),
        GLISSOM_ABILITY_ROW("rfrshMssn", Reset, Host, RefreshMissionCheck, RefreshMission, ClearEffectFlag),
        GLISSOM_ABILITY_ROW("rstBsicGfts", Reset, Host, ResetBasicGiftsCheck, ResetBasicGifts,
                            ClearEffectFlag),
        GLISSOM_ABILITY_ROW("rstDlyDeal", Reset, Host, EmptyFuncCheck, ResetDailyDeal, ClearEffectFlag),
        GLISSOM_ABILITY_ROW("dcrPolCost1", Boost, Target, DecreasePollenCostCheck, DecreasePollenCost,
                            ClearMultiplierEffects),
        GLISSOM_ABILITY_ROW("doubleBeeflyBounty", Boost, Target, DoubleBeeflyBountyCheck, DoubleBeeflyBounty,
                            ClearMultiplierEffects),
        GLISSOM_ABILITY_ROW("dupAttFlw1", Boost, Target, DuplicateAttractFlowerCheck, DuplicateAttractFlower,
                            ClearMultiplierEffects),
        GLISSOM_ABILITY_ROW("dupAttFlw2", Boost, Target, DuplicateAttractFlower2Check,
                            DuplicateAttractFlower2, ClearMultiplierEffects),
        GLISSOM_ABILITY_ROW("dupeBsicGft", Boost, Target, DuplicateBasicGiftCheck, DuplicateBasicGift,
                            ClearMultiplierEffects),
        GLISSOM_ABILITY_ROW("incBflyPol", Boost, Target, IncreaseBeeflyPollenCheck, IncreaseBeeflyPollen,
                            ClearMultiplierEffects),
        GLISSOM_ABILITY_ROW("incHrvst1", Boost, Target, IncreaseMothHDCheck, IncreaseMothHD,
                            ClearMultiplierEffects),
        GLISSOM_ABILITY_ROW("incCllct1", Boost, Target, IncreaseMothPollenEffectivenessCheck,
                            IncreaseMothPollenEffectiveness, ClearMultiplierEffects),
        GLISSOM_ABILITY_ROW("maxAttFlw1", Boost, Target, MaxAttractFlowerCheck, MaxAttractFlower,
                            ClearMultiplierEffects),
        GLISSOM_ABILITY_ROW("incPol1", Boost, Target, MultiplyPollenCheck, DoublePollen, ClearEffectFlag),
        GLISSOM_ABILITY_ROW("incPol2", Boost, Target, MultiplyPollenCheck, TriplePollen, ClearEffectFlag),
        GLISSOM_ABILITY_ROW("upBug1", Boost, Target, SuperBugCheck, SuperBug, ClearMultiplierEffects),
        GLISSOM_ABILITY_ROW("upgAttFlw1", Boost, Target, UpgradeAttractFlowerCheck, UpgradeAttractFlower,
                            ClearMultiplierEffects),
        GLISSOM_ABILITY_ROW("expnChop", Boost, Target, ExpansionChopCheck, ExpansionChop, ClearEffectFlag),
        GLISSOM_ABILITY_ROW("expAttFlw1", Boost, Target, ExplodeAttractFlowerCheck, ExplodeAttractFlower,
                            ClearEffectFlag),
        GLISSOM_ABILITY_ROW("layEgg1", Boost, Target, LayEggCheck, LayEggFree, ClearEffectFlag),
        GLISSOM_ABILITY_ROW("solveMssn", Boost, Host, SolveMissionCheck, SolveMission, ClearEffectFlag),
        GLISSOM_ABILITY_ROW("bulkFeedFrog", Sweep, Host, BulkFeedFrogCheck, BulkFeedFrog, EmptyFuncClear),
        GLISSOM_ABILITY_ROW("harvestAllButterflies", Sweep, Host, HarvestAllMothsCheck, HarvestAllMoths,
                            EmptyFuncClear),
        GLISSOM_ABILITY_ROW("harvestAllFlies", Sweep, Host, HarvestAllFliesCheck, HarvestAllFlies,
                            EmptyFuncClear),
        GLISSOM_ABILITY_ROW("hrvstAtrctFlw1", Sweep, Host, HarvestAttractflowersCheck, HarvestAttractflowers,
                            EmptyFuncClear),
        GLISSOM_ABILITY_ROW("openSmallGifts", Sweep, Host, OpenSmallGiftsCheck, OpenSmallGifts,
                            EmptyFuncClear),
        GLISSOM_ABILITY_ROW("calmBfly1", Sweep, Host, EmptyFuncCheck, CalmButterflies, EmptyFuncClear),
        GLISSOM_ABILITY_ROW("exciteBfly1", Sweep, Host, ExciteButterfliesCheck, ExciteButterflies,
                            EmptyFuncClear),
        GLISSOM_ABILITY_ROW("polColor", Boost, Target, SwitchFlowerColorCheck, SwitchFlowerColor,
                            ClearEffectFlag),
        GLISSOM_ABILITY_ROW("buffCoinsMega", Buff, Host, EmptyFuncCheck, BuffCoinsMega, ClearEffectFlag),
        GLISSOM_ABILITY_ROW("buffGiftNumMega", Buff, Host, EmptyFuncCheck, BuffGiftNumMega, ClearEffectFlag),
    }};
    return rows;
}

#undef GLISSOM_ABILITY_ROW

// Runs before Init has stored the managers, so filling the effect tables must not depend on any of
// them.
GameAbilityManager::GameAbilityManager() {
    FillEffectTables();
}

// The ability manager keeps callbacks that hold a plain pointer to this object, and a label's
// sparkle may still be due. Cancelling the token turns them all into no-ops, so nothing has to be
// unregistered here.
GameAbilityManager::~GameAbilityManager() {
    _lifetime.cancel();
}

// Only stores addresses; nothing is registered until ManualStart. The managers taken by reference
// must be there, while those taken by pointer may be null, so code that uses one of these has to
// test it first, as ApplyAbility does with the particle manager. All of them are used later
// through plain pointers and have to outlive that use.
void GameAbilityManager::Init(AbilityManager& abilityManager, EffectManager& effectManager,
                              EntityManager& entityManager, MissionManager* missionManager,
                              RoomManager* roomManager, EntitySpawnManager* entitySpawnManager,
                              GiftManager& giftManager, TimeManager& timeManager,
                              CollectionManager* collectionManager, GameParticleManager* particleManager,
                              GameMarkerManager* markerManager, IEventManager* eventManager,
                              ILocalisationProvider& localisation, MiscManager& miscManager,
                              PlayerInventory& playerInventory, Reference& reference,
                              ShopManager* shopManager, BuffManager* buffManager,
                              ExpansionManager* expansionManager, GameSpawnManager* spawnManager) {
    _abilityManager = &abilityManager;
    _effectManager = &effectManager;
    _entityManager = &entityManager;
    _missionManager = missionManager;
    _roomManager = roomManager;
    _entitySpawnManager = entitySpawnManager;
    _giftManager = &giftManager;
    _timeManager = &timeManager;
    _collectionManager = collectionManager;
    _particleManager = particleManager;
    _markerManager = markerManager;
    _eventManager = eventManager;
    _localisation = &localisation;
    _miscManager = &miscManager;
    _playerInventory = &playerInventory;
    _reference = &reference;
    _shopManager = shopManager;
    _buffManager = buffManager;
    _expansionManager = expansionManager;
    _spawnManager = spawnManager;
}

// The order matters. The ability manager starts before anything is put into it, and the records go
// in before the actions, because InsertAbility drops a row whose id has no record yet. With the
// two build steps swapped, such rows would be left without callbacks and without a message.
void GameAbilityManager::ManualStart() {
    _abilityManager->ManualStart();
    BuildAbilities();
    BuildAbilitiesActions();
    RegisterEffectTemplates();
}

// Files every usable record of the reference data under its id. If two records share an id, the
// later one replaces the earlier, since the map entry is assigned and not merely inserted.
void GameAbilityManager::BuildAbilities() {
    for (const auto& record : _reference->AbilityData) {
        if (record == nullptr || record->id.empty()) {
            // A bad record costs only itself: it is logged and the loop goes on, so the other
            // abilities still load. The null test comes first because the id is read through the
            // record.
            CLog::LogError("[GameAbilityManager] An ability record without an id is skipped");
            continue;
        }
        _abilityManager->_Abilities[record->id] = record;
    }
}

// Offers every row to InsertAbility, which decides whether it is bound. The table leads here, not
// the data: a record whose id has no row stays in the ability manager's map but gets no callbacks
// from this class. The family, the acts-on value and the callback names play no part in binding.
void GameAbilityManager::BuildAbilitiesActions() {
    for (const Registration& row : Registrations()) InsertAbility(row.id, row.check, row.fire, row.clear);
}

// True when a record exists but its arguments cannot be used, which is tested for the two
// frog-food ids alone; every other id passes without its arguments being read. For example,
// createDelicacies with arg2 at 2 is accepted, while arg2 at 0 or 3 is logged and refused. A new
// frog-food ability has to be added to FrogFoodAbilityIDs to get this test.
bool GameAbilityManager::RefusedRecord(const std::string& id) const {
    bool frogFood = false;
    for (const char* foodID : FrogFoodAbilityIDs) frogFood = frogFood || id == foodID;
    if (!frogFood) return false;
    // The second of the pair is arg2, the food kind; arg1 is not examined.
    const int kind = Args(id).second;
    if (kind == 1 || kind == 2) return false;
    CLog::LogError("[GameAbilityManager] The frog-food ability " + id + " names no food kind (arg2 " +
                   std::to_string(kind) + "); it gets no callbacks");
    // A refusal only withholds the callbacks. The record itself remains in the ability manager's
    // map, so finding an id there does not prove that the ability can be fired.
    return true;
}

// Binds one row if its ability is present in the data and its record is accepted. The existence
// test comes first, so RefusedRecord asks for arguments only of an ability that has a record.
void GameAbilityManager::InsertAbility(const std::string& id, CheckMember check, FireMember fire,
                                       ClearMember clear) {
    // A row without a record is passed over without a log line: the table may name more abilities
    // than the loaded data holds.
    if (_abilityManager->_Abilities.find(id) == _abilityManager->_Abilities.end()) return;
    if (RefusedRecord(id)) return;
    Bind(id, check, fire, clear);
}

// Wraps the three member functions as callbacks that the ability manager can keep longer than this
// object lives. Each lambda carries its own copy of the token and asks it before it touches this,
// so a late call finds the token cancelled and never reaches a destroyed object. Any callback
// added here needs the same copy; reading _lifetime through this would defeat the guard.
void GameAbilityManager::Bind(const std::string& id, CheckMember check, FireMember fire, ClearMember clear) {
    const eng::CancelToken alive = _lifetime.token();
    _abilityManager->InsertAbility(
        id,
        [this, alive, check](const GameEntity& host) {
            // A check has to return something even after the end, so a cancelled one gives a
            // default CheckResult, the same blank that EmptyFuncCheck and ListCheck start from.
            return alive.isCancellationRequested() ? CheckResult{} : (this->*check)(host);
        },
        [this, alive, fire](GameEntity& entity) {
            if (!alive.isCancellationRequested()) (this->*fire)(entity);
        },
        [this, alive, clear](GameEntity& entity, const std::string& abilityID) {
            if (!alive.isCancellationRequested()) (this->*clear)(entity, abilityID);
        });
}

// The common first step of a use: the announcement goes out, then the ability is put on the
// entity. The timeStamp choice is passed through unchanged; AbilityFire::FireOnce passes false and
// ends the ability again itself once its act is done.
void GameAbilityManager::ApplyAbility(GameEntity& targetEnt, const std::string& abilityID, bool timeStamp) {
    // The sparkle follows the rising label, later: it reaches this object through its lifetime token.
    _abilityManager->AnnounceAbilityUsed(
        targetEnt, abilityID, [this, alive = _lifetime.token()](eng::Vector3 position) {
            // The token is tested before _particleManager because reading that member already goes
            // through this. The manager is looked up when the label calls back, not when the
            // ability is used, and without one the sparkle is simply left out.
            if (!alive.isCancellationRequested() && _particleManager != nullptr)
                _particleManager->CreateGenericSparkle(position);
        });
    // Applying comes after the announcement, so AnnounceAbilityUsed sees the entity before this
    // call has changed it.
    _abilityManager->ApplyAbility(targetEnt, abilityID, timeStamp);
}

// True means that the entity does not carry this ability's flag, and so may receive it. An entity
// with no flag collection at all counts as carrying none. With flags holding only rdyBee1, the
// answer is false for rdyBee1 and true for rdyBut1. FireOnce relies on this to end a flag that is
// already there without granting the act a second time.
bool GameAbilityManager::AbilityCheck(const GameEntity& hostEnt, const std::string& abilityID) const {
    const auto& flags = hostEnt.data.effectFlag;
    return !flags || flags->find(abilityID) == flags->end();
}

// For abilities with no condition of their own: the button shows whatever the host is. The entity
// list is left unfilled, so here an empty list does not mean that there is nothing to act on, as
// it does in a result from ListCheck.
GameAbilityManager::CheckResult GameAbilityManager::EmptyFuncCheck(const GameEntity&) {
    CheckResult check;
    check._showButton = true;
    return check;
}

// Fills the clear slot of rows that have nothing to undo, since Bind calls through the member
// pointer without testing it for null. Unlike ClearEffectFlag it leaves the entity as it is.
void GameAbilityManager::EmptyFuncClear(GameEntity&, const std::string&) {}

// Gives the ability manager's own clearing the signature that a table row needs. One member serves
// many rows because the id arrives with the call.
void GameAbilityManager::ClearEffectFlag(GameEntity& entity, const std::string& abilityID) {
    _abilityManager->ClearEffectFlag(entity, abilityID);
}

// ---- Shared predicates ----

bool GameAbilityManager::IsMothNotReady(const MothEntity& butterfly) const {
    // Not the opposite of IsMothReady. A butterfly that is not interactable fails both tests, and
    // so does a maturing one with time left: with timeLeft 5 and maturing set, it is neither ready
    // nor waiting.
    return butterfly.StateInteractable() && butterfly.timeLeft >= 1 && !butterfly.maturing;
}

// The border lies at 1, not at 0, and matches the one in IsMothNotReady, so no timeLeft value
// satisfies both: 0 is ready, 1 is not. Maturing is not looked at here.
bool GameAbilityManager::IsMothReady(const MothEntity& butterfly) const {
    return butterfly.StateInteractable() && butterfly.timeLeft < 1;
}

// Both states are asked for before they are combined, so IsRecharging is called even for a bee
// that is not interactable.
bool GameAbilityManager::IsBeeNotReady(const PollenFlowerBeeEntity& bee) const {
    const bool interactable = bee.StateInteractable();
    const bool recharging = bee.IsRecharging();
    return interactable && recharging;
}

// A flower counts while it still has time left or once it can be harvested. One at timeLeft 0 that
// is not ready to harvest is left out. Unlike the butterfly and bee tests, this one does not ask
// whether the flower is interactable.
bool GameAbilityManager::IsPollenFlowerValid(const PollenFlowerEntity& flower) const {
    return flower.timeLeft > 0 || flower.IsFlowerReadyToHarvest();
}

// Both conditions are needed: frog food on the in-cage list is still left out while its
// inTransition value is anything but 0.
bool GameAbilityManager::IsInCageFly(const FrogFoodEntity& frogFood) const {
    return frogFood.SpawnListType() == VerrinGamePlatform::Managers::SpawnsListType::InCage &&
           frogFood.data.inTransition == 0;
}

// Takes the base type so that it can serve as a ListCheck filter, which sees plain entities.
// Anything that is not a butterfly answers false instead of failing the cast; for a butterfly the
// decision is the entity's own CanLayEgg.
bool GameAbilityManager::CanLayEgg(const GameEntity& entity) const {
    const auto* butterfly = dynamic_cast<const MothEntity*>(&entity);
    return butterfly != nullptr && butterfly->CanLayEgg();
}

// ---- The common shape of a check ----

std::vector<GameAbilityManager::GameEntity*> GameAbilityManager::EntitiesOfType(const char* typeKey) const {
    // A key missing from the table gives an empty list and no message, so a mistyped key looks
    // just like a garden without such entities. In ListCheck it hides the button.
    const std::string* type = VerrinConstants::entityTypes().find(typeKey);
    if (type == nullptr) return {};
    return _entityManager->GetEntitiesOfTypeList(*type, true);
}

// Builds the result for abilities that need at least one fitting entity: those of the type that
// pass the filter are collected in the order the entity manager returned them. With three entities
// of which one passes, the list holds that one and the button shows; with none passing, the list
// is empty and the button stays hidden. The filter must hold a callable, since it is called for
// each entity that is not null.
GameAbilityManager::CheckResult GameAbilityManager::ListCheck(
    const char* typeKey, const std::function<bool(const GameEntity&)>& keep, const char* errorKey) {
    CheckResult check;
    for (GameEntity* entity : EntitiesOfType(typeKey))
        if (entity != nullptr && keep(*entity)) check._updatedEntityList.push_back(entity);
    // The button follows from the list, so the two cannot disagree; an entity added after this
    // line would not be counted.
    check._showButton = !check._updatedEntityList.empty();
    // The text is set even when entities were found. A reader has to go by _showButton or the
    // list, and must not take a filled error text as a sign of failure.
    check._errorText = ErrorText(errorKey);
    return check;
}

// A null or empty key means that the check has no message, and gives an empty string without
// asking the localisation. The null test has to stand first, because the second test reads the
// key's first character.
std::string GameAbilityManager::ErrorText(const char* errorKey) const {
    if (errorKey == nullptr || *errorKey == '\0') return std::string();
    return _localisation->GetString(errorKey);
}

// The first two of the ability's three arguments, as (arg1, arg2), for callers with no use for the
// third.
std::pair<int, int> GameAbilityManager::Args(const std::string& abilityID) const {
    const auto [arg1, arg2, arg3] = _abilityManager->GetAbilityArgs(abilityID);
    (void)arg3;
    // A caller that needs arg3 has to ask the ability manager directly, as it is dropped here.
    return {arg1, arg2};
}

// Joins the parts into one template address and adds the separators itself, so folder and name
// come without slashes at their ends and name without an extension. Folder "A" and name "B" give
// the effect path followed by "/A/B." and the template extension. Nothing here tests whether a
// template exists at that address.
std::string GameAbilityManager::EffectAddress(const std::string& folder, const std::string& name) {
    return VerrinConstants::addresses().at("abilityEffectPath") + "/" + folder + "/" + name + "." +
           TemplateExtension;
}

}  // namespace Glissom::Managers
