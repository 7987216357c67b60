// The mini events as the calendar, the save and the reward rows give them: three parts split by lines of
// "---": a platform settings document (its calendar for this game), the saved mini-event bucket and the
// reward rows (field form). The first bytes pick the clock and whether the save was migrated. The
// manager activates, runs slow updates across the event's days with points given, and ends what ran out;
// nothing throws, no count loops without end, at most one event is saved, and an event whose calendar
// item has ended is not running after a slow update. Saved gift strings are mapped onto a few known
// items: the gifts' own grant is the inventory's, fuzzed with the item grammar. A new event's gifts are
// drawn by the gift recipe from the rows' keywords and saved as 16 lists; a restart reloads what is
// saved, never drawing again, and leaves the shared generator as it was.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Gatewise/Core/Services/CoroutineManager.h"
#include "Groundwell/Analytics/AnalyticsManager.h"
#include "Groundwell/Core/TimeManager.h"
#include "audio/AudioControllerMiddleware.h"
#include "engine/Json/Json.h"
#include "engine/Random/Rng.h"
#include "engine/Scene/SceneObject.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzEngine.h"
#include "fuzz/MiniEventInventory.h"
#include "platform-server/PlatformSettingsData.h"
#include "platform-server/PlatformSettingsManager.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/CustomItemValue.h"
#include "platform/Data/MiniEventRewardItem.h"
#include "platform/Data/MiniEventTarsuBucket.h"
#include "platform/Data/Reference.h"
#include "platform/Data/VerrinGameSaveData.h"
#include "platform/Managers/CalendarManager.h"
#include "platform/Managers/EntityManager.h"
#include "platform/Managers/MiniEventManager.h"
#include "platform/Managers/MiscManager.h"
#include "platform/Managers/PlayerInventory.h"

namespace {

namespace M = VerrinGamePlatform::Managers;
namespace D = VerrinGamePlatform::Data;

std::vector<std::string_view> Parts(std::string_view text) {
    std::vector<std::string_view> parts;
    for (std::size_t at = 0;;) {
        const std::size_t cut = text.find("\n---\n", at);
        parts.push_back(text.substr(at, cut == std::string_view::npos ? std::string_view::npos : cut - at));
        if (cut == std::string_view::npos || parts.size() == 3) break;
        at = cut + 5;
    }
    while (parts.size() < 3) parts.emplace_back();
    return parts;
}

// Gifts of a few kinds the grant handles without a server: soft currency, a decoration, an unknown item.
void KnownGifts(D::MiniEventTarsuBucket& bucket) {
    static const char* const known[] = {"SC_1", "044B", "DECOR_002A", "nothing_known", ""};
    if (!bucket.rewardData.rewardContents) return;
    for (auto& list : *bucket.rewardData.rewardContents)
        for (auto& gift : list) gift = known[std::hash<std::string>{}(gift) % 5];
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    eng::Engine& engine = fuzz::quietEngine();
    if (size < 3) return 0;
    auto& [runner, audio] = fuzz::miniEventServices(engine);
    const std::int64_t now = 1767225600 + static_cast<std::int64_t>(data[0]) * 40000;
    const bool migrated = (data[1] & 1) != 0;
    const int points = data[2];
    const auto parts = Parts(std::string_view(reinterpret_cast<const char*>(data) + 3, size - 3));

    fuzz::MiniEventInventory player(audio);
    M::MiscManager& misc = player.misc;
    D::Reference& reference = player.reference;
    Quorrel::Groundwell::Managers::TimeManager& time = player.time;
    time.SetEpoch(now);
    D::VerrinGameSaveData& save = player.save;
    Quorrel::Groundwell::Managers::Analytics::AnalyticsManager& analytics = player.analytics;
    M::PlayerInventory& inventory = player.inventory;

    (void)eng::json::fromJsonOverwrite(parts[1], save.miniEventTarsuBucket);
    KnownGifts(save.miniEventTarsuBucket);
    if (auto rows = eng::json::fromJsonField<std::vector<D::MiniEventRewardItem>>(parts[2]))
        for (auto& row : *rows)
            reference.MiniEventRewardData.push_back(std::make_shared<D::MiniEventRewardItem>(row));

    // The unit values the gift recipe sizes its items by: one of 0, and no frog-food B record.
    for (const auto& [key, value] : {std::pair{"WISPHURRYITEM", 2},
                                     {"WISPNETS", 10},
                                     {"EXPAND_RESOURCE_TWIG", 0},
                                     {"SEEDPACK_A", 20},
                                     {"SEEDPACK_B", 100},
                                     {"FROGFOOD_A", 10},
                                     {"FERTILISER_A", 3}}) {
        D::CustomItemValue unit;
        unit.key = key;
        unit.name = key;
        unit.value = value;
        misc.miscDict->customItemValues.push_back(unit);
    }

    Stagehold::PlatformSettingsManager settings;
    if (auto read = Stagehold::PlatformSettingsData::FromJson(std::string(parts[0])))
        settings.Data = std::make_shared<Stagehold::PlatformSettingsData>(*read);
    M::CalendarManager calendar;
    calendar.Init(inventory, time, &settings, &misc, nullptr);
    M::EntityManager entities;
    entities.Init(reference, nullptr, nullptr);

    const auto& savedGifts = save.miniEventTarsuBucket.rewardData.rewardContents;
    const bool hadSavedGifts = savedGifts.has_value();
    {
        M::MiniEventManager first;
        first.Init(nullptr, reference, inventory, nullptr, nullptr, nullptr, &runner, calendar, time, nullptr,
                   nullptr, misc, analytics, nullptr, entities, nullptr, nullptr, nullptr);
        first.ManualStart(migrated);
        if (first.HasRewardPath() && !hadSavedGifts) FUZZ_CHECK(savedGifts && savedGifts->size() == 16);
        first.CleanupManager();
    }
    const auto drawn = savedGifts;
    {
        M::MiniEventManager manager;
        manager.Init(nullptr, reference, inventory, nullptr, nullptr, nullptr, &runner, calendar, time,
                     nullptr, nullptr, misc, analytics, nullptr, entities, nullptr, nullptr, nullptr);
        manager.ManualStart(migrated);
        if (drawn && manager.AnyEventActive()) {
            FUZZ_CHECK(savedGifts == drawn);
            const eng::Rng::State before = eng::Rng::shared().state();
            manager.InitRewards();
            FUZZ_CHECK(eng::Rng::shared().state() == before && savedGifts == drawn);
        }
        for (const std::int64_t later :
             {std::int64_t{0}, std::int64_t{86400}, std::int64_t{10 * 86400}, std::int64_t{400 * 86400}}) {
            time.SetEpoch(now + later);
            if (manager.AnyEventActive()) manager.GivePoints(points, points / 3);
            manager.SlowUpdate();
            (void)manager.GetUnclaimedRewardCount();
            (void)manager.GetCharacterDialogue(true, false);
            (void)manager.GetMiniEventTitle();
        }
        FUZZ_CHECK(!manager.IsManagerActivated() || !manager.AnyEventActive() ||
                   manager.ActiveMiniEvent()->endTime >= now + 400 * 86400);
        manager.CleanupManager();
    }
    engine.tick(1.0 / 60.0);
    return 0;
}
