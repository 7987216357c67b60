// The deciphered text of the login downloads' manifest, read as the download step reads it: a text that
// does not read gives nothing (never an empty manifest), and what reads is written back to the same text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "Gatewise/Core/Downloads/DLCDataManager.h"
#include "engine/Files/SafeFileName.h"
#include "engine/Json/Json.h"
#include "fuzz/FuzzCheck.h"

using Gatewise::DataProvider;
using Gatewise::ManifestDataItem;
using Gatewise::Managers::DLCDataManager;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    auto manifest = DLCDataManager::ConvertStringIntoManifest(text);
    if (!manifest) return 0;
    for (const ManifestDataItem& item : manifest->Items) {
        FUZZ_CHECK(item.FullPath() == item.file + "." + item.type);
        // A name the step accepts never leaves the data folder.
        if (eng::isSafeFileName(item.file) && eng::isSafeFileName(item.file + ".json"))
            FUZZ_CHECK(item.file.find('/') == std::string::npos && item.file != "..");
    }
    const std::string written = eng::json::toJsonField(*manifest);
    auto again = DLCDataManager::ConvertStringIntoManifest(written);
    FUZZ_CHECK(again && again->Items.size() == manifest->Items.size());
    FUZZ_CHECK(eng::json::toJsonField(*again) == written);
    return 0;
}
