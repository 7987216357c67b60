#pragma once
// A mini-event manager over the rules fixture's inventory, with this game's calendar in the platform
// settings, the shared runner, recording dialogs and a recording submanager per family, and 16 reward
// rows for a 5-day garden event (thresholds 10 to 160, each node's gift one SC).
#include <memory>
#include <string>
#include <vector>

#include "Gatewise/Core/Services/CoroutineManager.h"
#include "platform-server/PlatformSettingsManager.h"
#include "platform/Data/MiniEventRewardItem.h"
#include "platform/Data/MiniEventTarsuBucket.h"
#include "platform/Managers/CalendarManager.h"
#include "platform/Managers/MiniEventManager.h"
#include "platform/Managers/MiniEventSubmanager.h"
#include "tests/support/RecordingDialogManager.h"
#include "tests/support/RulesFixture.h"

namespace test {

class RecordingSubmanager : public VerrinGamePlatform::Managers::MiniEventSubmanager {
public:
    std::vector<std::string> calls;
    void InitEvent(bool firstStart) override { calls.push_back(firstStart ? "init new" : "init resumed"); }
    void SlowUpdate() override { calls.push_back("slow"); }
    void CleanupEvent() override { calls.push_back("cleanup event"); }
    void CleanupManager() override { calls.push_back("cleanup manager"); }
    int count(const std::string& call) const {
        int n = 0;
        for (const auto& c : calls) n += c == call ? 1 : 0;
        return n;
    }
};

class MiniEventFixture : public RulesFixture {
protected:
    using MiniEventManager = VerrinGamePlatform::Managers::MiniEventManager;
    using CalendarItem = Stagehold::CalendarItem;
    using MiniEventType = VerrinGamePlatform::Data::MiniEventType;

    // 2026-01-01 00:00:00 UTC: before the prestige scaling date.
    static constexpr std::int64_t T0 = 1767225600;
    static constexpr std::int64_t DaySeconds = 86400;

    MiniEventFixture() {
        settings.Data = std::make_shared<Stagehold::PlatformSettingsData>();
        settings.Data->settings.emplace();
        settings.Data->settings->platformSettings.emplace();
        settings.Data->settings->platformSettings->Glissom.emplace();
        calendar.Init(*inventory, time, &settings, &misc, nullptr);
        time.SetEpoch(T0);
        SetRows(16, "Garden", 5);
        manager = Made();
    }

    // A test that hands the manager more services makes it its own way; the fixture's constructor makes
    // this one.
    virtual std::unique_ptr<MiniEventManager> Made() {
        auto made = std::make_unique<MiniEventManager>();
        made->Init(nullptr, reference, *inventory, nullptr, &dialogs, nullptr, &runner, calendar, time,
                   &rules, nullptr, misc, analytics, nullptr, registry, &build, nullptr, nullptr);
        made->SetSubmanagers(&garden, &wisp);
        return made;
    }

    // A restart: the manager of the last game scene goes, a new one starts over the same save.
    void Restart() {
        manager->CleanupManager();
        manager = Made();
        manager->ManualStart(false);
    }

    void SetRows(int count, const std::string& kind, int days, int step = 10) {
        reference.MiniEventRewardData.clear();
        for (int i = 0; i < count; ++i) {
            auto row = std::make_shared<VerrinGamePlatform::Data::MiniEventRewardItem>();
            row->id = 100 + i;
            row->eventType = kind;
            row->eventDays = days;
            row->points = step * (i + 1);
            reference.MiniEventRewardData.push_back(row);
        }
    }

    CalendarItem& Item(const std::string& id, std::int64_t start, std::int64_t end,
                       MiniEventType type = MiniEventType::Garden) {
        CalendarItem item;
        item.id = id;
        item.type = "miniEvent";
        item.isMiniEvent = static_cast<int>(type);
        item.startTime = start;
        item.endTime = end;
        auto& list = settings.Data->settings->platformSettings->Glissom->calendar;
        list.push_back(item);
        return list.back();
    }

    // A running 5-day garden event, started by the manager.
    void StartGardenEvent(const std::string& id = "garden") {
        Item(id, T0 - 10, T0 + 5 * DaySeconds);
        manager->ManualStart(false);
    }

    // Every node's gift is one SC, saved as the event's gifts.
    void SaveOneSCGifts() {
        bucket().rewardData.rewardContents = std::vector<std::vector<std::string>>(16, {"SC_1"});
        manager->InitRewards();
    }

    VerrinGamePlatform::Data::MiniEventTarsuBucket& bucket() { return *inventory->MiniEventBucket(); }
    void Tick(double seconds) { engine.tickSeconds(seconds); }

    Stagehold::PlatformSettingsManager settings;
    Gatewise::CoroutineManager& runner =
        engine.createObject("CoroutineManager").addComponent<Gatewise::CoroutineManager>();
    VerrinGamePlatform::Managers::CalendarManager calendar;
    RecordingDialogManager dialogs;
    RecordingSubmanager garden, wisp;
    std::unique_ptr<MiniEventManager> manager;
};

}  // namespace test
