// The JSON reader on any text: the tree parser and the skipping reader agree on what is JSON (but for
// numbers too large for a double, which only the tree refuses), and a tree
// that reads is written back as text that reads to the same text again. A text that is one number
// converts to float and double exactly as std::from_chars converts it.
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <system_error>

#include "engine/Json/FloatText.h"
#include "engine/Json/Reader.h"
#include "engine/Json/Value.h"
#include "engine/Json/Writer.h"
#include "fuzz/FuzzCheck.h"

namespace {

template <class T>
void checkConversion(std::string_view number) {
    T reference{};
    const auto expected = std::from_chars(number.data(), number.data() + number.size(), reference);
    if (expected.ec != std::errc()) return;  // the out-of-range rules are the binders' own
    T got{};
    FUZZ_CHECK(eng::json::detail::floatFromText(number, got));
    FUZZ_CHECK(std::memcmp(&got, &reference, sizeof(T)) == 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    eng::json::Reader numberReader(text);
    eng::json::Reader::Number number;
    if (numberReader.peek() == eng::json::Reader::Token::Number && numberReader.readNumber(number) &&
        numberReader.expectEnd()) {
        checkConversion<float>(number.text);
        checkConversion<double>(number.text);
    }

    eng::json::ReadResult result;
    const auto tree = eng::json::Value::parse(text, &result);
    FUZZ_CHECK(tree.has_value() == result.ok());

    eng::json::Reader skipper(text);
    const bool skipped = skipper.skipValue() && skipper.expectEnd();
    // The tree also converts numbers: one too large for a double is refused, however well formed.
    FUZZ_CHECK(skipped == tree.has_value() ||
               (skipped && result.error && result.error->kind == eng::json::ErrorKind::Conversion));
    if (!tree) return 0;

    eng::json::Writer writer;
    tree->write(writer);
    FUZZ_CHECK(!writer.failed());  // what was read is never too deep to write
    const std::string once = writer.take();
    const auto again = eng::json::Value::parse(once);
    FUZZ_CHECK(again.has_value());
    FUZZ_CHECK(again->dump() == once);
    FUZZ_CHECK(eng::json::Value::parse(tree->dumpPretty()).has_value());
    return 0;
}
