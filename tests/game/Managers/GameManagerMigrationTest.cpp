// The game manager's steps for a player moved over from the older client, in the headless game on the
// shipped content with a few rows added where the test needs them: event decorations for fully grown
// butterflies (each once, the tier-3 gate, unknown species), the social milestones in the started social
// points, the older mini event's final reward, the post-migration dialogs, the perfected sets told to the
// goals, and a restart after a migration that grants nothing more.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Gatewise/Persistence/IPersistenceManager.h"
#include "Groundwell/Core/TimeManager.h"
#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "engine/Http/CurlHttpClient.h"
#include "engine/Http/HttpClient.h"
#include "engine/Injection/Container.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneDirector.h"
#include "engine/Tasks/Task.h"
#include "engine/UI/Label.h"
#include "game/Data/Server/GlissomAccountProvider.h"
#include "game/Data/Server/GlissomGameData.h"
#include "game/Data/Server/GlissomPublicData.h"
#include "game/Injection/GameSceneContext.h"
#include "game/Injection/HeadlessGame.h"
#include "game/Managers/GameManager.h"
#include "platform/Data/DecorationItem.h"
#include "platform/Data/EntityDataItem.h"
#include "platform/Data/Reference.h"
#include "platform/Data/SocialPointRewardItem.h"
#include "platform/Data/SpeciesItem.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Managers/SocialPointsManager.h"
#include "platform/SceneManagement/VerrinGameCore.h"
#include "platform/UI/BasicDialogView.h"
#include "platform/UI/StaticInterfaceLayer.h"
#include "tests/support/DialogPresses.h"
#include "tests/support/EngineTest.h"
#include "tests/support/HeadlessGameOptions.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace {
namespace migration_steps {

using Glissom::Data::Server::GlissomAccountProvider;
using Glissom::Data::Server::GlissomGameData;
using Glissom::Data::Server::GlissomPublicData;
using Glissom::Managers::GameManager;
using VerrinGamePlatform::Data::EntityDataItem;
using VerrinGamePlatform::Data::Reference;
using VerrinGamePlatform::Managers::SocialPointsManager;
using VerrinGamePlatform::SceneManagement::VerrinGameCore;

// The event decoration every converted butterfly of A01 gets: its species' legacy ability "incSpd1" is
// "auraOrb1" now, whose first decoration is of a plain set and passed over, and whose second is the
// event set's. A02's ability has only a plain set's decoration; A03 has the current ability itself.
constexpr const char* EventDecoration = "DECOR_061A";
// Names the set in two places: the decoration rows carry it as their setName, and the tier-3 claim
// is stored under it in regionIsClaimedLevels. Both must be the same string, or the tier-3 gate
// looks up a claim that isn't there and grants nothing.
constexpr const char* EventSet = "EventSpring";

// Runs one headless game per test and seeds it from inside the start-up. The game reports each
// start-up step as a text line, Record() keeps the lines and, at the line for the read database,
// adds the table rows and calls BeforeTheGardenStarts(). Derived classes choose whether Start()
// runs in SetUp() or in the test body, and what the hook leaves behind.
class MigrationFixture : public ::testing::Test {
protected:
    // The game member is already constructed when this body runs, but nothing has been built yet.
    // The client has to be in place before Start() calls Build() and the login begins.
    MigrationFixture() { eng::setHttpClient(std::make_unique<eng::CurlHttpClient>()); }

    void Start() {
        ASSERT_TRUE(game.Build());
        ASSERT_TRUE(game.RunToGameScene(60.0)) << LogTail();
    }

    // Runs at the first step after the game database is read: what the older client's save and the
    // login's conversion would have left, before the start-up reads it.
    virtual void BeforeTheGardenStarts() {}

    // Called by the game for each reported step, in the middle of the start-up, so the seeding is
    // done before the step returns. The prepared flag limits it to the first database line: a
    // Restart() in the same fixture seeds nothing and shows only what the save itself brings back.
    void Record(const std::string& line) {
        steps.push_back(line);
        // The text must match the game's step line exactly. With any other wording the rows would
        // never be added and the grants would come out as 0.
        if (line == "Game database ready" && !prepared) {
            prepared = true;
            AddTableRows();
            BeforeTheGardenStarts();
        }
    }

    // Rewrites the abilities of three shipped species and appends three decorations. It has to run
    // after the tables are read, since it edits the loaded rows, and before the hook, whose save
    // data refers to these species.
    void AddTableRows() {
        Reference& reference = Scene().resolve<Reference>();
        const std::vector<std::pair<std::string, std::string>> abilities = {
            {"A01", "incSpd1"}, {"A02", "ABILITY_NECTAR_BOOST"}, {"A03", "auraOrb1"}};
        // Changes the loaded species in place through their shared pointers; an id that the
        // content lacks is simply not matched, and its ability stays as shipped.
        for (const auto& species : reference.SpeciesData)
            for (const auto& [id, ability] : abilities)
                if (species->id == id) species->abilityID = ability;
        auto decoration = [&](const char* id, const char* set, const char* ability) {
            auto item = std::make_shared<VerrinGamePlatform::Data::DecorationItem>();
            item->id = id;
            item->setName = set;
            item->abilityID = ability;
            reference.DecorData.push_back(item);
        };
        // The order of these three rows is what the tests measure. A search for auraOrb1 meets
        // DECOR_060A first and must pass over it, takes DECOR_061A, and must stop before
        // DECOR_062A, which would fit equally well.
        decoration("DECOR_060A", "S001", "auraOrb1");
        decoration(EventDecoration, EventSet, "auraOrb1");
        decoration("DECOR_062A", EventSet, "auraOrb1");
    }

public:
    // Public and static because LeaveAMigratedLogin(), a free function, builds its stored
    // butterflies with it too. Only type, species and level are set; the rest of the record keeps
    // its defaults.
    static EntityDataItem Creature(const char* type, const char* species, int level) {
        EntityDataItem record;
        record.entityType = type;
        record.speciesIdentifier = species;
        record.currLevel = level;
        return record;
    }

protected:
    // Counts inventory entries rather than testing for presence, so a decoration granted twice
    // gives 2 and a double grant can't hide.
    int DecorationsOf(const std::string& decorID) {
        const auto& owned = Save().decorationBucket.decorInventory;
        return static_cast<int>(std::count_if(owned.begin(), owned.end(), [&](const auto& decoration) {
            return decoration.decorID == decorID;
        }));
    }

    // Resets the running game and waits for its next start. The engine must be stepped for the
    // task to finish, and Manager() is fetched again at each poll instead of being held across the
    // reset. Both waits are bounded, so the result is the condition read once more at the end:
    // false means the game had not started within the limit.
    bool Restart() {
        eng::Task<> reset = game.Project().resolve<VerrinGameCore>().ResetAsync(false);
        engine.runUntil([&] { return reset.isCompleted(); }, 100000, 30.0);
        auto started = [&] { return Manager() != nullptr && Manager()->HasStarted(); };
        engine.runUntil(started, 100000, 60.0);
        return started();
    }

    // Static, since it is called in the initialiser of the engine member, while the fixture is
    // still being constructed.
    static eng::Engine::Options Options(const test::TempFolder& data) {
        return test::headlessGameOptions(data);
    }

    std::string LogTail() const {
        return log.tail(30);
    }

    // Compares whole lines. The step for the plain grant and the one ending in "(tier 3)" are
    // therefore told apart, though the first is a prefix of the second.
    bool Saw(const std::string& step) const {
        return std::find(steps.begin(), steps.end(), step) != steps.end();
    }

    // Gives null when there is no manager or it is of another type. Restart() relies on that to
    // keep waiting.
    GameManager* Manager() { return dynamic_cast<GameManager*>(VerrinGameCore::FetchGameManager()); }
    // Looks up the scene context on each call instead of keeping it, so a call after a restart
    // reaches the container of the scene that is active then.
    eng::Container& Scene() {
        auto* context =
            engine.sceneDirector().findFirstActiveComponent<Glissom::Injection::GameSceneContext>();
        EXPECT_NE(context, nullptr);
        return *context->SceneContainer();
    }
    GlissomGameData& Save() { return game.Project().resolve<GlissomGameData>(); }
    GlissomPublicData& Public() { return game.Project().resolve<GlissomPublicData>(); }
    GlissomAccountProvider& Account() { return game.Project().resolve<GlissomAccountProvider>(); }

    // The member order matters. The engine's options are made from the folder, and the game's
    // callback writes to steps and prepared, so all of these come before game. Destruction runs
    // the other way: the game goes first, then the engine, and the folder last.
    test::TempFolder data;
    eng::Engine engine{Options(data)};
    test::LogCapture log;
    std::vector<std::string> steps;
    bool prepared = false;
    Glissom::Injection::HeadlessGame game{
        {{}, [this](const std::string& line) { Record(line); }, nullptr, false}};
};

// Starts the game with the table rows but no migration state, so the start-up has nothing to
// convert and each test calls a single step on the manager itself.
class MigrationStepsTest : public MigrationFixture {
protected:
    void SetUp() override { Start(); }
};

// Drives the conversion directly with different stored creatures. For the first case, both A01
// butterflies are at level 5, incSpd1 is read as auraOrb1, DECOR_060A is passed over for its plain
// set S001, and DECOR_061A is granted once per butterfly: 2 in all.
TEST_F(MigrationStepsTest, EachFullyGrownButterflyGrantsTheFirstEventDecorationOfItsAbility) {
    struct Case {
        const char* what;
        std::vector<EntityDataItem> stored;
        bool addTier3Decors;
        // Three states: nullopt leaves no entry for the set, false makes an entry whose t3 is
        // false, and true makes a claimed one. The first two must both grant nothing when tier 3
        // is asked for.
        std::optional<bool> tier3Claimed;
        int granted;
    };
    const Case cases[] = {
        {"two of one species, one each",
         {Creature("butterfly", "A01", 5), Creature("butterfly", "A01", 5)},
         false,
         std::nullopt,
         2},
        {"not fully grown", {Creature("butterfly", "A01", 4)}, false, std::nullopt, 0},
        {"an egg is no butterfly", {Creature("egg", "A01", 5)}, false, std::nullopt, 0},
        {"only a plain set's decoration", {Creature("butterfly", "A02", 5)}, false, std::nullopt, 0},
        {"a current ability as it stands", {Creature("butterfly", "A03", 5)}, false, std::nullopt, 1},
        {"an unknown species, skipped",
         {Creature("butterfly", "Z99", 5), Creature("butterfly", "A01", 5)},
         false,
         std::nullopt,
         1},
        {"tier 3 asked, no claim of the set", {Creature("butterfly", "A01", 5)}, true, std::nullopt, 0},
        {"tier 3 asked, claim not of tier 3", {Creature("butterfly", "A01", 5)}, true, false, 0},
        {"tier 3 asked and claimed", {Creature("butterfly", "A01", 5)}, true, true, 1},
    };
    // The cases share one game, so each sets the storage and the claims anew. The granted
    // decorations and the manager's count pile up from case to case, which is why both are
    // compared as differences from the values read before the call.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Save().storageBucket.storageItems = c.stored;
        auto& claims = Save().collectionBucket.attributes.regionIsClaimedLevels;
        claims.clear();
        if (c.tier3Claimed) claims[EventSet].t3 = *c.tier3Claimed;
        const int before = DecorationsOf(EventDecoration);
        const int countedBefore = Manager()->ConvertedDecorationCount();
        const auto storedBefore = Save().storageBucket.storageItems.size();

        Manager()->ConvertButterflyAblitiesToDecors(c.addTier3Decors);
        EXPECT_EQ(DecorationsOf(EventDecoration) - before, c.granted);
        EXPECT_EQ(Manager()->ConvertedDecorationCount() - countedBefore, c.granted);
        // Unlike the event decoration, these two are checked as absolute counts: no case may ever
        // grant them, so they stay at 0 through the whole loop.
        EXPECT_EQ(DecorationsOf("DECOR_060A"), 0) << "a plain set's decoration is passed over";
        EXPECT_EQ(DecorationsOf("DECOR_062A"), 0) << "the search ends at the first event decoration";
        EXPECT_EQ(Save().storageBucket.storageItems.size(), storedBefore) << "the butterflies stay";
    }
    // The unknown species must leave a log line and not end the loop; its case still grants 1 for
    // the A01 butterfly stored after it.
    EXPECT_TRUE(log.contains("names an unknown species 'Z99'"));
}

TEST_F(MigrationStepsTest, TheConvertedDisplayPictureIsSavedOnTheServerWhenThereIsOne) {
    const std::string saved = "Migration: Successfully saved converted Legacy display picture name.";
    Account().NewDPString.reset();
    Manager()->SaveNewDPIfChanged();
    Account().NewDPString = "";
    Manager()->SaveNewDPIfChanged();
    // The save runs asynchronously, so the engine is stepped for a second to give a wrongly sent
    // request time to show up in the log.
    engine.tickSeconds(1.0, 0.02);
    EXPECT_FALSE(log.contains("Migration: ")) << "no picture, nothing sent";

    Account().NewDPString = "fox_01";
    Manager()->SaveNewDPIfChanged();
    // Waits for either outcome, so that a failed save ends the wait at once; the expectation below
    // then decides which one it was.
    engine.runUntil([&] { return log.contains(saved) || log.contains("picture name FAILED"); }, 6000, 30.0);
    EXPECT_TRUE(log.contains(saved)) << LogTail();
}

// The conversion goes by row index and knows 10, 20, 30 and 40. The last of these gives two eggs
// instead of one; an index outside them, such as 0 or 50, gives a count of 0.
TEST_F(MigrationStepsTest, SocialMilestonesConvertToSetEggs) {
    struct Case {
        int index;
        std::string item;
        int count;
    };
    const Case cases[] = {{10, "setEgg_17|010", 1},
                          {20, "setEgg_17|020", 1},
                          {30, "setEgg_17|050", 1},
                          {40, "setEgg_17|100", 2},
                          {50, "", 0},
                          {0, "", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        const auto [item, count] = Manager()->ConvertSocialMilestoneRewards(c.index);
        EXPECT_EQ(item, c.item);
        EXPECT_EQ(count, c.count);
    }
}

// Settling replaces the first entry of the last kept list with the first entry of the last current
// list and leaves the rest alone. Here DECOR_901X:1 becomes setEgg_17|050:1, while HC:7 beside it
// and SC:20 in the earlier list stay as they were kept.
TEST_F(MigrationStepsTest, TheOlderMiniEventsFinalRewardIsSettledOnlyWhileItRuns) {
    using Lists = std::vector<std::vector<std::string>>;
    // Read once and used for all the end stamps. An end stamp equal to it still counts as running,
    // one second less does not, so the boundary is inclusive.
    const std::int64_t now =
        game.Project().resolve<Quorrel::Groundwell::Managers::TimeManager>().GetCurrentTimestamp();
    struct Case {
        const char* what;
        std::int64_t endStamp;
        // nullopt means no list at all, which differs from a list that is present but empty. The
        // cases cover both, because the step looks at the last element and must not do so when
        // there is none.
        std::optional<Lists> current;
        std::optional<Lists> kept;
        std::optional<Lists> keptAfter;
    };
    const Lists current = {{"SC:10"}, {"setEgg_17|050:1", "HC:5"}};
    const Lists kept = {{"SC:20"}, {"DECOR_901X:1", "HC:7"}};
    const Lists settled = {{"SC:20"}, {"setEgg_17|050:1", "HC:7"}};
    const Case cases[] = {
        {"ended before now: unchanged", now - 1, current, kept, kept},
        {"ends now: settled", now, current, kept, settled},
        {"running: settled", now + 3600, current, kept, settled},
        {"no current rewards: unchanged", now + 3600, std::nullopt, kept, kept},
        {"an empty last list: unchanged", now + 3600, Lists{{"SC:10"}, {}}, kept, kept},
        {"nothing kept: nothing", now + 3600, current, std::nullopt, std::nullopt},
        {"a kept empty list: unchanged", now + 3600, current, Lists{}, Lists{}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All three inputs are set for each case, since a settled case has changed the kept list
        // that the next one would otherwise start from.
        Account().SetOldMiniEventEndStamp(c.endStamp);
        Account().OldMiniEventRewardList() = c.kept;
        Save().miniEventTarsuBucket.rewardData.rewardContents = c.current;
        Manager()->CheckMigratatedMiniEventData();
        EXPECT_EQ(Account().GetOldMiniEventRewardList(), c.keptAfter);
        EXPECT_EQ(Save().miniEventTarsuBucket.rewardData.rewardContents, c.current)
            << "the current event's own";
    }
    EXPECT_TRUE(log.contains("the running mini event has no final reward"));
}

TEST_F(MigrationStepsTest, ThePerfectedSetsAreToldToTheGoals) {
    // Collects the set names in the order they are sent, so that the comparison at the end catches
    // a missing, extra or repeated message alike.
    std::vector<std::string> told;
    auto& bus = VerrinGamePlatform::Managers::MessagePost<std::string>::Instance();
    bus.Listen(VerrinGamePlatform::Managers::MessageIDs::Goal_PerfectSetID,
               [&told](const std::string& set) { told.push_back(set); });
    Manager()->CheckToFixPerfectedSetGoalData();
    EXPECT_TRUE(told.empty()) << "nothing perfected yet";

    // One fully grown butterfly of each of the three species completes S001. The counts are raised
    // directly in the inventory, without any butterflies being placed or levelled.
    auto& inventory = Scene().resolve<VerrinGamePlatform::Managers::PlayerInventory>();
    for (const char* species : {"A01", "A02", "A03"})
        inventory.IncrementSpeciesButterfliesFullyLeveledUpCount(species, 1);
    Manager()->CheckToFixPerfectedSetGoalData();
    EXPECT_EQ(told, std::vector<std::string>{"S001"});
}

// The dialogs of a migration at this start: the timed message first; with nothing converted neither
// its dismissal nor a later blocker press shows another; with decorations converted the next press
// shows their count, once.
TEST_F(MigrationStepsTest, ThePostMigrationDialogsTellTheConvertedDecorationsOnce) {
    auto& layer = Scene().resolve<VerrinGamePlatform::UI::StaticInterfaceLayer>();
    auto& localisation = game.Project().resolve<Quorrel::Groundwell::Localisation::ILocalisationProvider>();
    const std::string shownStep = "Migration: the decoration conversion dialog is up";
    const auto timesShown = [&] { return std::count(steps.begin(), steps.end(), shownStep); };
    Account().DataMigratedThisSession = true;
    // Locks the throwing of dialogs first. A dialog that appears below then shows that the call
    // lifts the lock for its own dialog, and the next check that it puts the lock back.
    layer.LockDialogThrowing();
    Manager()->HandleNewsAndPostLoadDialogs();
    EXPECT_TRUE(layer.DialogThrowingLocked()) << "locked again once the dialog is thrown";
    // The dialog comes up some steps after the call returns, so the test waits for it; the
    // assertion after the wait stops the test before a null dialog is read.
    engine.runUntil([&] { return test::ShownBasicDialog() != nullptr; }, 600, 30.0);
    ASSERT_NE(test::ShownBasicDialog(), nullptr);
    EXPECT_EQ(test::ShownBasicDialog()->description->text,
              localisation.GetString(GameManager::PostMigrationMessageKey));

    // Past its lock, the blocker dismisses it.
    engine.tickSeconds(GameManager::PostMigrationDialogLock + 1.0, 0.02);
    layer.BlockerPressed();
    engine.tickSeconds(1.0, 0.02);
    EXPECT_EQ(timesShown(), 0) << "nothing was converted";

    // The decorations are converted only now, with the first dialog already gone. The count is
    // therefore taken at the blocker press, not when the dialogs were first handled.
    Save().storageBucket.storageItems = {Creature("butterfly", "A01", 5), Creature("butterfly", "A01", 5)};
    Manager()->ConvertButterflyAblitiesToDecors(false);
    ASSERT_EQ(Manager()->ConvertedDecorationCount(), 2);
    layer.BlockerPressed();
    engine.tickSeconds(1.0, 0.02);
    EXPECT_EQ(timesShown(), 1);
    ASSERT_NE(test::ShownBasicDialog(), nullptr);
    EXPECT_EQ(test::ShownBasicDialog()->description->text,
              localisation.GetString(GameManager::DecorConversionTextKey, {"2"}));

    // The first press dismisses the count dialog. The second comes with no dialog up, the
    // situation in which the count was shown before, and must not show it again.
    layer.BlockerPressed();
    engine.tickSeconds(1.0, 0.02);
    layer.BlockerPressed();
    engine.tickSeconds(1.0, 0.02);
    EXPECT_EQ(timesShown(), 1) << "later presses of the blocker show nothing";
}

// What a login that migrated the older client's save leaves: the provider's flags, the decorations
// owed marked in the save, two fully grown butterflies of A01 and one of A02 in storage, tier 3 of the
// event set claimed, and a social table whose species rows sit at the milestones the conversion knows.
void LeaveAMigratedLogin(GlissomAccountProvider& account, GlissomPublicData& publicData,
                         GlissomGameData& save, Reference& reference) {
    account.DataMigratedThisSession = true;
    account.GiveExtraDecorations = true;
    account.FixPerfectionistGoalData = true;
    account.NewDPString = "fox_01";
    publicData.dataMigrated = true;
    // These two marks live in the save, while the flags above belong to the session. Only the
    // marks can survive a process that ends before it has saved, which the kill test depends on.
    save.playerBucket.attributes.migrationDecorsPending = true;
    save.playerBucket.attributes.extraDecorsPending = true;
    save.storageBucket.storageItems = {MigrationFixture::Creature("butterfly", "A01", 5),
                                       MigrationFixture::Creature("butterfly", "A01", 5),
                                       MigrationFixture::Creature("butterfly", "A02", 5)};
    save.collectionBucket.attributes.regionIsClaimedLevels[EventSet].t3 = true;
    // Past the first chop, so the saves go.
    save.expansionBucket.numberExpansionChopped = 1;
    auto& rows = reference.SocialPointRewardsData;
    rows.clear();
    // Makes 42 rows, indices 0 to 41, while the ids run from 1 to 42. Row 10 gets butterfly_A01,
    // row 20 butterfly_A02 and so on up to row 40; row 0 is left out of the pattern. The others
    // carry SC:5, so a conversion that hits a wrong row is visible.
    for (int index = 0; index <= 41; ++index) {
        auto row = std::make_shared<VerrinGamePlatform::Data::SocialPointRewardItem>();
        row->id = std::to_string(index + 1);
        row->xpNeeded = "1000";
        row->RewardItems = index % 10 == 0 && index > 0
                               ? std::pair<std::string, int>{"butterfly_A0" + std::to_string(index / 10), 1}
                               : std::pair<std::string, int>{"SC:5", 5};
        rows.push_back(row);
    }
}

// Leaves SetUp() alone and lets the test call Start(), as the whole start-up with the migrated
// state in place is what is being tested.
class MigratedStartTest : public MigrationFixture {
protected:
    // Reached from Record() after AddTableRows(). The social rows replaced here are then the ones
    // the social points read when they start.
    void BeforeTheGardenStarts() override {
        LeaveAMigratedLogin(Account(), Public(), Save(), Scene().resolve<Reference>());
    }

    // Reports true only if the task ended within the limit, without an error, and with a true
    // result. The result is read last because it exists only for a task that succeeded.
    bool SaveNow() {
        eng::Task<bool> save = game.Project().resolve<Gatewise::IPersistenceManager>().SaveGameAsync();
        engine.runUntil([&] { return save.isCompleted(); }, 100000, 30.0);
        return save.isCompletedSuccessfully() && save.result();
    }
};

// Every step runs where the start-up puts it; a restart after the save, whose login reloads it, grants
// nothing more.
TEST_F(MigratedStartTest, TheStartUpFinishesTheMigrationAndARestartGrantsNothingMore) {
    Start();
    // Two fully grown butterflies of A01: one decoration each for the migration, one each again for the
    // extra decorations of the claimed tier 3; A02's ability has no event decoration.
    EXPECT_EQ(DecorationsOf(EventDecoration), 4);
    EXPECT_EQ(Manager()->ConvertedDecorationCount(), 4);
    EXPECT_TRUE(Saw("Migration: 2 decoration(s) for fully grown butterflies"));
    EXPECT_TRUE(Saw("Migration: 2 decoration(s) for fully grown butterflies (tier 3)"));
    // A finished grant removes the marks altogether rather than setting them to false, so the
    // check is for an absent value.
    EXPECT_FALSE(Save().playerBucket.attributes.migrationDecorsPending.has_value());
    EXPECT_FALSE(Save().playerBucket.attributes.extraDecorsPending.has_value());
    EXPECT_TRUE(Saw("Migration: the post-migration dialog is up"));
    EXPECT_TRUE(Saw("Migration: 0 perfected set(s) told to the goals"));

    // The social milestones of the started social points carry the set eggs.
    auto& socialPoints = Scene().resolve<SocialPointsManager>();
    auto& social = socialPoints.GetSocialRewardList();
    ASSERT_EQ(social.size(), 42u);
    EXPECT_EQ(social[10].RewardItems, (std::pair<std::string, int>{"setEgg_17|010", 1}));
    EXPECT_EQ(social[30].RewardItems, (std::pair<std::string, int>{"setEgg_17|050", 1}));
    EXPECT_EQ(social[40].RewardItems, (std::pair<std::string, int>{"setEgg_17|100", 2}));
    EXPECT_EQ(social[41].RewardItems, (std::pair<std::string, int>{"SC:5", 5}));
    EXPECT_TRUE(socialPoints.CheckIfShouldOverideLocksForSocialSets());

    ASSERT_TRUE(SaveNow()) << LogTail();
    // Remembers where the first start's lines end, so that only those of the restart are looked at
    // below; the earlier ones do contain the two grants.
    const auto stepsBefore = steps.size();
    ASSERT_TRUE(Restart()) << LogTail();
    const std::vector<std::string> second(steps.begin() + static_cast<std::ptrdiff_t>(stepsBefore),
                                          steps.end());
    EXPECT_EQ(DecorationsOf(EventDecoration), 4) << "nothing granted twice";
    // The inventory still holds 4 while this count is 0: it covers the grants of the present
    // start, not what the player owns.
    EXPECT_EQ(Manager()->ConvertedDecorationCount(), 0);
    // rfind() with position 0 tests whether the line begins with the text. That covers both grant
    // lines of the first start, the plain one and the tier-3 one.
    for (const std::string& line : second)
        EXPECT_EQ(line.rfind("Migration: 2", 0), std::string::npos) << line;
}

// One process of the game over a data folder whose server keeps its database there, the test's rows
// added to the tables as the game database is read, and, once, what a migrated login leaves.
class GardenRun {
public:
    // Builds the game in the body, after the engine and the HTTP client are in place, which is why
    // game is an optional. The callback can run during RunToGameScene(), when game already holds
    // its value, as Prepare() needs.
    GardenRun(const test::TempFolder& data, bool leaveAMigratedLogin) : engine(Options(data)) {
        eng::setHttpClient(std::make_unique<eng::CurlHttpClient>());
        // The server's database lies below the shared folder, so a later GardenRun over the same
        // folder logs in to the save that an earlier one uploaded.
        game.emplace(
            Glissom::Injection::HeadlessGame::Options{data.path() / "server",
                                                      [this, leaveAMigratedLogin](const std::string& line) {
                                                          if (line == "Game database ready" && !prepared) {
                                                              prepared = true;
                                                              Prepare(leaveAMigratedLogin);
                                                          }
                                                      },
                                                      nullptr, false});
        EXPECT_TRUE(game->Build());
        EXPECT_TRUE(game->RunToGameScene(60.0));
    }

    bool SaveNow() {
        eng::Task<bool> save = game->Project().resolve<Gatewise::IPersistenceManager>().SaveGameAsync();
        engine.runUntil([&] { return save.isCompleted(); }, 100000, 30.0);
        return save.isCompletedSuccessfully() && save.result();
    }

    GlissomGameData& Save() { return game->Project().resolve<GlissomGameData>(); }
    int Decorations() {
        const auto& owned = Save().decorationBucket.decorInventory;
        return static_cast<int>(std::count_if(owned.begin(), owned.end(), [](const auto& decoration) {
            return decoration.decorID == EventDecoration;
        }));
    }

    // Declared before game, so it is destroyed after it; the game is still torn down with a live
    // engine when a run leaves its scope.
    eng::Engine engine;
    test::LogCapture log;
    std::optional<Glissom::Injection::HeadlessGame> game;
    bool prepared = false;

private:
    // The rows belong to the loaded tables and not to the save, so each run has to add them again.
    // Without them a later start would find no event decoration for A01 and grant nothing,
    // whatever the save owes.
    void Prepare(bool leaveAMigratedLogin) {
        auto* context =
            engine.sceneDirector().findFirstActiveComponent<Glissom::Injection::GameSceneContext>();
        ASSERT_NE(context, nullptr);
        Reference& reference = context->SceneContainer()->resolve<Reference>();
        for (const auto& species : reference.SpeciesData)
            if (species->id == "A01") species->abilityID = "incSpd1";
        auto item = std::make_shared<VerrinGamePlatform::Data::DecorationItem>();
        item->id = EventDecoration;
        item->setName = EventSet;
        item->abilityID = "auraOrb1";
        reference.DecorData.push_back(item);
        // Only the run that plays the login gets the migrated state. Later runs have no session
        // flags set here and can learn of owed decorations only from the save.
        if (leaveAMigratedLogin)
            LeaveAMigratedLogin(game->Project().resolve<GlissomAccountProvider>(),
                                game->Project().resolve<GlissomPublicData>(), Save(), reference);
    }

    static eng::Engine::Options Options(const test::TempFolder& data) {
        return test::headlessGameOptions(data);
    }
};

// The login's own upload after a migration carries the decorations owed; a start that grants them and
// is killed before it saves leaves them owed, so the next start grants them again, once; the start
// after a save grants nothing.
TEST(GameManagerMigrationKillTest, DecorationsOwedAreGrantedOnceAcrossAKillBeforeTheSave) {
    // Outlives all the runs below. Each run sits in its own scope so that its game and engine are
    // gone before the next one opens the same folder.
    test::TempFolder data;
    {
        // This start already grants the four decorations and clears the marks. The lines after it
        // empty the inventory and set the marks again before saving; the butterflies and the
        // tier-3 claim remain, so the next start owes 2 + 2 = 4.
        GardenRun login(data, true);
        // The migrated save as the login uploaded it, before any start granted what it owes.
        login.Save().decorationBucket.decorInventory.clear();
        login.Save().playerBucket.attributes.migrationDecorsPending = true;
        login.Save().playerBucket.attributes.extraDecorsPending = true;
        ASSERT_TRUE(login.SaveNow());
    }
    {
        // The four exist in this run's memory only. The scope closes without SaveNow(), so the
        // uploaded save keeps its empty inventory and both marks.
        GardenRun killed(data, false);
        EXPECT_EQ(killed.Decorations(), 4);
        // Killed here: nothing saves.
    }
    {
        // Starts from the same save as the run before, 0 decorations and both marks set, and
        // reaches 4 again. Had the earlier grant been stored with the marks still set, this would
        // be 8.
        GardenRun next(data, false);
        EXPECT_EQ(next.Decorations(), 4) << "granted once, neither lost nor doubled";
        ASSERT_TRUE(next.SaveNow());
    }
    // Loads the save made after the grant: 4 decorations and no marks. The count stays at 4,
    // though the same butterflies are still stored and would qualify again.
    GardenRun later(data, false);
    EXPECT_EQ(later.Decorations(), 4);
    EXPECT_FALSE(later.Save().playerBucket.attributes.migrationDecorsPending.has_value());
}

}  // namespace migration_steps
}  // namespace
