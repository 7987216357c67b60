// The downloaded misc overlay ("Misc.json") read as the misc values read it, then parsed into the typed
// values: damaged items are skipped, never fatal. What reads is written back as text that reads the
// same, and parsing the items twice gives the same values.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Json/Json.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzEngine.h"
#include "platform/Managers/MiscManager.h"
#include "platform/Managers/MiscOverlay.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::quietEngine();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    using VerrinGamePlatform::Managers::MiscManager;
    using VerrinGamePlatform::Managers::MiscOverlay;

    MiscOverlay overlay;
    overlay._items = MiscManager::ReadOverlay(text);
    const std::string written = eng::json::toJson(overlay);
    MiscOverlay again;
    FUZZ_CHECK(eng::json::fromJsonOverwrite(written, again).ok());
    FUZZ_CHECK(eng::json::toJson(again) == written);

    MiscManager misc;
    misc.ApplyValues({}, overlay._items);
    for (const auto& item : overlay._items) {
        (void)misc.GetMiscValue<int>(item.key);
        (void)misc.GetMiscValue<std::vector<std::string>>(item.key);
    }
    MiscManager twice;
    twice.ApplyValues({}, again._items);
    for (const auto& item : overlay._items) {
        FUZZ_CHECK(twice.GetMiscValue<std::string>(item.key) == misc.GetMiscValue<std::string>(item.key));
        FUZZ_CHECK(twice.GetMiscValue<std::vector<int>>(item.key) ==
                   misc.GetMiscValue<std::vector<int>>(item.key));
    }
    return 0;
}
