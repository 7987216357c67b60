// The creature theming events of the server calendar: started by the slow update once inside their
// window and with the score reached, ended at their end, one at a time per entity type; the skin, room
// and narrative line they give; the calendar items that are skipped; the debug starts and ends.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Managers/CreatureManager.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"
#include "tests/platform/Managers/CreatureFixture.h"

namespace {

using VerrinGamePlatform::Managers::MessageIDs;
using VerrinGamePlatform::Managers::MessagePost;

// The message bus is a singleton, so the listeners go on it before Start and come off in the
// destructor. Each test therefore begins with running managers and with its own list of what was
// heard.
class CreatureManagerThemingTest : public test::CreatureFixture {
protected:
    CreatureManagerThemingTest() {
        auto& bus = MessagePost<std::string>::Instance();
        bus.Listen(MessageIDs::OnCreatureThemingEventStarted,
                   [this](std::string type) { heard.push_back("started " + type); });
        bus.Listen(MessageIDs::OnCreatureThemingEventEnded,
                   [this](std::string type) { heard.push_back("ended " + type); });
        Start();
    }
    // The handlers capture this fixture, and the bus outlives it. Left in place, they would write
    // into a destroyed object when a later test posts a message. This clears every listener on the
    // string bus, not just these two.
    ~CreatureManagerThemingTest() override { MessagePost<std::string>::Instance().ClearAllListens(); }

    // Runs the frames of one slow update's wait.
    void NextSlowUpdate() { engine.tickSeconds(CreatureManager::SLOW_UPDATE_DELAY + 0.1); }

    // Keeps starts and ends in the order they were posted, so a test can check the sequence as
    // well as the number.
    std::vector<std::string> heard;
};

TEST_F(CreatureManagerThemingTest, AFrogEventWaitsForTheFrogsScoreAndStartsAtTheNextSlowUpdate) {
    // The calendar names the creature "TYPE_FLOWERFROG", while the manager's queries and messages
    // use the entity type "flowerFrog". The window has been open for a day, so the score is the
    // one condition still unmet.
    Theming("lanterns", "TYPE_FLOWERFROG", T - Day, T + 10 * Day);
    Score(29);
    // Initialising runs a first update at once, without waiting out the delay. Nothing starts here
    // because 29 is below the frog's 30, but the slow update keeps running and tries again.
    manager.InitialiseCreatureThemingEvents();
    EXPECT_TRUE(manager.IsSlowUpdateRunning());
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(manager.GetCreatureSkinForEvent("flowerFrog"), std::nullopt);

    Score(30);
    EXPECT_TRUE(heard.empty()) << "nothing starts between the slow updates";
    NextSlowUpdate();
    EXPECT_EQ(heard, (std::vector<std::string>{"started flowerFrog"}));
    EXPECT_TRUE(capture.contains("[CTE] Creature theming event for entity flowerFrog has started."));
    EXPECT_EQ(manager.GetCreatureSkinForEvent("flowerFrog"), "lanterns_skin");
    EXPECT_EQ(manager.GetCreatureRoomThemingForEvent("flowerFrog"), "lanterns_room");
    EXPECT_EQ(manager.GetNarrativeKeyForEvent("flowerFrog"), "lanterns_DAY_{0}");
    EXPECT_EQ(manager.GetCreatureSkinForEvent("glowbug"), std::nullopt);

    // The entity base asks through the interface.
    const VerrinGamePlatform::Managers::ICreatureManager& asked = manager;
    EXPECT_EQ(asked.GetCreatureSkinForEvent("flowerFrog"), "lanterns_skin");
    NextSlowUpdate();
    EXPECT_EQ(heard.size(), 1u) << "a running event is not started again";
}

TEST_F(CreatureManagerThemingTest, TheDayOfTheEventFillsTheNarrativeKey) {
    struct Case {
        const char* what;
        std::int64_t sinceStart;
        int day;
    };
    // The day is the number of whole days since the start, plus one. Two and a half days in,
    // 216,000 / 86,400 gives 2 and the event is on day 3; one second short of a day is still day
    // 1.
    const Case cases[] = {
        {"at its start", 0, 1},
        {"a second before a day", Day - 1, 1},
        {"two whole days after", 2 * Day, 3},
        {"on the third day", 2 * Day + 12 * Hour, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Now(T + c.sinceStart);
        EXPECT_EQ(manager.GetNarrativeKeyForDayOfEvent("flowerFrog"), std::nullopt) << "none before it runs";
        // The rounds share one manager and one calendar. Without both steps the item of the round
        // before would still be there and the new one would be a second event for the same entity
        // type.
        manager.CleanUpCreatureThemingEvents();
        settings.Data->settings->platformSettings->Glissom->calendar.clear();
        Theming("lanterns", "TYPE_FLOWERFROG", T, T + 10 * Day);
        Score(30);
        manager.InitialiseCreatureThemingEvents();
        EXPECT_EQ(manager.GetDayOfActiveCreatureEvent("flowerFrog"), c.day);
        EXPECT_EQ(manager.GetNarrativeKeyForDayOfEvent("flowerFrog"),
                  "lanterns_DAY_" + std::to_string(c.day));
        manager.CleanUpCreatureThemingEvents();
    }
    // With no event running the day lookup throws, unlike the narrative key, which gives nullopt.
    EXPECT_THROW(manager.GetDayOfActiveCreatureEvent("flowerFrog"), std::out_of_range);
}

TEST_F(CreatureManagerThemingTest, AnEventEndsAtItsEndAndOnlyThenDoesTheNextOneOfItsTypeStart) {
    // Above every unlock score in the fixture, so from here on the windows alone decide.
    Score(200);
    Theming("first", "TYPE_FLOWERFROG", T - Day, T + 2 * Hour);
    Theming("second", "TYPE_FLOWERFROG", T, T + Day);
    Theming("glow", "TYPE_GLOWBUG", T, T + Day);
    manager.InitialiseCreatureThemingEvents();
    EXPECT_EQ(heard, (std::vector<std::string>{"started flowerFrog", "started glowbug"}));
    EXPECT_EQ(manager.GetCreatureSkinForEvent("flowerFrog"), "first_skin");

    // Exactly the first event's end. The end is exclusive for a running event: it stops as soon as
    // the clock reaches it.
    Now(T + 2 * Hour);
    NextSlowUpdate();
    EXPECT_EQ(heard.back(), "ended flowerFrog");
    EXPECT_TRUE(capture.contains("[CTE] Creature theming event for entity flowerFrog has ended."));
    EXPECT_EQ(manager.GetCreatureSkinForEvent("flowerFrog"), std::nullopt);

    // The second event's window was open all along, yet it needs one more update. An update looks
    // for starts before it handles ends, so during the last one the first event still held the
    // frog's place.
    NextSlowUpdate();
    EXPECT_EQ(heard.back(), "started flowerFrog");
    EXPECT_EQ(manager.GetCreatureSkinForEvent("flowerFrog"), "second_skin");
    EXPECT_EQ(manager.GetCreatureSkinForEvent("glowbug"), "glow_skin");
}

TEST_F(CreatureManagerThemingTest, AnEventThatEndedWhileTheGameWasClosedNeverStarts) {
    Score(200);
    // The end is an hour back. An event can still start when its end is exactly now, but not once
    // the end has passed.
    Theming("past", "TYPE_FLOWERFROG", T - 10 * Day, T - Hour);
    manager.InitialiseCreatureThemingEvents();
    NextSlowUpdate();
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(manager.ActiveCreatureThemingEvents().empty());
}

TEST_F(CreatureManagerThemingTest, AnItemEndingNowStartsAndEndsInOneUpdate) {
    Score(200);
    // The window still includes its last second, so the event may start; the end check later in
    // the same update finds the end reached and closes it. Both messages go out, in that order.
    Theming("brief", "TYPE_FLOWERFROG", T - Day, T);
    manager.InitialiseCreatureThemingEvents();
    EXPECT_EQ(heard, (std::vector<std::string>{"started flowerFrog", "ended flowerFrog"}));
}

TEST_F(CreatureManagerThemingTest, CalendarItemsThisGameCannotRunAreSkippedLogged) {
    Score(200);
    // Of the four items three are refused with a log line: an entity type this game doesn't know,
    // an end before the start, and an empty variant, which reports the same reason as the unknown
    // one.
    Theming("dragon", "TYPE_DRAGON", T - Day, T + Day);
    Theming("backwards", "TYPE_FLOWERFROG", T + Day, T - Day);
    Theming("unnamed", "", T - Day, T + Day);
    CalendarItem bonus = Theming("bonus", "TYPE_FLOWERFROG", T - Day, T + Day);
    // The change is made on the calendar's own entry, since bonus is a copy. An item of another
    // type is passed over without a log line, because it is no theming event at all.
    settings.Data->settings->platformSettings->Glissom->calendar.back().type = "weekendBonus";
    manager.InitialiseCreatureThemingEvents();

    EXPECT_TRUE(manager.CreatureThemingEventList().empty());
    EXPECT_FALSE(manager.IsSlowUpdateRunning()) << "without theming items the slow update never runs";
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(capture.contains("The creature theming event 'dragon' names no entity type"));
    EXPECT_TRUE(capture.contains("The creature theming event 'backwards' ends before it starts"));
    EXPECT_TRUE(capture.contains("The creature theming event 'unnamed' names no entity type"));
    EXPECT_FALSE(capture.contains("'bonus'"));
    EXPECT_TRUE(save.creatureBucket.creatureEndTimes.empty()) << "nothing is saved from the calendar";
    (void)bonus;
}

TEST_F(CreatureManagerThemingTest, ANarrativeKeyThatDoesNotReadGivesNoLine) {
    Score(200);
    // The returned reference allows the key to be changed in the calendar, which must happen
    // before the manager reads it below. The brace is never closed, so the key can't be filled;
    // the log names it and the caller gets no line.
    Theming("broken", "TYPE_FLOWERFROG", T - Day, T + Day).narrativeVariant = "LINE_{0";
    manager.InitialiseCreatureThemingEvents();
    EXPECT_EQ(manager.GetNarrativeKeyForDayOfEvent("flowerFrog"), std::nullopt);
    EXPECT_TRUE(capture.contains("The narrative key 'LINE_{0' does not read"));
    EXPECT_EQ(CreatureManager::FillNarrativeKey("LINE_{0}", 4), "LINE_4");
}

TEST_F(CreatureManagerThemingTest, DebugStartsAndEndsAreLoggedAndAPassedEventEndsAtTheNextUpdate) {
    manager.DebugForceEndThemingEvents();
    EXPECT_TRUE(capture.contains("[CTE][DEBUG] No active creature theming events."));
    EXPECT_TRUE(heard.empty());

    // Neither event could start by the rules: the score is 0, one window has passed and the other
    // is not open yet. The forced starts ignore both conditions.
    Score(0);
    Theming("old", "TYPE_FLOWERFROG", T - 10 * Day, T - Day);
    Theming("soon", "TYPE_GLOWBUG", T + Day, T + 2 * Day);
    manager.InitialiseCreatureThemingEvents();
    manager.DebugForceStartThemingEvent("missing");
    EXPECT_TRUE(capture.contains("[CTE][DEBUG] No creature theming event found with id 'missing'"));

    manager.DebugForceStartThemingEvent("old");
    EXPECT_TRUE(
        capture.contains("[CTE][DEBUG] Force-started creature theming event 'old' for entity flowerFrog."));
    EXPECT_EQ(manager.GetCreatureSkinForEvent("flowerFrog"), "old_skin");
    // A forced event still follows the normal end rule, and the end of "old" lies a day back, so
    // the next update closes it.
    NextSlowUpdate();
    EXPECT_EQ(heard, (std::vector<std::string>{"started flowerFrog", "ended flowerFrog"}));

    manager.DebugForceStartThemingEvent("soon");
    // Ends what is running at once, without a slow update in between and although the event's end
    // is still two days away.
    manager.DebugForceEndThemingEvents();
    EXPECT_TRUE(capture.contains("[CTE][DEBUG] Force-ended creature theming event 'soon'"));
    EXPECT_EQ(heard.back(), "ended glowbug");
    EXPECT_TRUE(manager.ActiveCreatureThemingEvents().empty());
}

TEST_F(CreatureManagerThemingTest, TheCleanUpStopsTheSlowUpdate) {
    Score(0);
    Theming("lanterns", "TYPE_FLOWERFROG", T - Day, T + Day);
    manager.InitialiseCreatureThemingEvents();
    manager.CleanupManager();
    EXPECT_FALSE(manager.IsSlowUpdateRunning());
    // The window is open and the score would now be enough, so a slow update that was still
    // running would start the event here.
    Score(200);
    NextSlowUpdate();
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(manager.CreatureThemingEventList().empty());
}

}  // namespace
