// The display name check as the editor and the local server run it on a typed name: the input is lines
// of listed words, a blank line, then the typed name (any bytes, lone surrogates and broken UTF-8
// among them). Any bytes are checked without a crash: emoji removal leaves valid UTF-8 with nothing
// outside the basic multilingual plane and nothing from U+2600 to U+27BF, and removing again changes
// nothing; a name the check lets through is 3 to 15 units long, holds no markup tag, not the maker's name
// and no listed word; a listed word found always wins.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Text/Strings.h"
#include "engine/Text/Unicode.h"
#include "extensions/Text/NameText.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzEngine.h"
#include "platform/UI/EditDisplayName/EditDisplayNameView.h"

using Quorrel::Extensions::NameText;
using VerrinGamePlatform::UI::EditDisplayNameView;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::quietEngine();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::size_t split = text.find("\n\n");
    std::vector<std::string> swears;
    std::string_view typed = text;
    if (split != std::string_view::npos) {
        std::string_view words = text.substr(0, split);
        typed = text.substr(split + 2);
        while (!words.empty()) {
            const std::size_t end = words.find('\n');
            swears.emplace_back(words.substr(0, end));
            words = end == std::string_view::npos ? std::string_view{} : words.substr(end + 1);
        }
    }

    const std::string name = EditDisplayNameView::RemoveEmojis(typed);
    FUZZ_CHECK(EditDisplayNameView::RemoveEmojis(name) == name);
    for (std::size_t pos = 0; pos < name.size();) {
        const std::size_t start = pos;
        const char32_t cp = eng::decodeUtf8(name, pos);
        FUZZ_CHECK(!(cp == eng::kReplacementCharacter && pos - start != 3));
        FUZZ_CHECK(cp <= 0xFFFF && !(cp >= 0x2600 && cp <= 0x27BF));
    }
    FUZZ_CHECK(NameText::Length(name) <= name.size());

    const auto message = EditDisplayNameView::InvalidNameMessage(name, swears, NameText::MinDisplayNameLength,
                                                                 NameText::MaxDisplayNameLength);
    const std::string lower = eng::toLowerInvariant(name);
    bool listed = false;
    for (const std::string& swear : swears) listed = listed || lower.find(swear) != std::string::npos;
    if (listed) FUZZ_CHECK(message && *message == "EDIT_PROFILE_INVALID_PROFANITY");
    if (!message) {
        const std::size_t length = NameText::Length(name);
        FUZZ_CHECK(length > NameText::MinDisplayNameLength && length <= NameText::MaxDisplayNameLength);
        FUZZ_CHECK(!NameText::HasMarkupTag(name));
        FUZZ_CHECK(name.find("Quorrel") == std::string::npos);
    }
    return 0;
}
