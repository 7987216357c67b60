// The set events: the rows answer which event a set belongs to (the first row of a set wins, nothing
// before the rows load or after a failed load), and with no current event every question about it
// answers none; the calendar's event messages are only logged.
#include "platform/Managers/EventManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/Tasks/Task.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"
#include "tests/support/EngineTest.h"
#include "tests/support/FakeDatabaseTable.h"

namespace {

using VerrinGamePlatform::Data::EventDetailItem;
using VerrinGamePlatform::Managers::EventManager;

// Every row carries a flower and a wisp chance, so the later std::nullopt answers about flowers
// and chances come from having no current event and not from empty rows.
std::shared_ptr<EventDetailItem> EventRow(std::string id, std::string type, std::string set) {
    auto row = std::make_shared<EventDetailItem>();
    row->id = std::move(id);
    row->eventType = std::move(type);
    row->setID = std::move(set);
    row->setFlower = {"F1"};
    row->wispSpawnChances = {5};
    return row;
}

// A table whose load fails.
class FailingEventTable : public test::FakeDatabaseTable<EventDetailItem> {
public:
    // The co_return after the throw is never reached, but it makes this function a coroutine.
    // Without it the exception would leave at the call itself instead of ending up in the returned
    // task, which the test expects to find faulted.
    eng::Task<ItemList> GetAllItems(eng::CancelToken = {}) override {
        throw std::runtime_error("the table does not load");
        co_return items;
    }
};

class EventManagerTest : public test::EngineTest {};

TEST_F(EventManagerTest, ASetsEventIsItsFirstRowsAndNoEventIsCurrent) {
    test::FakeDatabaseTable<EventDetailItem> rows;
    // S1 has two rows of different types, so the answer BASIC_EGGFLOWER shows that e1 wins over
    // e2.
    rows.items = {EventRow("e1", "BASIC_EGGFLOWER", "S1"), EventRow("e2", "CAPTURE", "S1"),
                  EventRow("e3", "CAPTURE", "S2")};
    EventManager events;
    events.Init(&rows, nullptr, {});
    EXPECT_EQ(events.GetEventTypeForSetID("S1"), std::nullopt);  // not loaded yet
    eng::Task<> start = events.ManualStart({});
    engine.tickFrames(2, 0.02);
    ASSERT_TRUE(start.isCompleted());
    struct Case {
        const char* set;
        std::optional<std::string> type;
    };
    for (const Case& c : {Case{"S1", "BASIC_EGGFLOWER"}, Case{"S2", "CAPTURE"}, Case{"S3", std::nullopt}})
        EXPECT_EQ(events.GetEventTypeForSetID(c.set), c.type) << c.set;
    // The argument is a zero-based row index: 1 is e2. With three rows, 3 is the first index past
    // the end, and it answers none just as -1 does.
    EXPECT_EQ(events.GetEventType(1), "CAPTURE");
    EXPECT_EQ(events.GetEventType(3), std::nullopt);
    EXPECT_EQ(events.GetEventType(-1), std::nullopt);
    EXPECT_FALSE(events.IsEventActiveAndRunning());
    EXPECT_EQ(events.GetCurrentEventType(), std::nullopt);
    EXPECT_EQ(events.GetEventSetFlowerIDs(), std::nullopt);
    EXPECT_EQ(events.GetWispSpawnChances(), std::nullopt);
    EXPECT_EQ(events.GetEventSetFlowerName(), std::nullopt);
    EXPECT_FALSE(events.IsSetSpecialRewardClaimable("S1"));
    // With no current event the four gift decorations answer "-", not an empty string or an empty
    // optional.
    for (const std::string& decoration :
         {events.SmallGiftBow(), events.SmallGiftRibbon(), events.BigGiftBow(), events.BigGiftRibbon()})
        EXPECT_EQ(decoration, "-");
    // The calendar's messages are logged.
    VerrinGamePlatform::Managers::MessagePost<std::string>::Instance().Broadcast(
        VerrinGamePlatform::Managers::MessageIDs::OnEventStarted, std::string("e1"));
    EXPECT_TRUE(log.contains("EventManager OnEventStartedHandle e1"));
}

TEST_F(EventManagerTest, AFailedLoadLeavesNoRowsAndNoListeners) {
    FailingEventTable rows;
    // The row would answer CAPTURE for S1 if it were ever taken over, so the empty answer below
    // shows that the failed load stored nothing.
    rows.items = {EventRow("e1", "CAPTURE", "S1")};
    {
        // This scope destroys the manager before the broadcast below, so that check covers what
        // remains after a failed start and the destructor together.
        EventManager events;
        events.Init(&rows, nullptr, {});
        eng::Task<> start = events.ManualStart({});
        engine.tickFrames(2, 0.02);
        EXPECT_TRUE(start.isFaulted());
        EXPECT_FALSE(events.Started());
        EXPECT_EQ(events.GetEventTypeForSetID("S1"), std::nullopt);
    }
    VerrinGamePlatform::Managers::MessagePost<std::string>::Instance().Broadcast(
        VerrinGamePlatform::Managers::MessageIDs::OnEventStarted, std::string("e1"));
    EXPECT_FALSE(log.contains("OnEventStartedHandle"));
}

}  // namespace
