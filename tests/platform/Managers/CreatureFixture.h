/*
 * Wires a CreatureManager to room and storage managers over one save, so that derived tests can
 * check stays, unlocks and theming events together. The constructor only fills data and calls
 * Init; the managers start when a test calls Start, so a test can first put stays and creatures
 * into the save. Tests then write through the accessors, which return references into that save,
 * and read the effects from the manager, the save or the log.
 */
#pragma once
// The special-creature rules over the rules fixture's inventory and registry, with real storage on the
// save's storage bucket, the shared runner, a settings manager holding this game's calendar, texts the
// test fills and the shipped unlock scores. The clock stands at T until a test moves it.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Gatewise/Core/Services/CoroutineManager.h"
#include "platform-server/CalendarItem.h"
#include "platform-server/PlatformSettingsData.h"
#include "platform-server/PlatformSettingsManager.h"
#include "platform-server/QuorrelGameCalendar.h"
#include "platform/Configuration/PediaSettings.h"
#include "platform/Configuration/VGPGameConfiguration.h"
#include "platform/Data/CreatureDetailItem.h"
#include "platform/Data/PerchItem.h"
#include "platform/Data/RewardStageItem.h"
#include "platform/Managers/CreatureManager.h"
#include "platform/Managers/RoomManager.h"
#include "platform/Managers/StorageManager.h"
#include "tests/support/RulesFixture.h"
#include "tests/support/FakeLocalisationProvider.h"

namespace test {

class CreatureFixture : public RulesFixture {
protected:
    using CreatureManager = VerrinGamePlatform::Managers::CreatureManager;
    using CalendarItem = Stagehold::CalendarItem;

    // Epoch seconds, like Day and Hour. T falls at 08:00 UTC, not midnight (1,800,000,000 = 20,833
    // * 86,400 + 28,800), so day counts in the tests run from a start time and not from a date
    // change.
    static constexpr std::int64_t T = 1'800'000'000;
    static constexpr std::int64_t Day = 86400;
    static constexpr std::int64_t Hour = 3600;

    CreatureFixture() {
        rooms->Init(&perches, &registry, nullptr, &runner);
        registry.Init(reference, &rules, rooms.get());
        store.Init(inventory.get(), registry, misc, collection, *rooms, nullptr, nullptr, texts, time,
                   &runner, analytics);
        // The spelling of the keys differs from creature to creature ("glowbugUnlckScr" but
        // "beeflyUnlockScore"), so copy a key exactly.
        setMisc({{"glowbugUnlckScr", "100"},
                 {"beeflyUnlockScore", "90"},
                 {"frogUnlckScr", "30"},
                 {"cycMssnUnlckScr", "50"},
                 {"snailUnlckScr", "70"},
                 {"CreaturesTabUnlockScore", "30"}});
        time.SetEpoch(T);
        auto pedia = std::make_shared<VerrinGamePlatform::Configuration::PediaSettings>();
        pedia->SetCountCreaturesTabAttention(true);
        // This is the name of the misc value, not the score; the tab's score is the 30 set above.
        pedia->SetCreatureTabUnlockScoreKey("CreaturesTabUnlockScore");
        configuration.SetPedia(pedia);
        settings.Data = std::make_shared<Stagehold::PlatformSettingsData>();
        // Each level has to be filled before the next line reaches through it, so the order runs
        // from the outside in. Theming relies on all of them being there.
        settings.Data->settings.emplace();
        settings.Data->settings->platformSettings.emplace();
        settings.Data->settings->platformSettings->Glissom.emplace();
        manager.Init(&configuration, registry, inventory.get(), misc, reference, &store, time, texts, nullptr,
                     &settings, &runner, nullptr);
    }

    // Storage and the creature rules start as the game's start-up starts them.
    void Start() {
        // The creature rules start last, because their start also acts on creatures in storage.
        // Whatever the start should see must be in the save before this.
        reference.ManualStart();
        store.ManualStart();
        manager.ManualStart();
    }

    void Detail(const std::string& id) {
        auto row = std::make_shared<VerrinGamePlatform::Data::CreatureDetailItem>();
        // The name and description are text keys, not texts: "flowerFrog" gives "NAME_flowerFrog",
        // which reads as "Frog" only if the test supplies that text.
        row->id = id;
        row->name = "NAME_" + id;
        row->desc = "DESC_" + id;
        table<VerrinGamePlatform::Data::CreatureDetailItem>().items.push_back(row);
    }

    void Score(int score) { save.playerBucket.Inventory.score = score; }
    void Now(std::int64_t now) { time.SetEpoch(now); }

    // Maps a creature id to the end of its stay in epoch seconds; -1 means it is leaving and no
    // entry means no stay. Reading with [] adds a missing entry, so test for absence with
    // contains.
    auto& EndTimes() { return save.creatureBucket.creatureEndTimes; }
    auto& Encounters() { return save.creatureBucket.CreatureEncounterCounts; }
    auto& SavedCreatures() { return save.creatureBucket.creatures; }

    // A theming item of this game's calendar.
    CalendarItem& Theming(const std::string& id, const std::string& variant, std::int64_t start,
                          std::int64_t end) {
        CalendarItem item;
        item.id = id;
        item.type = Stagehold::QuorrelGameCalendar::EVENT_TYPE_CREATURE_THEMING;
        item.characterVariant = variant;
        item.characterSkinVariant = id + "_skin";
        item.backgroundVariant = id + "_room";
        // The {0} stays in the key here and is later filled with the day of the event.
        item.narrativeVariant = id + "_DAY_{0}";
        item.startTime = start;
        item.endTime = end;
        auto& calendar = settings.Data->settings->platformSettings->Glissom->calendar;
        // Adding an item may move the earlier ones, so use the returned reference before the next
        // call.
        calendar.push_back(item);
        return calendar.back();
    }

    FakeDatabaseTable<VerrinGamePlatform::Data::PerchItem> perches;
    // The engine object owns the component, hence the reference; engine.tickSeconds is what moves
    // its coroutines on.
    Gatewise::CoroutineManager& runner =
        engine.createObject("CoroutineManager").addComponent<Gatewise::CoroutineManager>();
    std::unique_ptr<VerrinGamePlatform::Managers::RoomManager> rooms =
        std::make_unique<VerrinGamePlatform::Managers::RoomManager>();
    FakeLocalisationProvider texts;
    VerrinGamePlatform::Managers::StorageManager store;
    VerrinGamePlatform::Configuration::VGPGameConfiguration configuration;
    Stagehold::PlatformSettingsManager settings;
    // Declared last and so destroyed first, while the store, settings and configuration it was
    // given still exist.
    CreatureManager manager;
};

}  // namespace test
