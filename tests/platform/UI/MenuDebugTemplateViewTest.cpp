// The debug menu over a player inventory with its ledger server: exact-name dispatch to the built-in
// command and then the host's action, the game clock, currency grants booked in the ledger with their
// debug reasons, test gifts, the forced save error and the presses a missing field or a raised error ends.
#include "platform/UI/MenuDebugTemplateView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "Groundwell/Core/EventBus.h"
#include "Groundwell/Core/GlobalEventType.h"
#include "build-settings/BuildConfiguration.h"
#include "engine/Injection/Container.h"
#include "engine/Random/Rng.h"
#include "engine/Scene/SceneDirector.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Text/Culture.h"
#include "engine/UI/RichLabel.h"
#include "engine/UI/TextInput.h"
#include "platform-server/Constants.h"
#include "platform/Data/ReceivedGiftItemData.h"
#include "platform/Installers/VerrinInstaller.h"
#include "platform/Managers/GiftManager.h"
#include "platform/Managers/RoomManager.h"
#include "tests/support/PlayerInventoryFixture.h"

namespace {
namespace debug_menu_test {

using Quorrel::Groundwell::Core::Events::GlobalEventType;
using VerrinGamePlatform::UI::MenuDebugTemplateView;

// The timestamp, in seconds, that the game clock is set to before the view is initialised, so that
// every test starts from the same known moment.
constexpr std::int64_t Start = 1'900'000'000;

// Builds the menu's scene and hands it four services. The rest of the set stays as Services
// defaults it, so a test that needs another one, such as the room report, calls Init again with
// its own set.
class MenuDebugTemplateViewTest : public test::PlayerInventoryFixture {
protected:
    MenuDebugTemplateViewTest() {
        time.SetEpoch(Start);
        gifts.Init(*inventory);
        view = &MenuDebugTemplateView::BuildScene(engine.activeScene());
        MenuDebugTemplateView::Services services;
        services.playerInventory = inventory.get();
        services.timeManager = &time;
        services.eventBus = &bus;
        services.giftManager = &gifts;
        view->Init(services);
        engine.tickFrames(1, 0.1);
    }
    ~MenuDebugTemplateViewTest() override {
        // A destructor's body runs before the members are destroyed, so the view goes, and the
        // frame after it passes, while the bus and the gift manager it was given pointers to still
        // exist.
        view->sceneObject().destroy();
        engine.tickFrames(1, 0.1);
    }

    Quorrel::Groundwell::Core::Events::EventBus bus;
    VerrinGamePlatform::Managers::GiftManager gifts;
    // Not owned here: the destructor destroys whatever scene object this points to. A test that
    // destroys the view itself must therefore store a newly built one before it ends.
    MenuDebugTemplateView* view = nullptr;
};

TEST_F(MenuDebugTemplateViewTest, AddTime1hourTwiceMovesTheGameClockByTwoHoursAndTheLabelFollowsIt) {
    // Subtracting the uncheated clock leaves just what the menu added, so time that passes with
    // the engine's frames cannot disturb the exact comparisons.
    const auto offset = [this] { return time.GetCurrentTimestamp() - time.GetCurrentUncheatedTimestamp(); };
    // Taken before the first press: if the clock reads T here, the timer ends at T + 3600, and two
    // presses bring the clock to at least T + 7200.
    const std::int64_t oneHourTimerEnds = time.GetCurrentTimestamp() + 3600;
    view->OnButtonPressed("AddTime1hour");
    EXPECT_EQ(offset(), 3600);
    view->OnButtonPressed("AddTime1hour");
    EXPECT_EQ(offset(), 7200);
    EXPECT_GE(time.GetCurrentTimestamp(), oneHourTimerEnds) << "a one-hour timer has finished";
    EXPECT_EQ(save.timeBucket.timeCheated, 7200) << "the offset is saved";
    // The label is compared after 1.1 s of frames, not straight after the press, which gives the
    // view more than a full second to renew its text.
    engine.tickSeconds(1.1, 0.1);
    EXPECT_EQ(view->_dateTimeDisplay.get()->text,
              time.GetCheatedDateTime().ToString("G", eng::Culture::invariant()));

    // Were case ignored, this press would add a third hour and the offset would be 10800.
    view->OnButtonPressed("addtime1hour");
    EXPECT_EQ(offset(), 7200) << "names match exactly";
    view->OnButtonPressed("WipeTimeCheated");
    EXPECT_EQ(offset(), 0);
}

TEST_F(MenuDebugTemplateViewTest, ADebugHCGrantReachesTheLedger) {
    view->OnButtonPressed("HC");
    EXPECT_EQ(hc(), 10000);
    // In the save's outbox until a save holding it is on disk, then sent.
    ASSERT_TRUE(save.playerBucket.hcOutbox.has_value());
    // Asserted, not just expected, because front() on an empty list is undefined.
    ASSERT_EQ(save.playerBucket.hcOutbox->size(), 1u);
    EXPECT_EQ(save.playerBucket.hcOutbox->front().reason, "DEBUG__HC");
    const auto& calls = ledgerCalls();
    // One call for one press: the grant must be booked once, with the same reason as the outbox
    // entry.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0], (test::RecordingLedgerServer::Call{"add", "DEBUG__HC", 10000, 0}));
    view->OnButtonPressed("SC");
    EXPECT_EQ(sc(), 10000000);
    // Takes the whole balance, here the 10000 granted above, and not a fixed step.
    view->OnButtonPressed("DepleteHC");
    EXPECT_EQ(hc(), 0);
}

TEST_F(MenuDebugTemplateViewTest, ABuiltInCommandAndTheHostsActionOfTheSameNameBothRun) {
    // Filled by the host's actions alone. The built-in half of "test" leaves its trace in the log
    // instead, so each half is checked separately.
    std::vector<std::string> ran;
    view->customActions = {{"test", [&] { ran.push_back("host test"); }},
                           {"spawnBee", [&] { ran.push_back("host spawnBee"); }}};
    // Fixes the next random draw, which the built-in command uses as its amount; the 7 reappears
    // in the log line.
    eng::Rng::shared().queueInt(7);
    view->OnButtonPressed("test");
    EXPECT_TRUE(log.contains("[debug] incrementing public counter: Glissom.O_LIMITED_001 by 7"));
    view->OnButtonPressed("spawnBee");
    // A name that neither side knows is passed over without an error and adds nothing to the list.
    view->OnButtonPressed("noSuchCommand");
    EXPECT_EQ(ran, (std::vector<std::string>{"host test", "host spawnBee"}));
}

TEST_F(MenuDebugTemplateViewTest, AMissingFieldOrARaisedErrorEndsThePressBeforeTheHostsAction) {
    int hostRuns = 0;
    // Each of these names gets a host action besides its built-in command. A command that gave up
    // but still let the dispatch go on would therefore raise the shared count.
    for (const char* name : {"RedeemCoupon", "StartCreatureThemingEventByID", "SpawnSpeciesByID", "Fatal",
                             "FatalThenServer", "breakInterfaceState"})
        view->customActions[name] = [&] { ++hostRuns; };
    // With their fields emptied, the first three commands must end quietly: they are called
    // without a throw check, so an exception would fail the test.
    view->couponField = {};
    view->creatureThemingEventIDField = {};
    view->speciesIDField = {};
    view->OnButtonPressed("RedeemCoupon");
    view->OnButtonPressed("StartCreatureThemingEventByID");
    view->OnButtonPressed("SpawnSpeciesByID");
    // The two exception types cannot stand in for each other: out_of_range derives from
    // logic_error, not from runtime_error.
    EXPECT_THROW(view->OnButtonPressed("Fatal"), std::out_of_range);
    EXPECT_THROW(view->OnButtonPressed("FatalThenServer"), std::runtime_error);
    EXPECT_THROW(view->OnButtonPressed("breakInterfaceState"), std::runtime_error);
    EXPECT_EQ(hostRuns, 0);
}

TEST_F(MenuDebugTemplateViewTest, TheTestGiftsArriveAsTheGiftManagersReceivedGifts) {
    std::vector<VerrinGamePlatform::Data::ReceivedGiftItemData> received;
    // Listening at the manager's own signal covers the whole way from the button's name to the
    // gift the game receives.
    eng::Connection listening = gifts.OnReceiveGift.connect(
        [&](const VerrinGamePlatform::Data::ReceivedGiftItemData& gift) { received.push_back(gift); });
    view->OnButtonPressed("GetSmallGift");
    view->OnButtonPressed("GetLargeGift");
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0].SenderName, "testSmall");
    EXPECT_EQ(received[0].GiftType, "");
    // The small gift has no attachment list at all, which is different from having an empty one.
    EXPECT_FALSE(received[0].Attachments.has_value());
    EXPECT_EQ(received[1].SenderName, "testLarge");
    EXPECT_EQ(received[1].SenderPicUrl, "Mirabow_06");
    EXPECT_EQ(received[1].GiftType, "EmailChest");
    ASSERT_TRUE(received[1].Attachments.has_value());
    ASSERT_EQ(received[1].Attachments->size(), 2u);
    EXPECT_EQ((*received[1].Attachments)[0].itemName, "HC_100");
    EXPECT_EQ((*received[1].Attachments)[1].itemName, "SC_100");
    // Exact equality holds because no frame is ticked between the press and this comparison.
    EXPECT_EQ(received[1].Timestamp, time.GetCurrentTimestamp());
}

TEST_F(MenuDebugTemplateViewTest, TheForcedSaveErrorTogglesBackOffUnlessTheFirstDrawWasZero) {
    // A reference to a value that outlives the test. Both cases end on -1, the switched-off state,
    // so a passing run leaves no forced error behind.
    int& code = Stagehold::Constants::Force_Error_Code();
    // The draws are fed to the random source; the codes are what must stand after each press, so
    // their number also sets how many presses are made.
    struct Case {
        std::vector<int> draws;
        std::vector<int> codes;
    };
    // With a draw of 5 the first press sets 5 and the second switches back to -1. With 0 and then
    // 3, the first press sets 0, which does not count as on, so the second draws again and sets 3,
    // and the third gives -1.
    for (const Case& c : {Case{{5}, {5, -1}}, Case{{0, 3}, {0, 3, -1}}}) {
        code = -1;
        for (const int draw : c.draws) eng::Rng::shared().queueInt(draw);
        std::vector<int> seen;
        for (std::size_t i = 0; i < c.codes.size(); ++i) {
            view->OnButtonPressed("ForceErrorWhenSavingData");
            seen.push_back(code);
        }
        EXPECT_EQ(seen, c.codes);
    }
}

TEST_F(MenuDebugTemplateViewTest, TheRestartCommandsFireTheirEventsAndTheMailTargetIsKept) {
    std::vector<std::string> fired;
    bus.AddListener(GlobalEventType::RestartWithLogout, [&] { fired.push_back("logout"); });
    bus.AddListener(GlobalEventType::RestartWithoutLogout, [&] { fired.push_back("reload"); });
    bus.AddListener(GlobalEventType::ResetSaveData, [&] { fired.push_back("reset"); });
    for (const char* name : {"logout", "reload", "resetData"}) view->OnButtonPressed(name);
    EXPECT_EQ(fired, (std::vector<std::string>{"logout", "reload", "reset"}));

    view->mailTarget.get()->setText("4242");
    view->sceneObject().destroy();
    engine.tickFrames(1, 0.1);
    view = &MenuDebugTemplateView::BuildScene(engine.activeScene());
    // This view gets no services, so the mail target it shows must come from somewhere that
    // outlives the destroyed scene object.
    view->Init(MenuDebugTemplateView::Services{});
    EXPECT_EQ(view->mailTarget.get()->text(), "4242");
}

TEST_F(MenuDebugTemplateViewTest, TheRoomReportListsEveryRoomWithItsShiftedPositionAndThePasteableTables) {
    VerrinGamePlatform::Managers::RoomManager rooms;
    // The report shifts both rooms by the same amount, 0.04 in x and 2.28 in y: (1.04, 3.28)
    // becomes (1.00, 1.00) and (0.54, 2.28) becomes (0.50, 0.00).
    rooms.AddRoomMarker("g12", {1.04f, 3.28f, 0.0f});
    rooms.AddRoomMarker("g3", {0.54f, 2.28f, 0.0f});
    MenuDebugTemplateView::Services services;
    services.roomManager = &rooms;
    view->Init(services);
    view->OnButtonPressed("DumpRoomIDs");
    EXPECT_TRUE(log.contains("[DumpRoomIDs] roomID:g12, roomSet:0, roomOrder:0, roomPosition:(1.00, 1.00)"));
    EXPECT_TRUE(log.contains("[DumpRoomIDs] roomID:g3, roomSet:0, roomOrder:0, roomPosition:(0.50, 0.00)"));
    EXPECT_TRUE(log.contains("[DumpRoomIDs] total rooms: 2, open rooms:0"));
    // The tables write each ID with "m" in place of "g". As "g12" also sorts before "g3" as text,
    // this does not tell insertion order from string order.
    EXPECT_TRUE(log.contains("{\n\"m12\",\n\"m3\",\n}"));
    EXPECT_TRUE(log.contains("{\"m12\", new Vector2("));
}

// The platform installer's menu step registers the debug menu's scene only in a build whose debug menu
// is on: developer features and the menu's own flag.
class DebugMenuSceneGateTest : public test::EngineTest {};

TEST_F(DebugMenuSceneGateTest, TheSceneIsRegisteredOnlyWhenTheBuildsDebugMenuIsEnabled) {
    const auto& steps = VerrinGamePlatform::Installers::VerrinInstaller::Steps();
    const auto step = std::find_if(steps.begin(), steps.end(), [](const auto& one) {
        return std::string(one.type) == "MenuSceneController";
    });
    // Stops the test here if the step is absent, since the loop dereferences the iterator.
    ASSERT_NE(step, steps.end());
    struct Case {
        bool developerFeatures, debugMenu, registered;
    };
    // In this order: once registered, a scene stays registered with the engine.
    for (const Case c : {Case{false, true, false}, Case{true, false, false}, Case{true, true, true}}) {
        // Build, container and installer are new for each case, so the engine's scene register is
        // the one thing carried over. The first two cases each switch one flag off, which shows
        // that neither flag is enough alone.
        Quorrel::Forgewright::BuildConfiguration build;
        build.EnableDeveloperFeatures = c.developerFeatures;
        build._debugMenuEnabled = c.debugMenu;
        eng::Container container;
        container.bindInstance<Quorrel::Forgewright::BuildConfiguration>(build);
        VerrinGamePlatform::Installers::VerrinInstaller installer;
        step->install(installer, container);
        EXPECT_EQ(engine.sceneDirector().isRegistered(MenuDebugTemplateView::SceneName), c.registered)
            << c.developerFeatures << c.debugMenu;
    }
}

}  // namespace debug_menu_test
}  // namespace
