/*
 * Checks the ability catalogue in two ways: its registration rows are compared with a written
 * table, and single abilities are run through the real ability registry on plain test entities. A
 * test adds ability records, calls start() to bind them, creates entities, then fires or refreshes
 * an ability. Results are read from the entity's effect flags, its child objects, the received
 * gifts, the storage updates and the localisation keys asked for. Timed effects are driven by
 * one-second frames, so flag durations and start stamps can be followed by simple addition. A few
 * tests call static or direct functions and need no binding.
 */
#include "game/Managers/GameAbilityManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "engine/Scene/SceneObject.h"
#include "engine/Signals/Connection.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/AbilityItem.h"
#include "platform/Data/ReceivedGiftItemData.h"
#include "platform/Effects/EffectManager.h"
#include "platform/Managers/AbilityManager.h"
#include "platform/Managers/GiftManager.h"
#include "tests/support/GameEntityFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using Glissom::Managers::GameAbilityManager;
using VerrinGamePlatform::Data::AbilityItem;
using GameEntity = VerrinGamePlatform::Entities::GameEntity;

// The catalogue as the game's design gives it: id, family, what the fire acts on, check, fire, clear.
constexpr const char* ExpectedCatalogue = R"(
trlbig1 trail target AuraTrailCheck ApplyBigSparkleTrail ClearAuraTrail
carnavalTrail trail target AuraTrailCheck ApplyCarnavalTrail ClearAuraTrail
cusTrl1 trail target AuraTrailCheck ApplyCustomTrail ClearAuraTrail
cusTrl3 trail target AuraTrailCheck ApplyCustomTrail3 ClearAuraTrail
cusTrl6 trail target AuraTrailCheck ApplyCustomTrail6 ClearAuraTrail
cusTrl8 trail target AuraTrailCheck ApplyCustomTrail8 ClearAuraTrail
summerDust trail target AuraTrailCheck ApplyCustomSummerDustTrail ClearAuraTrail
trlDot1 trail target AuraTrailCheck ApplyDottedTrail ClearAuraTrail
trlexp1 trail target AuraTrailCheck ApplyExplosiveSparkleTrail ClearAuraTrail
festiveTrail trail target AuraTrailCheck ApplyFestiveTrail ClearAuraTrail
trlFrog1 trail target AuraTrailCheck ApplyFrogTrail ClearAuraTrail
trlMus1 trail target AuraTrailCheck ApplyMusicTrail ClearAuraTrail
trlrnbw1 trail target AuraTrailCheck ApplyRainbowSparkleTrail ClearAuraTrail
trlrnbw2 trail target AuraTrailCheck ApplyRainbowSparkleTrail2 ClearAuraTrail
trlRose1 trail target AuraTrailCheck ApplyRoseTrail ClearAuraTrail
trlSham1 trail target AuraTrailCheck ApplyShamrockTrail ClearAuraTrail
trlSkeleton trail target AuraTrailCheck ApplySkeletonTrail ClearAuraTrail
trlSml1 trail target AuraTrailCheck ApplySmallSparkleTrail ClearAuraTrail
trlSml2 trail target AuraTrailCheck ApplySmallSparkleTrail2 ClearAuraTrail
trlsmk1 trail target AuraTrailCheck ApplySmokeSparkleTrail ClearAuraTrail
cusTrl10 trail target AuraTrailCheck ApplySnowTrail ClearAuraTrail
trlSoc1 trail target AuraTrailCheck ApplySocialTrail ClearAuraTrail
trlStar1 trail target AuraTrailCheck ApplyStarTrail ClearAuraTrail
auraBoomerang aura target AuraTrailCheck ApplyBoomerangAura ClearAuraTrail
auraColor1 aura target AuraTrailCheck ApplyColorAura ClearAuraTrail
cusAura1 aura target AuraTrailCheck ApplyCustomAura ClearAuraTrail
cusAura2 aura target AuraTrailCheck ApplyCustomAura2 ClearAuraTrail
cusFire1 aura target AuraTrailCheck ApplyCustomFirework ClearAuraTrail
auraFire1 aura target AuraTrailCheck ApplyFireworkAura ClearAuraTrail
auraFire2 aura target AuraTrailCheck ApplyFireworkAura2 ClearAuraTrail
auraHeart1 aura target AuraTrailCheck ApplyHeartAura ClearAuraTrail
auraLace1 aura target AuraTrailCheck ApplyLacewingAura ClearAuraTrail
auraMet1 aura target AuraTrailCheck ApplyMetallicAura ClearAuraTrail
nightSparkles aura target AuraTrailCheck ApplyNightSparklesAura ClearAuraTrail
auraOrb1 aura target AuraTrailCheck ApplyOrbAura ClearAuraTrail
auraPsn1 aura target AuraTrailCheck ApplyPoisonAura ClearAuraTrail
auraSoc1 aura target AuraTrailCheck ApplySocialAura ClearAuraTrail
auraSpark1 aura target AuraTrailCheck ApplySparkleAura ClearAuraTrail
auraWisp1 aura target AuraTrailCheck ApplyWispyAura ClearAuraTrail
createDelicacies spawn host EmptyFuncCheck SpawnFlyFat EmptyFuncClear
forestFrenzy spawn host EmptyFuncCheck SpawnForestGoodies EmptyFuncClear
getGiftFromFrog gift host EmptyFuncCheck GetGiftFrog EmptyFuncClear
petalFrenzy spawn host EmptyFuncCheck SpawnChasePetals EmptyFuncClear
spwnAttFlw1 spawn host EmptyFuncCheck SpawnAttractFlower EmptyFuncClear
spwnBugs1 spawn host EmptyFuncCheck SpawnBugs1 EmptyFuncClear
spwnBugs2 spawn host EmptyFuncCheck SpawnBugs2 EmptyFuncClear
spwnBugs3 spawn host EmptyFuncCheck SpawnBugs3 EmptyFuncClear
spwnBugs4 spawn host EmptyFuncCheck SpawnBugs4 EmptyFuncClear
spwnBugs5 spawn host EmptyFuncCheck SpawnBugs5 EmptyFuncClear
spwnBugs6 spawn host EmptyFuncCheck SpawnBugs6 EmptyFuncClear
spwnFairy1 spawn host EmptyFuncCheck SpawnChaseFairy EmptyFuncClear
spwnPetal1 spawn host EmptyFuncCheck SpawnChasePetal EmptyFuncClear
spwnEaster1 gift host EmptyFuncCheck SpawnEasterEgg1 EmptyFuncClear
spwnEaster2 gift host EmptyFuncCheck SpawnEasterEgg2 EmptyFuncClear
spawnLargeChinaGift gift host EmptyFuncCheck SpawnLargeChinaGift EmptyFuncClear
spwnLrgXmasGift gift host EmptyFuncCheck SpawnLargeXmasGift EmptyFuncClear
spwnLeaf spawn host EmptyFuncCheck SpawnExpansionResourceB EmptyFuncClear
spwnLeafTwigSap spawn host EmptyFuncCheck SpawnExpansionResourcesABC EmptyFuncClear
spawnPumpkin gift host EmptyFuncCheck SpawnPumpkin EmptyFuncClear
spwnSap spawn host EmptyFuncCheck SpawnExpansionResourceC EmptyFuncClear
spawnSmallChinaGifts gift host EmptyFuncCheck SpawnSmallChinaGifts EmptyFuncClear
spawnSmallQixiGifts gift host EmptyFuncCheck SpawnSmallQixiGifts EmptyFuncClear
spwnFlyThn1 spawn host EmptyFuncCheck SpawnFlyThin EmptyFuncClear
spwnTwig spawn host EmptyFuncCheck SpawnExpansionResourceA EmptyFuncClear
spwnXmas1 gift host EmptyFuncCheck SpawnXmasPrez1 EmptyFuncClear
spwnXmas2 gift host EmptyFuncCheck SpawnXmasPrez2 EmptyFuncClear
rdyBee1 ready target ReadyBeeCheck ReadyBee ClearEffectFlag
rdyBut1 ready target ReadyButterflyCheck ReadyButterfly ClearEffectFlag
rdyCat1 ready target ReadyCaterpillarCheck ReadyCaterpillar1 ClearEffectFlag
rdyCat2 ready target ReadyCaterpillarCheck ReadyCaterpillar2 ClearEffectFlag
rdyEgg1 ready target ReadyEggCheck ReadyEgg ClearEffectFlag
rdyMission ready host ReadyMissionCheck ReadyMission ClearEffectFlag
rdyPol1 ready target ReadyPollenFlowerCheck ReadyPollenFlower ClearEffectFlag
rdyPupa1 ready target ReadyPupaCheck ReadyPupa1 ClearEffectFlag
rdyPupa2 ready target ReadyPupaCheck ReadyPupa2 ClearEffectFlag
rdyBlast1 ready host ReadyRadiusCheck ReadyRadius ClearEffectFlag
rfrshMssn reset host RefreshMissionCheck RefreshMission ClearEffectFlag
rstBsicGfts reset host ResetBasicGiftsCheck ResetBasicGifts ClearEffectFlag
rstDlyDeal reset host EmptyFuncCheck ResetDailyDeal ClearEffectFlag
dcrPolCost1 boost target DecreasePollenCostCheck DecreasePollenCost ClearMultiplierEffects
doubleBeeflyBounty boost target DoubleBeeflyBountyCheck DoubleBeeflyBounty ClearMultiplierEffects
dupAttFlw1 boost target DuplicateAttractFlowerCheck DuplicateAttractFlower ClearMultiplierEffects
dupAttFlw2 boost target DuplicateAttractFlower2Check DuplicateAttractFlower2 ClearMultiplierEffects
dupeBsicGft boost target DuplicateBasicGiftCheck DuplicateBasicGift ClearMultiplierEffects
incBflyPol boost target IncreaseBeeflyPollenCheck IncreaseBeeflyPollen ClearMultiplierEffects
incHrvst1 boost target IncreaseMothHDCheck IncreaseMothHD ClearMultiplierEffects
incCllct1 boost target IncreaseMothPollenEffectivenessCheck IncreaseMothPollenEffectiveness ClearMultiplierEffects
maxAttFlw1 boost target MaxAttractFlowerCheck MaxAttractFlower ClearMultiplierEffects
incPol1 boost target MultiplyPollenCheck DoublePollen ClearEffectFlag
incPol2 boost target MultiplyPollenCheck TriplePollen ClearEffectFlag
upBug1 boost target SuperBugCheck SuperBug ClearMultiplierEffects
upgAttFlw1 boost target UpgradeAttractFlowerCheck UpgradeAttractFlower ClearMultiplierEffects
expnChop boost target ExpansionChopCheck ExpansionChop ClearEffectFlag
expAttFlw1 boost target ExplodeAttractFlowerCheck ExplodeAttractFlower ClearEffectFlag
layEgg1 boost target LayEggCheck LayEggFree ClearEffectFlag
solveMssn boost host SolveMissionCheck SolveMission ClearEffectFlag
bulkFeedFrog sweep host BulkFeedFrogCheck BulkFeedFrog EmptyFuncClear
harvestAllButterflies sweep host HarvestAllMothsCheck HarvestAllMoths EmptyFuncClear
harvestAllFlies sweep host HarvestAllFliesCheck HarvestAllFlies EmptyFuncClear
hrvstAtrctFlw1 sweep host HarvestAttractflowersCheck HarvestAttractflowers EmptyFuncClear
openSmallGifts sweep host OpenSmallGiftsCheck OpenSmallGifts EmptyFuncClear
calmBfly1 sweep host EmptyFuncCheck CalmButterflies EmptyFuncClear
exciteBfly1 sweep host ExciteButterfliesCheck ExciteButterflies EmptyFuncClear
polColor boost target SwitchFlowerColorCheck SwitchFlowerColor ClearEffectFlag
buffCoinsMega buff host EmptyFuncCheck BuffCoinsMega ClearEffectFlag
buffGiftNumMega buff host EmptyFuncCheck BuffGiftNumMega ClearEffectFlag
)";

// Turns a family into the word used in the expected table. A family outside the switch gives "?",
// which matches no row and so shows up as a failed comparison.
const char* FamilyName(GameAbilityManager::Family family) {
    using F = GameAbilityManager::Family;
    switch (family) {
        case F::Trail:
            return "trail";
        case F::Aura:
            return "aura";
        case F::Spawn:
            return "spawn";
        case F::Gift:
            return "gift";
        case F::Ready:
            return "ready";
        case F::Reset:
            return "reset";
        case F::Boost:
            return "boost";
        case F::Buff:
            return "buff";
        case F::Sweep:
            return "sweep";
    }
    return "?";
}

// A calendar whose set event is running, of the given type.
struct RunningEvent : test::NoEvents {
    // The two fields are set independently, and the type is reported even while nothing is
    // running. Code under test therefore has to look at both, which the treat test uses.
    bool running = false;
    std::string type;
    bool IsEventActiveAndRunning() const override { return running; }
    std::optional<std::string> GetCurrentEventType() const override { return type; }
};

// The catalogue over the real ability registry, effect manager, gift rules and entity registry, with
// butterflies that are plain entities of the butterfly type.
class GameAbilityManagerTest : public test::GameEntityFixture {
protected:
    // Only wires the managers together. Nothing is bound yet, which leaves a test room to add its
    // records before start(). Several collaborators are passed as null, so an ability fired
    // through this fixture must be one that can do its work without them.
    GameAbilityManagerTest() {
        abilityRules.Init(collection, time, localisation, *interfaceLayer, *inventory, reference, &dialogs);
        gifts.Init(*inventory, &misc);
        // Gifts are observed at the gift manager's signal, so the tests see what a gift ability
        // really sent and need no mailbox.
        received =
            gifts.OnReceiveGift.connect([this](const VerrinGamePlatform::Data::ReceivedGiftItemData& gift) {
                receivedGifts.push_back(gift);
            });
        catalogue.Init(abilityRules, effectManager, registry, nullptr, nullptr, nullptr, gifts, time, nullptr,
                       nullptr, nullptr, &calendar, localisation, misc, *inventory, reference, nullptr,
                       nullptr, nullptr);
    }

    // Adds a catalogue record and has to run before start(), because an id without a record is not
    // bound. For a timed effect arg2 is the duration in seconds, as in record("trlbig1", 0, 5);
    // for the frog food it is the food kind. Repeated ids are appended as further records, not
    // merged.
    std::shared_ptr<AbilityItem> record(const std::string& id, int arg1 = 0, int arg2 = 0,
                                        const char* type = "OTHER") {
        auto item = std::make_shared<AbilityItem>();
        item->id = id;
        item->abilityType = type;
        item->arg1 = arg1;
        item->arg2 = arg2;
        item->cooldown = 600;
        table<AbilityItem>().items.push_back(item);
        return item;
    }

    // The reference data starts first, since binding depends on which ids have a record. It may be
    // called again after the records and bindings are cleared, as the frog-food test does for each
    // case.
    void start() {
        reference.ManualStart();
        catalogue.ManualStart();
    }

    // Creates an entity and lists it in the registry last, once its GUID and type are set. The
    // name doubles as the GUID and also finds the entity in failure messages, so a test that must
    // tell several butterflies apart gives each its own name; repeated calls with the default
    // share one GUID.
    test::TestEntity& butterfly(const std::string& name = "butterfly") {
        auto& entity = engine.createObject(name).addComponent<test::TestEntity>();
        entity.Init(*map, registry, time, rooms, *runner, localisation, toasts, bubbles, *touches,
                    *interfaceLayer, animator, movement, reticles, rewardIcons, *inventory, expansion, misc,
                    dialogs, pollen, summons, reference, miniEvents, events, decorations, abilityRules,
                    effectManager, collection, remarkables, audio, analytics, theming);
        entity.data.GUID = name;
        entity.data.entityType =
            VerrinGamePlatform::Constants::VerrinConstants::entityTypes().at("TYPE_BUTTERFLY");
        registry.AddEntityToEntityList(entity);
        return entity;
    }

    // A decoration spot, which no trail or aura takes.
    test::TestEntity& spot() {
        // The entity is registered as a butterfly and retyped afterwards, so it stays in the
        // registry while checks that read its type later see a decoration slot.
        auto& entity = butterfly("spot");
        entity.data.entityType =
            VerrinGamePlatform::Constants::VerrinConstants::entityTypes().at("TYPE_DECORATIONSLOT");
        return entity;
    }

    // Looks at direct children only and returns the first match, or null. Tests use null to prove
    // that an effect object is gone or was never attached.
    static eng::SceneObject* child(GameEntity& entity, const std::string& name) {
        for (const auto& object : entity.sceneObject().children())
            if (object->name() == name) return object.get();
        return nullptr;
    }

    // Announcing an ability looks up its "_NAME" text, so the number of times that key was asked
    // for stands for the number of announcements.
    int asked(const std::string& key) const {
        return static_cast<int>(std::count(localisation.asked.begin(), localisation.asked.end(), key));
    }

    // Frames of one second each, as the effect timer counts.
    void seconds(int count) {
        for (int i = 0; i < count; ++i) engine.tick(1.0);
    }

    VerrinGamePlatform::Managers::AbilityManager abilityRules;
    VerrinGamePlatform::Effects::EffectManager effectManager;
    VerrinGamePlatform::Managers::GiftManager gifts;
    RunningEvent calendar;
    // Declared after the managers it is given, so it is destroyed before them.
    GameAbilityManager catalogue;
    std::vector<VerrinGamePlatform::Data::ReceivedGiftItemData> receivedGifts;
    // Declared last, so it is destroyed before the list its handler appends to.
    eng::Connection received;
};

// Order matters here: row i of the registrations must equal line i of the table, so adding, moving
// or renaming an ability means editing the table at the same place.
TEST_F(GameAbilityManagerTest, TheRegistrationsAreTheCatalogueInItsOrder) {
    std::istringstream lines(ExpectedCatalogue);
    std::vector<std::string> expected;
    // The raw string begins with a line break, which yields an empty first line; skipping empty
    // lines keeps the indexes of both lists aligned.
    for (std::string line; std::getline(lines, line);)
        if (!line.empty()) expected.push_back(line);
    const auto rows = GameAbilityManager::Registrations();
    // This has to stop the test on a mismatch, because the loop below indexes the expected lines
    // by the number of rows.
    ASSERT_EQ(rows.size(), expected.size());
    // One member per callback name, so a row naming a callback runs that one.
    std::map<std::string, GameAbilityManager::FireMember> fires;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& row = rows[i];
        const std::string actual = std::string(row.id) + " " + FamilyName(row.family) + " " +
                                   (row.actsOn == GameAbilityManager::ActsOn::Host ? "host" : "target") +
                                   " " + row.checkName + " " + row.fireName + " " + row.clearName;
        EXPECT_EQ(actual, expected[i]) << "row " << i + 1;
        // emplace leaves an existing key alone and reports false, so a fire name used by a second
        // row is caught at that row.
        const auto [at, added] = fires.emplace(row.fireName, row.fire);
        EXPECT_TRUE(added) << row.fireName << " fires two ids";
    }
}

TEST_F(GameAbilityManagerTest, OnlyIdsWithARecordAreBoundAndALaterDuplicateRecordWins) {
    record("trlbig1", 0, 100);
    record("trlbig1", 0, 200);
    record("ABILITY_UNKNOWN");
    start();
    EXPECT_EQ(abilityRules.abilityMap.count("trlbig1"), 1u);
    EXPECT_EQ(abilityRules.abilityMap.count("carnavalTrail"), 0u) << "no record: not bound";
    EXPECT_EQ(abilityRules.abilityMap.count("ABILITY_UNKNOWN"), 0u) << "not in the catalogue: no callbacks";
    EXPECT_NE(abilityRules.GetAbility("ABILITY_UNKNOWN"), nullptr) << "its record is kept";
    // Both records carry the same id, with durations of 100 and 200; reading 200 shows that the
    // later one replaced the earlier.
    EXPECT_EQ(std::get<1>(abilityRules.GetAbilityArgs("trlbig1")), 200);

    // An id without a record changes nothing; a known one is bound again.
    const auto before = abilityRules.abilityMap.size();
    // The map keeps its size, so an id without a record is dropped even when a caller inserts it
    // directly.
    catalogue.InsertAbility("carnavalTrail", &GameAbilityManager::EmptyFuncCheck,
                            &GameAbilityManager::SpawnAttractFlower, &GameAbilityManager::EmptyFuncClear);
    EXPECT_EQ(abilityRules.abilityMap.size(), before);
    auto& host = spot();
    EXPECT_FALSE(abilityRules.GetAbilityShowButton("trlbig1", host)) << "no butterfly";
    // The check is swapped for one that does not look for butterflies. The same host was refused a
    // moment ago, so the button appearing now proves that the second insertion replaced the first
    // binding.
    catalogue.InsertAbility("trlbig1", &GameAbilityManager::EmptyFuncCheck,
                            &GameAbilityManager::SpawnAttractFlower, &GameAbilityManager::EmptyFuncClear);
    EXPECT_TRUE(abilityRules.GetAbilityShowButton("trlbig1", host));
}

TEST_F(GameAbilityManagerTest, AFrogFoodRecordWithoutAFoodKindGetsNoButton) {
    // Kinds 1 and 2 are the whole valid range; 0 and 3 test the values just outside it and -1 a
    // negative one.
    const struct {
        int kind;
        bool bound;
    } cases[] = {{1, true}, {2, true}, {0, false}, {3, false}, {-1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        // Records and bindings of the previous round are both removed, so a button can come only
        // from the record of this round. Otherwise the valid kind 2 could still answer for the
        // invalid 0 that follows it.
        table<AbilityItem>().items.clear();
        abilityRules.abilityMap.clear();
        record("createDelicacies", 2, c.kind, "SELF");
        // The capture opens before start(), so it covers the binding as well as the button query,
        // and it is new in each round, so an earlier complaint cannot satisfy a later case.
        test::LogCapture log;
        start();
        auto& host = butterfly();
        EXPECT_EQ(abilityRules.GetAbilityShowButton("createDelicacies", host), c.bound);
        EXPECT_EQ(log.contains("The frog-food ability createDelicacies names no food kind"), !c.bound);
    }
}

// AbilityCheck asks only whether this one id is in the flag map. A missing map counts as free, and
// an entry of {0, 0} counts as taken, since its presence decides and not its duration. It does not
// make trails and auras exclude each other: with trlbig1 set, auraOrb1 is still free here. That
// wider rule belongs to the check bound to those abilities, tested next.
TEST_F(GameAbilityManagerTest, AnEntityWithoutFlagsIsFreeOfEveryEffect) {
    auto& entity = butterfly();
    entity.data.effectFlag.reset();
    EXPECT_TRUE(catalogue.AbilityCheck(entity, "trlbig1"));
    entity.data.effectFlag.emplace();
    (*entity.data.effectFlag)["trlbig1"] = {0, 0};
    EXPECT_FALSE(catalogue.AbilityCheck(entity, "trlbig1"));
    EXPECT_TRUE(catalogue.AbilityCheck(entity, "auraOrb1"));
}

// Trails and auras share one slot per butterfly. The trailed one must be missing from the aura's
// targets as well as from the trail's, and the same holds the other way round, which is why both
// ids are tried against both entities.
TEST_F(GameAbilityManagerTest, ATrailOrAuraRefusesAButterflyThatCarriesEither) {
    record("trlbig1", 0, 60);
    record("auraOrb1", 0, 60);
    start();
    auto& host = butterfly("host");
    auto& trailed = butterfly("trailed");
    auto& aured = butterfly("aured");
    auto& plain = butterfly("plain");
    plain.data.effectFlag.reset();
    abilityRules.FireAbility(trailed, host, std::string("trlbig1"));
    abilityRules.FireAbility(aured, host, std::string("auraOrb1"));
    for (const char* id : {"trlbig1", "auraOrb1"}) {
        SCOPED_TRACE(id);
        // The bound check is called directly to see the list of legal targets, which the
        // show-button query reduces to a yes or no.
        const auto& legal = abilityRules.abilityMap.at(id)._OnGetLegalEntities(host)._updatedEntityList;
        EXPECT_EQ(std::count(legal.begin(), legal.end(), &trailed), 0);
        EXPECT_EQ(std::count(legal.begin(), legal.end(), &aured), 0);
        EXPECT_EQ(std::count(legal.begin(), legal.end(), &plain), 1) << "no flag map: free";
    }
    // With every butterfly carrying one, the button goes and the check says why.
    for (auto* entity : {&host, &plain}) abilityRules.FireAbility(*entity, host, std::string("trlbig1"));
    localisation.texts["ABILITY_ERROR_41"] = "All taken";
    EXPECT_FALSE(abilityRules.GetAbilityShowButton("auraOrb1", host));
    EXPECT_EQ(abilityRules.GetAbilityErrorText("auraOrb1", host), "All taken");
}

// Two timed flags start at the same moment with 5 and 8 seconds. The checks fall at second 1
// (trail attached), second 6 (trail gone, other flag still there) and second 9 (other flag gone).
// The last one matters most: ending one effect must not stop the timer that the remaining flag
// depends on.
TEST_F(GameAbilityManagerTest, ATrailEndsWithItsObjectAndFlagAfterItsTimeAndLeavesAnotherTimedFlagRunning) {
    record("trlbig1", 0, 5);
    record("incCllct1", 2, 8);
    start();
    // The other timed flag ends by the registry's usual clear.
    catalogue.InsertAbility("incCllct1", &GameAbilityManager::EmptyFuncCheck,
                            &GameAbilityManager::IncreaseMothPollenEffectiveness,
                            &GameAbilityManager::ClearEffectFlag);
    auto& host = butterfly("host");
    auto& target = butterfly("target");
    // The second flag is written by hand as {duration, start} and not fired, so the trail's fire
    // is what has to get it timed.
    target.data.effectFlag.emplace();
    (*target.data.effectFlag)["incCllct1"] = {8, now()};
    abilityRules.FireAbility(target, host, std::string("trlbig1"));
    // A fired flag stores the record's arg2 as its duration and the current time as its start.
    EXPECT_EQ(target.data.effectFlag->at("trlbig1"), (std::pair<std::int32_t, std::int64_t>{5, now()}));
    EXPECT_EQ(asked("trlbig1_NAME"), 1) << "announced once";
    seconds(1);
    eng::SceneObject* effect = child(target, "trlbig1");
    ASSERT_NE(effect, nullptr) << "the effect object is the butterfly's child, named after the ability";
    EXPECT_EQ(effect->transform().localPosition(), (eng::Vector3{0, 0, 5}));
    // Five more seconds make six, which is past the trail's 5 but short of the other flag's 8.
    seconds(5);
    EXPECT_EQ(child(target, "trlbig1"), nullptr);
    EXPECT_EQ(target.data.effectFlag->count("trlbig1"), 0u);
    ASSERT_EQ(target.data.effectFlag->count("incCllct1"), 1u) << "not yet due";
    // Three more make nine, past the 8 seconds of the remaining flag.
    seconds(3);
    EXPECT_EQ(target.data.effectFlag->count("incCllct1"), 0u) << "ended on time after the trail's end";
}

// Covers flags that are already on an entity when RefreshAbilities runs, as with saved data. A
// running effect gets its object back without a new start stamp; a new stamp would lengthen it at
// every refresh. An effect past its time loses its flag and gets no object.
TEST_F(GameAbilityManagerTest, ReFiringATimedTrailKeepsItsStartAndAnExpiredOneIsNeverAttached) {
    record("trlbig1", 0, 100);
    record("auraOrb1", 0, 100);
    start();
    auto& running = butterfly("running");
    auto& expired = butterfly("expired");
    // Forty of the 100 seconds are used up, so 60 remain. The other entity's flag is 101 seconds
    // old, one second past its end.
    const std::int64_t start = now() - 40;
    running.data.effectFlag.emplace();
    (*running.data.effectFlag)["trlbig1"] = {100, start};
    expired.data.effectFlag.emplace();
    (*expired.data.effectFlag)["auraOrb1"] = {100, now() - 101};
    running.RefreshAbilities();
    expired.RefreshAbilities();
    seconds(1);
    EXPECT_EQ(running.data.effectFlag->at("trlbig1").second, start);
    EXPECT_NE(child(running, "trlbig1"), nullptr) << "re-attached";
    EXPECT_EQ(asked("trlbig1_NAME"), 0) << "re-firing announces nothing";
    EXPECT_EQ(expired.data.effectFlag->count("auraOrb1"), 0u);
    EXPECT_EQ(child(expired, "auraOrb1"), nullptr);
    // With the second already ticked this makes 61, so the flag's age is 40 + 61 = 101, just over
    // its 100. Had the refresh restarted the clock, the age would be 61 and the flag would still
    // be there.
    seconds(60);
    EXPECT_EQ(running.data.effectFlag->count("trlbig1"), 0u) << "the restarted timer ends it";
}

// With no records nothing is bound, so no clear callback exists for any of these flags. They must
// survive untouched, even gone1, whose 30 seconds ran out 70 seconds ago.
TEST_F(GameAbilityManagerTest, ASavedFlagWithoutCallbacksIsKeptAndSkipped) {
    start();
    auto& entity = butterfly();
    // The three entries stand for an expired flag, an untimed one and one with extreme values. For
    // the last, adding duration to start would exceed 64 bits, and signed overflow is undefined
    // behaviour in C++.
    entity.data.effectFlag.emplace();
    (*entity.data.effectFlag)["gone1"] = {30, now() - 100};
    (*entity.data.effectFlag)["gone2"] = {0, 0};
    // A stamp as far off as the record can hold: the expiry test may not overflow on it.
    (*entity.data.effectFlag)["gone3"] = {std::numeric_limits<std::int32_t>::max(),
                                          std::numeric_limits<std::int64_t>::max()};
    test::LogCapture log;
    entity.RefreshAbilities();
    EXPECT_EQ(entity.data.effectFlag->size(), 3u);
    EXPECT_TRUE(log.contains("gone1")) << log.tail();
    // The effect timer asks again every second: the id is told once, not at every tick.
    log.clear();
    // The capture was just emptied, so a message found after this second refresh could only be a
    // repeat.
    entity.RefreshAbilities();
    EXPECT_EQ(entity.data.effectFlag->size(), 3u);
    EXPECT_FALSE(log.contains("gone1")) << log.tail();
}

// A spawn ability leaves a flag on its host, but its check does not refuse a flagged host. The
// flag only silences later announcements; the spawning itself is repeated in full.
TEST_F(GameAbilityManagerTest, ASecondSpawnUseOnOneHostSpawnsAgainWithoutAnAnnouncement) {
    record("spawnSmallChinaGifts", 0, 0, "SELF");
    start();
    auto& host = butterfly("host");
    abilityRules.FireAbility(host, host, std::string("spawnSmallChinaGifts"));
    // Stops the test unless three gifts came, since the loop below indexes them.
    ASSERT_EQ(receivedGifts.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        // The three gifts share one timestamp, so the running number from 0 to 2 is what tells
        // them apart.
        EXPECT_EQ(receivedGifts[i].RelatedMailID, i);
        EXPECT_EQ(receivedGifts[i].Timestamp, receivedGifts[0].Timestamp);
        EXPECT_EQ(receivedGifts[i].GiftType, std::optional<std::string>("ChinaGift"));
        ASSERT_TRUE(receivedGifts[i].Attachments.has_value());
        ASSERT_EQ(receivedGifts[i].Attachments->size(), 1u);
        EXPECT_EQ(receivedGifts[i].Attachments->at(0).itemName, "chinaPrezB");
    }
    // The record's arg2 is 0, so the flag is untimed: it does not expire and is still there to
    // keep the next use quiet.
    EXPECT_EQ(host.data.effectFlag->at("spawnSmallChinaGifts"),
              (std::pair<std::int32_t, std::int64_t>{0, 0}));
    abilityRules.FireAbility(host, host, std::string("spawnSmallChinaGifts"));
    EXPECT_EQ(receivedGifts.size(), 6u);
    EXPECT_EQ(asked("spawnSmallChinaGifts_NAME"), 1) << "only the first use is announced";
}

TEST_F(GameAbilityManagerTest, TheFrogGiftComesFromTheFrogWithoutAGiftType) {
    record("getGiftFromFrog", 0, 0, "SELF");
    start();
    auto& host = butterfly("host");
    abilityRules.FireAbility(host, host, std::string("getGiftFromFrog"));
    ASSERT_EQ(receivedGifts.size(), 1u);
    EXPECT_EQ(receivedGifts[0].SenderName, "Frog");
    EXPECT_EQ(receivedGifts[0].SenderPicUrl, "FrogProfile");
    // The type must be absent, not merely blank, unlike the China gifts above, which carry one.
    EXPECT_FALSE(receivedGifts[0].GiftType.has_value());
}

TEST_F(GameAbilityManagerTest, TheThreeResourcesComeOneEachFromOneUse) {
    record("spwnLeafTwigSap", 0, 0, "SELF");
    start();
    // A decoration spot is enough as host, because this ability acts on the host and its check
    // does not look for a butterfly.
    auto& host = spot();
    // One use makes three separate deposits, not a single combined one, yet it is announced once.
    abilityRules.FireAbility(host, host, std::string("spwnLeafTwigSap"));
    // Twig ("A"), leaf ("B") and sap ("C"), one each, in that order.
    EXPECT_EQ(storage.updates, (std::vector<std::tuple<int, int, int>>{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}));
    EXPECT_EQ(save.storageBucket.expRsrcA, 1);
    EXPECT_EQ(save.storageBucket.expRsrcC, 1);
    EXPECT_EQ(asked("spwnLeafTwigSap_NAME"), 1);
}

// The rolls are static and take the draw as an argument, so exact draws can be tested without a
// fixture or a random source. Each row's upper limit belongs to that row: a pumpkin draw of 40
// still gives one thin fly, and 41 gives two.
TEST(GameAbilityManagerRollsTest, ThePumpkinAndTheFrogRollsTakeTheFirstRowTheirDrawReaches) {
    const struct {
        int r;
        const char* item;
        int quantity;
    } pumpkins[] = {
        {0, "FlyThin", 1}, {40, "FlyThin", 1}, {41, "FlyThin", 2}, {95, "FlyThin", 4}, {100, "FlyFat", 1}};
    for (const auto& c : pumpkins) {
        SCOPED_TRACE(c.r);
        const auto items = GameAbilityManager::PumpkinRoll(c.r);
        ASSERT_EQ(items.size(), 1u);
        EXPECT_EQ(items[0].itemName, c.item);
        EXPECT_EQ(items[0].itemQuantity, c.quantity);
    }
    // A pumpkin expresses more food as a larger quantity of one item, while the frog lists each
    // piece as its own item of quantity 1, so the names alone describe the result.
    const struct {
        float u;
        std::vector<std::string> items;
    } frogs[] = {{0.0f, {"FlyThin"}},
                 {0.2f, {"FlyThin"}},
                 {0.21f, {"FlyThin", "FlyThin"}},
                 {0.97f, {"FlyThin", "FlyFat"}},
                 {1.0f, {"FlyFat", "FlyFat"}}};
    // The draw 0.2f lies exactly on a limit and must stay in the first row. As a float it is
    // slightly larger than the double 0.2, so comparing it with a double limit would move it to
    // the next row and give two flies.
    for (const auto& c : frogs) {
        SCOPED_TRACE(c.u);
        std::vector<std::string> names;
        for (const auto& item : GameAbilityManager::GetRewardIDsFromFrogGift(c.u)) {
            names.push_back(item.itemName);
            EXPECT_EQ(item.itemQuantity, 1);
        }
        EXPECT_EQ(names, c.items);
    }
}

// The event food needs four things at once: a running event, the flower type, food kind 1 and a
// high enough score. Each case, and the score check at the end, breaks one of them and expects the
// ordinary food. Nothing is bound, because FrogFoodKind is called directly.
TEST_F(GameAbilityManagerTest, TheTreatIsTheEventFoodDuringAFlowerSetEventForAPlayerFarEnough) {
    // A required score of 0 is met by the fixture's player, so the cases below depend only on the
    // event and the kind.
    setMisc({{"evntUnlckScr", "0"}});
    const std::string flower =
        VerrinGamePlatform::Constants::VerrinConstants::limitedTimeEventTypes().at("FLOWER");
    // The first case keeps the flower type but is not running, which shows that the type alone is
    // not enough. Kind 2 stays the ordinary FROGFOOD_A even while the flower event runs.
    const struct {
        bool running;
        std::string type;
        int kind;
        const char* food;
    } cases[] = {{false, flower, 1, "FROGFOOD_B"},
                 {true, flower, 1, "FROGFOOD_EVENT_B"},
                 {true, "CAPTURE", 1, "FROGFOOD_B"},
                 {true, flower, 2, "FROGFOOD_A"},
                 {false, "", 0, ""}};
    for (const auto& c : cases) {
        calendar.running = c.running;
        calendar.type = c.type;
        EXPECT_EQ(catalogue.FrogFoodKind(c.kind), c.food) << c.running << " " << c.type << " " << c.kind;
    }
    // Only the required score changes while event, type and kind are those of the successful case,
    // so the return to ordinary food can only come from the score. It also shows that the setting
    // is read at each call.
    setMisc({{"evntUnlckScr", "1000000"}});
    calendar.running = true;
    calendar.type = flower;
    EXPECT_EQ(catalogue.FrogFoodKind(1), "FROGFOOD_B") << "the score is short of the event's";
}

}  // namespace
