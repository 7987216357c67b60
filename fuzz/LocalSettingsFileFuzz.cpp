// The device's own settings file "VerrinLocalSettingsData.json" loaded at start-up. A file that does
// not load is kept beside it whole before anything can replace it; what loads is saved and loaded
// again to the same settings.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Files/Storage.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzEngine.h"
#include "platform/Data/VerrinLocalSettingsData.h"

using VerrinGamePlatform::Data::VerrinLocalSettingsData;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    eng::Storage& storage = fuzz::quietEngine().storage();
    const std::string fileName = "VerrinLocalSettingsData.json";
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    storage.remove(fileName + ".corrupt");
    FUZZ_CHECK(storage.writeText(fileName, text));

    VerrinLocalSettingsData first;
    if (!first.LoadState()) {
        // The text reader drops a UTF-8 byte-order mark, so the copy is the text without one.
        const std::string_view read = text.starts_with("\xEF\xBB\xBF") ? text.substr(3) : text;
        const auto kept = storage.readBytes(fileName + ".corrupt");
        FUZZ_CHECK(kept &&
                   std::string_view(reinterpret_cast<const char*>(kept->data()), kept->size()) == read);
        return 0;
    }
    first.SetLoadComplete();
    first.SaveState(true);
    FUZZ_CHECK(!first.SaveQueued);

    VerrinLocalSettingsData second;
    FUZZ_CHECK(second.LoadState());
    FUZZ_CHECK(second.ToJson() == first.ToJson());
    FUZZ_CHECK(storage.readText(fileName) == first.ToJson());
    return 0;
}
