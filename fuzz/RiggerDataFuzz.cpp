// The rigger data, read from content: what reads is written back as text that reads as the same
// document, and its views build without crashing.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/FuzzCheck.h"
#include "platform/Animation/RiggerData.h"

using VerrinGamePlatform::Animation::RiggerData;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> errors;
    const auto document = RiggerData::Read(text, errors);
    if (!document) return 0;
    const std::string written = RiggerData::Write(*document);
    std::vector<std::string> again;
    const auto reread = RiggerData::Read(written, again);
    FUZZ_CHECK(reread && again.empty() && RiggerData::Write(*reread) == written);
    const auto views = RiggerData::BuildViews(*document);
    for (const auto& [animation, parts] : views)
        for (const auto& [view, list] : parts) FUZZ_CHECK(list != nullptr);
    return 0;
}
