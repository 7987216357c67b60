// The game database's set locks by the misc list, its lunar and zodiac records of the game clock's now,
// the moon-phase names, the species' ability texts and the nectar targets of an entity.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "Groundwell/Core/TimeManager.h"
#include "engine/Time/DeviceClock.h"
#include "engine/Time/TimeSpan.h"
#include "engine/Time/TimeZone.h"
#include "platform/Data/EntityDataItem.h"
#include "platform/Data/NectarRarityMultiplier.h"
#include "platform/Data/Reference.h"
#include "platform/Data/RewardStageItem.h"
#include "platform/Managers/IAbilityManager.h"
#include "platform/Managers/ICollectionManager.h"
#include "platform/Managers/MiscManager.h"
#include "platform/Utilities/DateUtils.h"
#include "tests/support/EngineTest.h"
#include "tests/support/FakeCollectionManager.h"
#include "tests/support/FakeLocalisationProvider.h"
#include "tests/support/FakeRecordTables.h"
#include "tests/support/LogCapture.h"
#include "tests/support/NeutralAbilityManager.h"
#include "tests/support/ReferenceTables.h"

namespace {

using namespace VerrinGamePlatform::Data;
using VerrinGamePlatform::Enumerations::LunarPhaseID;
using VerrinGamePlatform::Enumerations::ZodiacPhaseID;
using VerrinGamePlatform::Utilities::DateUtils;

using FakeCollection = test::FakeCollectionManager;
using VerrinGamePlatform::Entities::GameEntity;

// An ability ID absent from the map gives nullopt, which lets a test tell an ability the manager
// does not know from one whose text is known.
class FakeAbilities : public test::NeutralAbilityManager {
public:
    std::map<std::string, std::string> descriptions;
    std::optional<std::string> GetAbilityDescription(const std::string& abilityID) const override {
        const auto found = descriptions.find(abilityID);
        return found == descriptions.end() ? std::nullopt : std::optional<std::string>(found->second);
    }
};

// The fixed rarity and the constant of 10 feed the nectar targets: with the "RARE" multiplier of 2
// from SetUp, level 2 gives 10 x 3 x 2 = 60. An empty abilityID, the default, stands for a species
// without an ability.
std::shared_ptr<SpeciesItem> species(std::string id, std::string region, bool canAccess,
                                     std::string abilityID = {}) {
    auto item = std::make_shared<SpeciesItem>();
    item->id = std::move(id);
    item->region = std::move(region);
    item->canAccess = canAccess;
    item->rarity = "Rare";
    item->nectarTargetConstant = 10.0f;
    item->abilityID = std::move(abilityID);
    return item;
}

std::shared_ptr<SetDetailsItem> lockSet(std::string setID, int setType, int canAccess) {
    auto item = std::make_shared<SetDetailsItem>();
    // The string is copied here and moved on the next line, so these two lines must keep their
    // order.
    item->id = setID;
    item->setID = std::move(setID);
    // This reads the item's field because the parameter has already been moved from. The ability
    // test expects the resulting name, "The Locked", inside its text.
    item->setName = "The " + item->setID;
    item->setType = setType;
    item->canAccess = canAccess;
    return item;
}

// Members are built in the order they are declared and destroyed in reverse. The engine therefore
// exists before everything else, and reference, which is given pointers to the managers above it,
// goes first.
class ReferenceSetLocksAndPhasesTest : public ::testing::Test {
protected:
    eng::Engine engine{test::engineOptions()};
    test::LogCapture log;
    // The factory makes a FakeDatabaseTable for whatever record type is asked for. The cast in
    // fake() depends on this.
    test::ReferenceTables tables{
        []<class T>(const char*) { return std::make_unique<test::FakeDatabaseTable<T>>(); }};
    VerrinGamePlatform::Managers::MiscManager misc;
    FakeCollection collection;
    FakeAbilities abilities;
    test::FakeLocalisationProvider texts;
    Quorrel::Groundwell::Managers::TimeManager clock;
    Reference reference;

    template <class T>
    test::FakeDatabaseTable<T>& fake() {
        // The cast is unchecked. It holds only while the factory given to tables makes
        // FakeDatabaseTable objects for every type.
        return static_cast<test::FakeDatabaseTable<T>&>(*tables.get<T>());
    }

    // Puts a single record into the misc manager, with the set IDs as a bracketed, comma-separated
    // list. A test that never calls this runs without a list, which LockSets treats differently
    // from a list that leaves a set out.
    void setForced(const char* list) {
        auto item = std::make_shared<MiscItem>();
        item->id = 1;
        item->key = "forceDisableCanAccessSets";
        item->value = list;
        misc.ApplyValues({item}, {});
    }

    void SetUp() override {
        // Owned is forced but the player has one of its species; Locked is forced; Closed is not forced
        // though its data says 0; Mini is a mini-event reward set.
        fake<SetDetailsItem>().items = {lockSet("Owned", 1, 1), lockSet("Locked", 1, 1),
                                        lockSet("Closed", 2, 0), lockSet("Mini", 9, 1)};
        // The ability column covers each outcome of the description test: none for 001, "-" for
        // 003, one the fake manager knows for 005 and one it does not know for 006.
        fake<SpeciesItem>().items = {
            species("001", "Owned", true),          species("002", "Locked", true),
            species("003", "Locked", true, "-"),    species("004", "Closed", false),
            species("005", "Mini", true, "FLY_UP"), species("006", "Owned", true, "NOPE")};
        // One row for each phase value from 0 to 7, so whichever phase the clock gives finds its
        // record. The zodiac loop does the same for the signs 0 to 11.
        for (int phase = 0; phase < 8; ++phase) {
            auto item = std::make_shared<LunarPhaseItem>();
            item->lunarPhaseID = static_cast<LunarPhaseID>(phase);
            item->SpeciesID = "L0" + std::to_string(phase);
            fake<LunarPhaseItem>().items.push_back(item);
        }
        for (int sign = 0; sign < 12; ++sign) {
            auto item = std::make_shared<ZodiacPhaseItem>();
            item->zodiacPhaseID = static_cast<ZodiacPhaseID>(sign);
            item->SpeciesID = "Z" + std::to_string(sign);
            fake<ZodiacPhaseItem>().items.push_back(item);
        }
        collection.ownedSets = {"Owned"};
        abilities.descriptions = {{"FLY_UP", "Flies higher"}};
        texts.texts = {{"MAX_LEVEL", "Max level"}};
        // The dictionaries must exist before the rows below are added, since those lines go
        // straight through the pointer.
        misc.miscDict = std::make_shared<MiscDictionaries>();
        NectarRarityMultiplier nectar;
        nectar.rarity = "RARE";
        nectar.multiplier = 2;
        misc.miscDict->nectarRarityMultipliers.push_back(nectar);
        // Beefly stages count from 1: stage 1 reads the first entry, 30, and stage 2 the second,
        // 45. Stages 0 and 3 have no entry.
        for (int target : {30, 45}) {
            RewardStageItem stage;
            stage.pollenTarget = target;
            misc.miscDict->beeflyStageDetails.push_back(stage);
        }
        test::ReferenceTables::Services services;
        // Services takes addresses of the fixture's own members, so the tests can go on changing
        // the fakes after the start and see the effect.
        services.miscManager = &misc;
        services.collectionManager = &collection;
        services.abilityManager = &abilities;
        services.localisationProvider = &texts;
        services.timeManager = &clock;
        tables.init(reference, services);
        // The start comes last because it loads the rows put into the fake tables above. A test
        // that changes a table's row list afterwards has to start again.
        reference.ManualStart();
    }
};

TEST_F(ReferenceSetLocksAndPhasesTest, LockSetsLocksForcedSetsThePlayerHasNoSpeciesOf) {
    setForced("[Owned,Locked]");
    auto task = reference.LockSets();
    // Since the task is already complete when it is returned, the later calls in these tests can
    // drop it and check the results at once.
    ASSERT_TRUE(task.isCompletedSuccessfully()) << "it completes without waiting";
    EXPECT_TRUE(log.contains("[reference] NOT locking set: Owned, player has species already"));
    // Owned is in the list but keeps its 1 because the player has a species of it. Locked drops
    // from 1 to 0, Closed rises from 0 to 1 because the list does not name it, and Mini stays at
    // 1.
    const std::map<std::string, int> access = {{"Owned", 1}, {"Locked", 0}, {"Closed", 1}, {"Mini", 1}};
    for (const auto& [setID, canAccess] : access)
        EXPECT_EQ(reference.GetSetDetails(setID)->canAccess, canAccess) << setID;
    // Passing false leaves out the species that cannot be accessed. 002 and 003 fell with their
    // set, while 004 was created locked and is listed now, so the run changes the species along
    // with the sets.
    EXPECT_EQ(reference.GetAllSpeciesIDs(false), (std::vector<std::string>{"001", "004", "005", "006"}));
    EXPECT_EQ(reference.GetAllSpeciesIDs(true).size(), 6u);
    EXPECT_FALSE(reference.GetCanAccessSpecies("002"));
    EXPECT_TRUE(reference.GetCanAccessSpecies("004")) << "a set not in the list opens, and so do its species";
    ASSERT_TRUE(reference.EventSetData.has_value());
    // Mini, of type 9, is the only event set here. Closed has type 2 and is not among them; three
    // of the four sets count as non-event.
    ASSERT_EQ(reference.GetEventSets()->size(), 1u);
    EXPECT_EQ(reference.GetEventSets()->front()->setID, "Mini");
    ASSERT_EQ(reference.GetNonEventSets().size(), 3u);
    EXPECT_EQ(reference.SetData.size(), 4u);

    collection.ownedSets.clear();  // a later run reads the collection as it is then
    (void)reference.LockSets();
    // With nothing owned any more, the same list now locks the set and its species too.
    EXPECT_EQ(reference.GetSetDetails("Owned")->canAccess, 0);
    EXPECT_FALSE(reference.GetCanAccessSpecies("001"));
}

// No list has been applied, so Closed keeps the 0 that a list not naming it would have turned into
// 1. The event and non-event lists stay unfilled as well: starting the database does not build
// them, LockSets does.
TEST_F(ReferenceSetLocksAndPhasesTest, LockSetsWithoutTheListChangesNothing) {
    (void)reference.LockSets();
    EXPECT_EQ(reference.GetSetDetails("Closed")->canAccess, 0);
    EXPECT_FALSE(reference.EventSetData.has_value());
    EXPECT_EQ(reference.GetEventSets(), std::nullopt);
    EXPECT_TRUE(reference.GetNonEventSets().empty());
}

TEST_F(ReferenceSetLocksAndPhasesTest, TodaysPhasesComeFromTheGameClockInLocalTime) {
    // At the reference new moon the day count into the cycle is 1: the new moon's last moment. Nine
    // hours east it is already the waxing crescent. 20 March 20:00 UTC is 21 March in Tokyo: Aries.
    eng::deviceClock().SetLocalZone(eng::TimeZone(eng::TimeSpan::FromHours(9), "Nine"));
    const eng::DateTime newMoon = DateUtils::LONDON_NEW_MOON_TIME();
    // The clock takes whole seconds since the Unix epoch, so the tick difference is divided by the
    // ticks in a second and any fraction is dropped.
    clock.SetEpoch((newMoon - eng::DateTime::UnixEpoch()).Ticks() / eng::TimeSpan::TicksPerSecond);
    // DateUtils is given the UTC moment itself and says new moon. The next check goes through the
    // clock and the nine-hour zone and gets the following phase, which shows that the shift is
    // made before the phase is worked out.
    EXPECT_EQ(DateUtils::CalculateLunarPhase(newMoon), LunarPhaseID::NewMoon);
    EXPECT_EQ(reference.GetCurrentLunarPhaseItem()->lunarPhaseID, LunarPhaseID::WaxingCrescent);
    EXPECT_EQ(reference.GetCurrentZodiacPhaseItem()->zodiacPhaseID, ZodiacPhaseID::Libra);

    const eng::DateTime spring(2023, 3, 20, 20, 0, 0, eng::DateTimeKind::Utc);
    clock.SetEpoch((spring - eng::DateTime::UnixEpoch()).Ticks() / eng::TimeSpan::TicksPerSecond);
    // The unshifted date is still Pisces, so the record of sign 0 below can only come from the
    // move to local time, 05:00 on 21 March.
    EXPECT_EQ(DateUtils::CalculateZodiacPhase(spring), ZodiacPhaseID::Pisces);
    EXPECT_EQ(reference.GetCurrentZodiacPhaseItem()->SpeciesID, "Z0");

    fake<LunarPhaseItem>().items.clear();
    // Emptying the table is not enough, as the loaded records stay in use until the next start.
    // After it, a phase without a row throws instead of returning null.
    reference.ManualStart();
    EXPECT_THROW(reference.GetCurrentLunarPhaseItem(), std::out_of_range);
}

TEST_F(ReferenceSetLocksAndPhasesTest, MoonPhaseNames) {
    const eng::DateTime newMoon = DateUtils::LONDON_NEW_MOON_TIME();
    // Days after the reference, and the key of the phase they fall in.
    const std::pair<double, const char*> cases[] = {
        {-0.5, "CALENDAR_NEW_MOON"},     {1.0, "CALENDAR_CRESCENT_MOON"},   {6.0, "CALENDAR_HALF_MOON"},
        {10.0, "CALENDAR_GIBBOUS_MOON"}, {14.0, "CALENDAR_MOON_FULL_MOON"}, {17.0, "CALENDAR_GIBBOUS_MOON"},
        {21.0, "CALENDAR_HALF_MOON"},    {26.0, "CALENDAR_CRESCENT_MOON"},  {-5.0, "CALENDAR_NEW_MOON"},
    };
    // The date is passed in directly, so neither the game clock nor the time zone plays a part.
    // Both offsets before the reference, -0.5 and -5, expect the new-moon key, while 26 days after
    // it still expects the crescent.
    for (const auto& [days, key] : cases) {
        // Clearing the record of requests first lets the check below prove that each call asks for
        // exactly one key. The fake answers a key it has no text for with "?" and the key.
        texts.asked.clear();
        EXPECT_EQ(reference.MoonPhaseLocalisation(newMoon.AddDays(days)), std::string("?") + key) << days;
        EXPECT_EQ(texts.asked, std::vector<std::string>{key});
    }
}

TEST_F(ReferenceSetLocksAndPhasesTest, AbilityDescriptions) {
    EXPECT_EQ(reference.GetAbilityDescriptionForID("001"), "Max level");  // no ability
    EXPECT_EQ(reference.GetAbilityDescriptionForID("999"), "Max level");  // no species
    // The ability "-" has no entry in the fake manager, so this text is not the manager's. It
    // names the set by its setName, not its ID.
    EXPECT_EQ(reference.GetAbilityDescriptionForID("003"), "+5% Dewdrop for set 'The Locked'");
    EXPECT_EQ(reference.GetAbilityDescriptionForID("005"), "Flies higher");
    EXPECT_EQ(reference.GetAbilityDescriptionForID("006"),
              std::nullopt);  // the manager knows no such ability
}

TEST_F(ReferenceSetLocksAndPhasesTest, NectarTargetsOfAnEntity) {
    // Target of level L: ceil(10 x (L + 1) x 2).
    struct Case {
        const char* type;
        int currLevel, fuseLevel, currStage;
        std::vector<int> targets;
    };
    // A butterfly gets one target for each level from currLevel up to fuseLevel: levels 2 to 4
    // give 60, 80 and 100. When fuseLevel is not higher, only its own level counts, so 4 with 2
    // gives 100. A beefly goes by stage and ignores both levels, and an egg has no targets.
    const Case cases[] = {
        {"butterfly", 2, 4, 0, {60, 80, 100}},
        {"butterfly", 4, 2, 0, {100}},
        {"butterfly", 3, 3, 0, {80}},
        {"beeFly", 0, 0, 2, {45}},
        {"beeFly", 5, 9, 1, {30}},
        {"egg", 1, 3, 1, {}},
    };
    for (const auto& c : cases) {
        EntityDataItem data;
        data.speciesIdentifier = "001";
        data.entityType = c.type;
        data.currLevel = c.currLevel;
        data.fuseLevel = c.fuseLevel;
        data.currStage = c.currStage;
        // No target can be -7, so the value shows whether the call wrote to its output. It should
        // hold the first target, or be left alone when the list is empty.
        int stored = -7;
        EXPECT_EQ(reference.GetNectarTargetForEntity(data, stored), c.targets) << c.type << c.currLevel;
        EXPECT_EQ(stored, c.targets.empty() ? -7 : c.targets.front()) << c.type << c.currLevel;
    }
    EntityDataItem beefly;
    beefly.entityType = "beeFly";
    int stored = 0;
    // With two stage entries loaded, 0 lies just below the valid stages and 3 just above them.
    for (int stage : {0, 3}) {
        beefly.currStage = stage;
        EXPECT_THROW(reference.GetNectarTargetForEntity(beefly, stored), std::out_of_range) << stage;
    }
}

}  // namespace
