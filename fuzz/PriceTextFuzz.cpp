// The store's price texts: the number read from one keeps only digits, minus signs and at most one full
// stop, in the text's order, and reading it again changes nothing.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/FuzzCheck.h"
#include "fuzz/ServerAnswer.h"
#include "platform-server/IAPCatalogue.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(fuzz::textOf(data, size));
    const std::string value = Stagehold::IAPCatalogue::ValueStringOf(text);
    std::size_t stops = 0;
    for (const char c : value) {
        FUZZ_CHECK((c >= '0' && c <= '9') || c == '-' || c == '.');
        stops += c == '.';
    }
    FUZZ_CHECK(stops <= 1);
    FUZZ_CHECK(value.size() <= text.size());
    FUZZ_CHECK(Stagehold::IAPCatalogue::ValueStringOf(value) == value);
    return 0;
}
