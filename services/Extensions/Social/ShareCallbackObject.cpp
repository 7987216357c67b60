/*
 * Splits a share's result text and reads its result word for the receiver template, which needs
 * neither to depend on its type parameter.
 */
#include "services/Extensions/Social/ShareCallbackObject.h"

namespace Quorrel::Extensions::Social::detail {

std::vector<std::string> SplitShareFields(const std::string& text, char separator) {
    // Starting with one empty field makes n separators give n + 1 fields: "a--b" gives "a", "" and
    // "b".
    std::vector<std::string> fields(1);
    for (char c : text) {
        if (c == separator)
            fields.emplace_back();
        else
            fields.back() += c;
    }
    return fields;
}

ShareResult ShareResultFromWord(const std::string& word) {
    if (eng::equalsOrdinalIgnoreCase(word, "success")) return ShareResult::Success;
    if (eng::equalsOrdinalIgnoreCase(word, "cancelled")) return ShareResult::Cancelled;
    return ShareResult::ServerPostError;
}

}  // namespace Quorrel::Extensions::Social::detail
