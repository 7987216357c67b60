// The plain text of a download manifest, read as the download store reads it (the field form, an
// "Items" list), with the checks it makes on each entry's names.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "Groundwell/DLC/ManifestItemData.h"
#include "engine/Files/SafeFileName.h"
#include "engine/Json/Json.h"
#include "extensions/Extensions/JsonHelper.h"
#include "fuzz/FuzzCheck.h"

using Quorrel::Groundwell::DLC::ManifestItemData;
using Wrapper = Quorrel::Extensions::JsonHelper::Wrapper<ManifestItemData>;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    eng::json::ReadResult result;
    auto wrapper = eng::json::fromJsonField<Wrapper>(text, &result);
    if (!wrapper || !wrapper->Items) return 0;
    for (const ManifestItemData& item : *wrapper->Items) {
        const std::string& full = item.FullPath();
        FUZZ_CHECK(full == item.file + "." + item.type);
        const bool safe =
            eng::isSafeFileName(item.file) && eng::isSafeFileName(item.type) && eng::isSafeFileName(full);
        // A safe name never leaves the folder it is joined to.
        if (safe) FUZZ_CHECK(full.find('/') == std::string::npos && full != ".." && full != ".");
        (void)item.ToString();
    }
    // The list written back reads back to the same text.
    const std::string written = eng::json::toJsonField(*wrapper);
    auto again = eng::json::fromJsonField<Wrapper>(written);
    FUZZ_CHECK(again && again->Items && again->Items->size() == wrapper->Items->size());
    FUZZ_CHECK(eng::json::toJsonField(*again) == written);
    return 0;
}
