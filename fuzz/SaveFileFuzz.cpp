// A save file read over the settings object, as a start-up load does (the opt-in Json form). Whatever
// reads must be written as text that reads back to the same object.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "Groundwell/Data/FoundationUserData.h"
#include "engine/Json/Json.h"
#include "fuzz/FuzzCheck.h"

using Quorrel::Groundwell::Data::FoundationUserData;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    FoundationUserData save(true);
    const eng::json::ReadResult result = eng::json::fromJsonOverwrite(text, save);
    // Members read before an error keep their values, so a failed read still leaves a writable object.
    const std::string written = eng::json::toJson(save);

    FoundationUserData reread(true);
    FUZZ_CHECK(eng::json::fromJsonOverwrite(written, reread).ok());
    FUZZ_CHECK(eng::json::toJson(reread) == written);

    // The same text with keys matched ignoring case, as the reader also offers.
    eng::json::ReadOptions options;
    options.caseInsensitiveKeys = true;
    FoundationUserData relaxed(true);
    (void)eng::json::fromJsonOverwrite(text, relaxed, options);
    (void)result;
    return 0;
}
