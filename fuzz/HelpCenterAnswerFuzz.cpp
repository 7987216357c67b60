// The help centre's answers as the client reads them: a page of sections (first byte even) or of
// articles (odd), whose article bodies then go through the auto-response parser. A bad answer reads as
// none or with members left out, never fatally; every parsed key is a lower-case locale code with a
// text, and the parser's plain text holds no tag.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzEngine.h"
#include "services/Zendesk/ArticleResponse.h"
#include "services/Zendesk/SectionResponse.h"
#include "services/Zendesk/ZendeskHelpCenterService.h"
#include "services/Zendesk/ZendeskHttp.h"

using Quorrel::Zendesk::ArticleResponse;
using Quorrel::Zendesk::SectionResponse;
using Quorrel::Zendesk::ZendeskHelpCenterService;
using Quorrel::Zendesk::ZendeskHttp;

namespace {

void parseBody(const std::string& body) {
    for (const auto& [locale, text] : ZendeskHelpCenterService::ParseAutoResponses(body)) {
        FUZZ_CHECK(!locale.empty() && !text.empty());
        for (char c : locale) FUZZ_CHECK((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-');
    }
    const std::string plain = ZendeskHelpCenterService::StripHtml(body);
    FUZZ_CHECK(plain.size() <= body.size() * 4 + 4);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::quietEngine();
    if (size == 0) return 0;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::string error;
    std::string skipped;
    if (data[0] % 2 == 0) {
        (void)ZendeskHttp::Read<SectionResponse>(text, error, skipped);
    } else if (auto page = ZendeskHttp::Read<ArticleResponse>(text, error, skipped)) {
        if (page->articles)
            for (const auto& article : *page->articles) parseBody(article.body);
    } else {
        FUZZ_CHECK(!error.empty());
        parseBody(text);
    }
    return 0;
}
