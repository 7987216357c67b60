#pragma once
// Decodes HTML character references in text: the named ones help-centre articles use and every numeric
// one (decimal "&#233;", hexadecimal "&#xE9;"). A reference that is not complete or not known stays as
// it is written; a number naming no character (0, a surrogate, past U+10FFFF) gives U+FFFD. Stateless.
#include <string>
#include <string_view>

namespace Quorrel::Zendesk {

class HtmlEntityDecoder {
public:
    static std::string Decode(std::string_view text);
};

}  // namespace Quorrel::Zendesk
