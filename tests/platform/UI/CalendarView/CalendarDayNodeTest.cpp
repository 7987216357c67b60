// A day cell's background tile by the day's event kind, its place in the event or the month and its
// claim, and a cell of another month taking no taps.
#include "platform/UI/CalendarView/CalendarDayNode.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Scene/SceneObject.h"
#include "engine/Time/DeviceClock.h"
#include "engine/Time/TimeZone.h"
#include "engine/UI/Button.h"
#include "platform-server/CalendarItem.h"
#include "platform/Managers/CalendarEvent.h"
#include "platform/Managers/CalendarGridDay.h"
#include "tests/support/EngineTest.h"

namespace {
namespace calendar_day_node_test {

using VerrinGamePlatform::Managers::CalendarEvent;
using VerrinGamePlatform::Managers::CalendarGridDay;
using VerrinGamePlatform::UI::CalendarDayNode;

// 2027-01-31 00:00 UTC, a Sunday.
constexpr std::int64_t kJan31 = 1'801'872'000;

// The one cell built here is shown again for each row of a table, so a row also proves that
// nothing of the day before it stays on the cell.
class CalendarDayNodeTest : public test::EngineTest {
protected:
    // Pinned to UTC, so no day depends on the machine's own zone. The node below is built before
    // this body runs, but no date is shown until a test asks for it.
    CalendarDayNodeTest() { eng::deviceClock().SetLocalZone(eng::TimeZone::Utc()); }

    // The event runs two days, from 31 January to 2 February 00:00, whatever the type. The cases
    // hand its start and end flags to the day themselves.
    static std::shared_ptr<CalendarEvent> Event(const char* type, int miniEvent = 0) {
        Stagehold::CalendarItem item;
        item.id = "E";
        item.type = type;
        item.startTime = kJan31;
        item.endTime = kJan31 + 2 * 86400;
        item.isMiniEvent = miniEvent;
        return std::make_shared<CalendarEvent>(item);
    }

    // A reference needs its object at once, so the lambda builds it while the fixture is
    // constructed. BuildTemplate has to add the node component first, as the pointer is used
    // unchecked.
    CalendarDayNode& node = [this]() -> CalendarDayNode& {
        eng::SceneObject& object = engine.createObject("cell");
        CalendarDayNode::BuildTemplate(object);
        return *object.getComponent<CalendarDayNode>();
    }();
};

TEST_F(CalendarDayNodeTest, TheTileTellsTheKindThePlaceAndTheClaim) {
    struct Case {
        const char* name;
        int year, month, day;
        std::shared_ptr<CalendarEvent> event;
        bool start, end, claimed, currentMonth;
        const char* tile;
    };
    // An event's own start wins over the month's edge: the bonus starting on 31 January is
    // "Start", where the plain 31 January is "End". Without either flag the month decides, so 1
    // February reads "Start" in mid-event. A miniEvent of 1 gives Event, 2 and 3 give Wisp, 4
    // gives Nursery.
    const Case cases[] = {
        {"a plain day", 2027, 1, 14, nullptr, false, false, false, true, "NormalMidUnclaimed"},
        {"the first of the month", 2027, 2, 1, nullptr, false, false, true, true, "NormalStartClaimed"},
        {"the month's last day", 2027, 1, 31, nullptr, false, false, false, true, "NormalEndUnclaimed"},
        {"a bonus's start on the month's last day", 2027, 1, 31, Event("weekendBonus"), true, false, true,
         true, "BonusStartClaimed"},
        {"that bonus on the next month's first", 2027, 2, 1, Event("weekendBonus"), false, false, false, true,
         "BonusStartUnclaimed"},
        {"a capture event's end", 2027, 2, 2, Event("event", 2), false, true, false, true,
         "WispEndUnclaimed"},
        {"a customer event on the month's first", 2027, 2, 1, Event("miniEvent", 3), false, false, false,
         true, "WispStartUnclaimed"},
        {"a nursery event", 2027, 2, 2, Event("event", 4), false, false, false, true, "NurseryMidUnclaimed"},
        {"a garden event", 2027, 2, 2, Event("miniEvent", 1), false, false, true, true, "EventMidClaimed"},
        {"an unknown kind reads as a bonus", 2027, 2, 2, Event("party"), false, false, false, true,
         "BonusMidUnclaimed"},
        {"another month's day", 2027, 2, 2, Event("event", 2), true, false, false, false, "Empty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto day = std::make_shared<CalendarGridDay>();
        day->DateTime = eng::DateTime(c.year, c.month, c.day, 12, 0, 0);
        day->IsCurrentMonth = c.currentMonth;
        day->IsRewardClaimed = c.claimed;
        // Rows with a null event skip this, which leaves the day plain and its tile "Normal".
        if (c.event) day->SetEventItem(c.event, c.start, c.end);
        node.ShowDate(day, false, nullptr);
        // TileName works the tile out from the day, while ShownTile tells what the cell put up.
        // The last row has an event with its start flag and must still give "Empty" in both.
        EXPECT_EQ(node.TileName(*day), c.tile);
        EXPECT_EQ(node.ShownTile(), c.tile);
        EXPECT_EQ(node.NodeButton->interactable, c.currentMonth);
    }
}

TEST_F(CalendarDayNodeTest, OnlyADayOfTheShownMonthTakesATap) {
    int taps = 0;
    auto day = std::make_shared<CalendarGridDay>();
    day->DateTime = eng::DateTime(2027, 1, 14, 12, 0, 0);
    day->IsCurrentMonth = false;
    // An action is handed over even for the other month's day, so a count of 0 shows that the cell
    // holds the tap back and not that there was nothing to run.
    node.ShowDate(day, false, [&](CalendarDayNode&) { ++taps; });
    node.NodeButton->invoke();
    EXPECT_EQ(taps, 0);
    day->IsCurrentMonth = true;
    node.ShowDate(day, false, [&](CalendarDayNode&) { ++taps; });
    node.NodeButton->invoke();
    // Shown again without an action, the cell keeps the one it has.
    node.ShowDate(day, false, nullptr);
    node.NodeButton->invoke();
    // One tap ran after the action was given and one after the showing without an action.
    EXPECT_EQ(taps, 2);
}

}  // namespace calendar_day_node_test
}  // namespace
