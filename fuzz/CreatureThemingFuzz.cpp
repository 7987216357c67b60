// The creature theming events read from a platform settings document (the settings call's answer): the
// theming items of this game's calendar that the creature manager keeps, and the narrative lines they
// give on any day. The first byte picks the day asked for. Every kept item is a theming item that names
// an entity type and does not end before it starts; a narrative format that does not read gives no line
// and never throws.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzEngine.h"
#include "fuzz/SettingsCalendar.h"
#include "platform-server/PlatformSettingsData.h"
#include "platform-server/PlatformSettingsManager.h"
#include "platform-server/QuorrelGameCalendar.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Managers/CreatureManager.h"

using VerrinGamePlatform::Managers::CreatureManager;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::quietEngine();
    if (size == 0) return 0;
    const int day = static_cast<int>(data[0]) - 8;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    Stagehold::PlatformSettingsManager manager;
    const auto* calendar = fuzz::readGameCalendar(text, manager);
    if (calendar == nullptr) return 0;
    const auto items = CreatureManager::ThemingItemsOf(*calendar);
    FUZZ_CHECK(items.size() <= calendar->size());
    for (const auto& item : items) {
        FUZZ_CHECK(item.type == Stagehold::QuorrelGameCalendar::EVENT_TYPE_CREATURE_THEMING);
        FUZZ_CHECK(item.startTime <= item.endTime);
        FUZZ_CHECK(
            VerrinGamePlatform::Constants::VerrinConstants::entityTypes().ContainsKey(item.characterVariant));
        (void)CreatureManager::FillNarrativeKey(item.narrativeVariant, day);
    }
    return 0;
}
