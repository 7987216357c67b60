// Environment theming from the calendar: the first due item in calendar order runs (both ends included),
// its end's message comes before the next one's start, a force-start of the running item ends and starts
// it again, and a strategy that throws is logged and skipped while the others and the messages follow.
#include "platform/Managers/EnvironmentThemingManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Gatewise/Core/Services/CoroutineManager.h"
#include "engine/Scene/SceneObject.h"
#include "platform-server/PlatformSettingsData.h"
#include "platform-server/PlatformSettingsManager.h"
#include "platform/Managers/CalendarManager.h"
#include "platform/Managers/IEnvironmentThemeStrategy.h"
#include "platform/Managers/MessageIDs.h"
#include "tests/support/CalendarSettings.h"
#include "tests/support/PlayerInventoryFixture.h"
#include "tests/support/PlayerInventoryRecordsFixture.h"

namespace {

namespace M = VerrinGamePlatform::Managers;
using M::MessageIDs;

constexpr std::int64_t ThemingNow = 1767225600;

// Records what it is told; throws on start when asked to.
class RecordingThemeStrategy : public M::IEnvironmentThemeStrategy {
public:
    std::vector<std::string> told;
    bool throwOnStart = false;
    bool supports = true;
    bool SupportsEvent(const Stagehold::CalendarItem&) override { return supports; }
    void OnThemeStarted(const Stagehold::CalendarItem& item) override {
        if (throwOnStart) throw std::runtime_error("no atlas");
        told.push_back("start " + item.id);
    }
    void OnThemeEnded() override { told.push_back("end"); }
};

class EnvironmentThemingTest : public test::PlayerInventoryFixture {
protected:
    EnvironmentThemingTest() {
        time.SetEpoch(ThemingNow);
        calendar.Init(*inventory, time, &settings, &misc, nullptr);
        theming.Init(time, &runner, calendar);
    }
    void Item(std::string id, std::int64_t start, std::int64_t end) {
        settings.Add(std::move(id), "environmentTheming", start, end);
    }
    std::vector<std::string> Heard() const {
        std::vector<std::string> heard;
        for (const auto& [id, payload] : messages.messages)
            heard.push_back((id == MessageIDs::OnEnvironmentThemingEventStarted ? "started " : "ended ") +
                            std::get<0>(payload));
        return heard;
    }

    test::CalendarSettings settings;
    Gatewise::CoroutineManager& runner =
        engine.createObject("CoroutineManager").addComponent<Gatewise::CoroutineManager>();
    M::CalendarManager calendar;
    M::EnvironmentThemingManager theming;
    test::BusRecorder<std::string> messages{
        {MessageIDs::OnEnvironmentThemingEventStarted, MessageIDs::OnEnvironmentThemingEventEnded}};
};

TEST_F(EnvironmentThemingTest, TheFirstDueItemRunsAndTheNextStartsAfterItsEnd) {
    Item("past", ThemingNow - 100, ThemingNow - 1);
    Item("first", ThemingNow - 10, ThemingNow + 3);
    Item("second", ThemingNow - 10, ThemingNow + 60);
    RecordingThemeStrategy strategy;
    theming.RegisterStrategy(&strategy);
    theming.RegisterStrategy(&strategy);
    theming.InitialiseEnvironmentThemingEvents();
    ASSERT_TRUE(theming.ActiveEnvironmentThemingEvent().has_value());
    EXPECT_EQ(theming.ActiveEnvironmentThemingEvent()->id, "first");
    // Its end second still counts; the next check after it switches.
    time.SetEpoch(ThemingNow + 3);
    theming.SlowUpdate();
    EXPECT_EQ(theming.ActiveEnvironmentThemingEvent()->id, "first");
    time.SetEpoch(ThemingNow + 4);
    theming.SlowUpdate();
    EXPECT_EQ(theming.ActiveEnvironmentThemingEvent()->id, "second");
    EXPECT_EQ(Heard(), (std::vector<std::string>{"started first", "ended first", "started second"}));
    EXPECT_EQ(strategy.told, (std::vector<std::string>{"start first", "end", "start second"}));
    // The 5 s check sees the last one end.
    time.SetEpoch(ThemingNow + 100);
    engine.tickSeconds(4.0, 0.1);
    EXPECT_TRUE(theming.ActiveEnvironmentThemingEvent().has_value());
    engine.tickSeconds(1.5, 0.1);
    EXPECT_FALSE(theming.ActiveEnvironmentThemingEvent().has_value());
    EXPECT_EQ(Heard().back(), "ended second");
    theming.InitialiseEnvironmentThemingEvents();
    time.SetEpoch(ThemingNow);
    theming.SlowUpdate();
    // The clean-up tells the strategies, sends nothing and forgets them.
    theming.CleanupManager();
    EXPECT_EQ(strategy.told.back(), "end");
    EXPECT_EQ(Heard().back(), "started first");
    EXPECT_FALSE(theming.ActiveEnvironmentThemingEvent().has_value());
}

TEST_F(EnvironmentThemingTest, ForceStartingTheRunningItemRestartsItAndAThrowingStrategyIsSkipped) {
    Item("lanterns", ThemingNow - 10, ThemingNow + 600);
    RecordingThemeStrategy broken;
    broken.throwOnStart = true;
    RecordingThemeStrategy unsupported;
    unsupported.supports = false;
    RecordingThemeStrategy working;
    for (RecordingThemeStrategy* strategy : {&broken, &unsupported, &working})
        theming.RegisterStrategy(strategy);
    theming.InitialiseEnvironmentThemingEvents();
    theming.DebugForceStartThemingEvent("lanterns");
    theming.DebugForceStartThemingEvent("nothing");
    EXPECT_EQ(Heard(), (std::vector<std::string>{"started lanterns", "ended lanterns", "started lanterns"}));
    EXPECT_EQ(working.told, (std::vector<std::string>{"start lanterns", "end", "start lanterns"}));
    // Every strategy hears the end, also the one that did not theme the item.
    EXPECT_EQ(unsupported.told, std::vector<std::string>{"end"});
    EXPECT_EQ(log.lines(eng::LogType::Error).size(), 2u);
    EXPECT_TRUE(log.contains("[ETE][DEBUG] No environment theming event found with id 'nothing'"));
    // The check stays stopped after a forced start; a forced end ends it.
    engine.tickSeconds(6.0, 0.1);
    EXPECT_EQ(Heard().size(), 3u);
    theming.DebugForceEndThemingEvents();
    EXPECT_EQ(Heard().back(), "ended lanterns");
    EXPECT_FALSE(theming.ActiveEnvironmentThemingEvent().has_value());
}

}  // namespace
