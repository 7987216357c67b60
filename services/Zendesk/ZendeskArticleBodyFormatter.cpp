/*
 * Runs the body through a fixed sequence of replacements whose order matters: tags that carry
 * layout become characters before the general tag pattern would drop them, and entities are
 * decoded only once the tags are gone.
 */
#include "services/Zendesk/ZendeskArticleBodyFormatter.h"

#include <utility>

#include "engine/Regex/Regex.h"
#include "engine/Text/Strings.h"
#include "services/Zendesk/HtmlEntityDecoder.h"

namespace Quorrel::Zendesk {

namespace {

// Every occurrence of `from` (exact, case-sensitive) by `to`.
std::string FormatterReplaceAll(std::string text, std::string_view from, std::string_view to) {
    std::string out;
    out.reserve(text.size());
    std::size_t at = 0;
    for (std::size_t found = text.find(from); found != std::string::npos; found = text.find(from, at)) {
        out.append(text, at, found - at);
        out.append(to);
        // The search goes on behind the match in the source, so inserted text is not scanned
        // again. `from` must not be empty, or the search would never advance.
        at = found + from.size();
    }
    out.append(text, at, std::string::npos);
    return out;
}

}  // namespace

std::string ZendeskArticleBodyFormatter::ToDisplayText(std::string_view body) {
    if (body.empty()) return {};
    static const eng::Regex anyTag("<.*?>");
    static const eng::Regex manyBreaks("\n{3,}");
    std::string text(body);
    text = FormatterReplaceAll(std::move(text), "<br>", "\n");
    text = FormatterReplaceAll(std::move(text), "<br/>", "\n");
    text = FormatterReplaceAll(std::move(text), "<br />", "\n");
    text = FormatterReplaceAll(std::move(text), "</p>", "\n\n");
    text = FormatterReplaceAll(std::move(text), "</li>", "\n");
    text = FormatterReplaceAll(std::move(text), "<li>", "\u2022 ");
    text = anyTag.replace(text, "");
    // An escaped tag in the body turns into visible text here; decoded any earlier, it would be
    // removed as a tag.
    text = HtmlEntityDecoder::Decode(text);
    text = manyBreaks.replace(text, "\n\n");
    return eng::trim(text);
}

}  // namespace Quorrel::Zendesk
