// Composite format strings, as downloaded string tables bring them, over numbers and text of each kind
// in a few cultures. A bad format may only raise FormatException.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "engine/Text/Culture.h"
#include "engine/Text/Format.h"
#include "engine/Text/FormatException.h"
#include "fuzz/FuzzCheck.h"

namespace {

const eng::Culture& pickCulture(std::uint8_t b) {
    static const char* const kNames[] = {"", "en-US", "en-GB", "de-DE", "fr-FR"};
    return eng::Culture::get(kNames[b % 5]);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 9) return 0;
    const eng::Culture& culture = pickCulture(data[0]);
    std::int64_t bits = 0;
    std::memcpy(&bits, data + 1, sizeof bits);
    const std::string_view pattern(reinterpret_cast<const char*>(data + 9), size - 9);

    double asDouble = 0;
    std::memcpy(&asDouble, &bits, sizeof asDouble);
    float asFloat = 0;
    std::memcpy(&asFloat, &bits, sizeof asFloat);
    const auto small = static_cast<std::int32_t>(bits);
    const auto unsignedBits = static_cast<std::uint64_t>(bits);
    const auto tiny = static_cast<std::uint8_t>(bits);
    const std::string word = "Meadow";

    try {
        const std::string out =
            eng::format(culture, pattern, bits, asDouble, asFloat, small, unsignedBits, tiny, word, true);
        // No item grows without bound: the largest precision and width are both capped.
        FUZZ_CHECK(out.size() <= pattern.size() * 1'100'000 + 64);
    } catch (const eng::FormatException&) {
    }
    // The pattern as the format of one item, for each kind of value.
    const auto one = [&](const eng::FormatArg& arg) {
        try {
            (void)eng::toString(arg, pattern, culture);
        } catch (const eng::FormatException&) {
        }
    };
    one(eng::FormatArg(bits));
    one(eng::FormatArg(asDouble));
    one(eng::FormatArg(asFloat));
    one(eng::FormatArg(small));
    one(eng::FormatArg(unsignedBits));
    one(eng::FormatArg(tiny));
    return 0;
}
