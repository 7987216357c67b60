// Number and boolean texts under every style and a few cultures. A text that does not read may only give
// nothing from the try forms, and FormatException, OverflowException or ArgumentException (a style the
// runtime refuses) from the others; a number that reads is written and read back to the same value.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Text/ArgumentException.h"
#include "engine/Text/Culture.h"
#include "engine/Text/Format.h"
#include "engine/Text/FormatException.h"
#include "engine/Text/NumberParsing.h"
#include "engine/Text/OverflowException.h"
#include "fuzz/FuzzCheck.h"

namespace {

const eng::Culture& pickCulture(std::uint8_t b) {
    static const char* const kNames[] = {"", "en-US", "en-GB", "de-DE", "fr-FR"};
    return eng::Culture::get(kNames[b % 5]);
}

template <class F>
void guarded(F&& f) {
    try {
        f();
    } catch (const eng::FormatException&) {
    } catch (const eng::OverflowException&) {
    } catch (const eng::ArgumentException&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3) return 0;
    const auto styles = static_cast<eng::NumberStyles>((data[0] | (data[1] << 8)) & 0x3FF);
    const eng::Culture& culture = pickCulture(data[2]);
    const std::string_view text(reinterpret_cast<const char*>(data + 3), size - 3);

    guarded([&] {
        if (const auto v = eng::tryParseInt(text, styles, culture)) {
            FUZZ_CHECK(eng::parseInt(text, styles, culture) == *v);
            FUZZ_CHECK(eng::parseInt(eng::toString(*v, "", eng::Culture::invariant())) == *v);
        }
    });
    guarded([&] {
        if (const auto v = eng::tryParseInt64(text, styles, culture)) {
            FUZZ_CHECK(eng::parseInt64(eng::toString(*v, "", eng::Culture::invariant())) == *v);
        }
    });
    guarded([&] {
        if (const auto v = eng::tryParseDouble(text, styles, culture)) {
            if (std::isfinite(*v)) {
                const std::string back = eng::toString(*v, "R", eng::Culture::invariant());
                FUZZ_CHECK(eng::parseDouble(back) == *v);
            }
        }
    });
    guarded([&] {
        if (const auto v = eng::tryParseFloat(text, styles, culture)) {
            if (std::isfinite(*v)) {
                const std::string back = eng::toString(*v, "", eng::Culture::invariant());
                FUZZ_CHECK(eng::parseFloat(back) == *v);
            }
        }
    });
    guarded([&] { (void)eng::parseInt(text, styles, culture); });
    guarded([&] { (void)eng::parseDouble(text, styles, culture); });
    guarded([&] { (void)eng::parseBool(text); });
    (void)eng::tryParseBool(text);
    return 0;
}
