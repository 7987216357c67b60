#pragma once
// Turns an article's HTML body into the plain text its row shows: line breaks for breaks, paragraph and
// list-item ends, a bullet for each list item, every other tag removed, character references decoded,
// at most one empty line in a row, trimmed. Stateless.
#include <string>
#include <string_view>

namespace Quorrel::Zendesk {

class ZendeskArticleBodyFormatter {
public:
    static std::string ToDisplayText(std::string_view body);
};

}  // namespace Quorrel::Zendesk
