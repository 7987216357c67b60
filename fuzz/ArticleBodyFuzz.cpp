// An article's HTML body through the formatter the rows show it with: any text gives trimmed plain text
// with no run of three line breaks, and decoding references never makes a text longer.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzEngine.h"
#include "services/Zendesk/HtmlEntityDecoder.h"
#include "services/Zendesk/ZendeskArticleBodyFormatter.h"

using Quorrel::Zendesk::HtmlEntityDecoder;
using Quorrel::Zendesk::ZendeskArticleBodyFormatter;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::quietEngine();
    const std::string body(reinterpret_cast<const char*>(data), size);
    const std::string shown = ZendeskArticleBodyFormatter::ToDisplayText(body);
    FUZZ_CHECK(shown.find("\n\n\n") == std::string::npos);
    if (!shown.empty()) {
        FUZZ_CHECK(shown.front() != ' ' && shown.front() != '\n');
        FUZZ_CHECK(shown.back() != ' ' && shown.back() != '\n');
    }
    const std::string decoded = HtmlEntityDecoder::Decode(body);
    FUZZ_CHECK(decoded.size() <= body.size());
    return 0;
}
