// The calendar's phase kinds and the weather gate, switched off in this game: the unlock score is the
// highest of the kind's sets (0 without one), reaching it tells the unlock once and starts the check,
// which follows the phase record within its 2 s; with the switch off nothing unlocks; the weather tells
// once per activation.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Gatewise/Core/Services/CoroutineManager.h"
#include "engine/Scene/SceneObject.h"
#include "platform/Data/CalendarPhaseItem.h"
#include "platform/Data/SetDetailsItem.h"
#include "platform/Managers/LunarPhaseManager.h"
#include "platform/Managers/WeatherManager.h"
#include "platform/Managers/ZodiacPhaseManager.h"
#include "tests/support/PlayerInventoryFixture.h"

namespace {

namespace M = VerrinGamePlatform::Managers;
using VerrinGamePlatform::Data::CalendarPhaseItem;

// A phase kind with its switch on, whose current record the test sets.
class SwitchedOnPhaseManager : public M::CalendarPhaseManager {
public:
    std::shared_ptr<CalendarPhaseItem> current = std::make_shared<CalendarPhaseItem>();
    VerrinGamePlatform::Enumerations::SetType SetType() const override {
        return VerrinGamePlatform::Enumerations::SetType::LUNAR;
    }
    bool VerrinConstantsUnlocked() const override { return true; }
    std::shared_ptr<CalendarPhaseItem> GetCurrentCalendarPhaseItem() const override { return current; }
};

class CalendarPhaseManagerTest : public test::PlayerInventoryFixture {
protected:
    void AddSet(int setType, int unlockScore) {
        auto set = std::make_shared<VerrinGamePlatform::Data::SetDetailsItem>();
        set->setType = setType;
        set->unlockScore = unlockScore;
        reference.SetData.push_back(set);
    }
    void SetScore(int score) {
        save.playerBucket.Inventory.score = score;
        inventory->OnScoreChange(score);
    }
    Gatewise::CoroutineManager& runner =
        engine.createObject("CoroutineManager").addComponent<Gatewise::CoroutineManager>();
};

TEST_F(CalendarPhaseManagerTest, ReachingTheUnlockScoreTellsItOnceAndTheCheckFollowsThePhase) {
    AddSet(6, 300);
    AddSet(6, 500);
    AddSet(7, 900);
    SetScore(100);
    SwitchedOnPhaseManager phase;
    phase.Init(reference, *inventory, &runner);
    int unlocked = 0;
    int updated = 0;
    phase.OnCalendarPhaseUnlocked.add([&] { ++unlocked; });
    phase.OnCalendarPhaseUpdated.add([&] { ++updated; });
    phase.ManualStart();
    EXPECT_EQ(phase.CalendarPhaseUnlockScore(), 500);
    EXPECT_FALSE(phase.CalendarPhaseUnlocked());
    EXPECT_EQ(phase.ActiveCalendarPhase(), nullptr);
    SetScore(499);
    EXPECT_EQ(unlocked, 0);
    SetScore(500);
    SetScore(800);
    EXPECT_EQ(unlocked, 1);
    EXPECT_EQ(phase.ActiveCalendarPhase(), phase.current);
    const int updates = updated;
    // A new phase record is taken within the 2 s check.
    auto next = std::make_shared<CalendarPhaseItem>();
    phase.current = next;
    engine.tickSeconds(1.5, 0.1);
    EXPECT_NE(phase.ActiveCalendarPhase(), next);
    engine.tickSeconds(0.7, 0.1);
    EXPECT_EQ(phase.ActiveCalendarPhase(), next);
    EXPECT_EQ(updated, updates + 1);
    phase.CleanupManager();
    phase.current = std::make_shared<CalendarPhaseItem>();
    engine.tickSeconds(3.0, 0.1);
    EXPECT_EQ(phase.ActiveCalendarPhase(), next);
}

TEST_F(CalendarPhaseManagerTest, ThisGamesPhasesStayLockedWhateverTheScore) {
    SetScore(100000);
    M::LunarPhaseManager lunar;
    M::ZodiacPhaseManager zodiac;
    for (M::CalendarPhaseManager* phase : std::vector<M::CalendarPhaseManager*>{&lunar, &zodiac}) {
        phase->Init(reference, *inventory, &runner);
        phase->ManualStart();
        // No set of the kind: the unlock score is 0, but the switch is off.
        EXPECT_EQ(phase->CalendarPhaseUnlockScore(), 0);
        EXPECT_TRUE(phase->ScoreUnlocked());
        EXPECT_FALSE(phase->CalendarPhaseUnlocked());
        EXPECT_EQ(phase->ActiveCalendarPhase(), nullptr);
        phase->CleanupManager();
    }
}

TEST_F(CalendarPhaseManagerTest, TheWeatherTellsOncePerActivation) {
    setMisc({{"calendarUnlckScr", "50"}});
    M::WeatherManager weather;
    weather.Init(misc, *inventory);
    std::vector<bool> told;
    weather.OnWeatherStarted.add([&](bool on) { told.push_back(on); });
    EXPECT_EQ(weather.WeatherUnlockScore(), 50);
    weather.WeatherUpdate(60);
    weather.WeatherUpdate(70);
    // The platform's weather switch is off, so the answer is no weather.
    EXPECT_EQ(told, std::vector<bool>{false});
    // This game's start does nothing: the moon phases are off.
    weather.ManualStart();
    weather.WeatherUpdate(80);
    EXPECT_EQ(told, std::vector<bool>{false});
}

}  // namespace
