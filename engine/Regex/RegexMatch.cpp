#include "engine/Regex/RegexMatch.h"

namespace eng {

namespace {
const RegexGroup kMissing{};
}

const RegexGroup& RegexMatch::group(std::size_t number) const {
    return number < groups_.size() ? groups_[number] : kMissing;
}

const RegexGroup& RegexMatch::group(std::string_view name) const {
    if (!names_) return kMissing;
    // A name may be given to several groups; the first of them that took part answers.
    const RegexGroup* first = nullptr;
    for (const auto& [groupName, number] : *names_) {
        if (groupName != name) continue;
        const RegexGroup& g = group(static_cast<std::size_t>(number));
        if (g.success) return g;
        if (!first) first = &g;
    }
    return first ? *first : kMissing;
}

}  // namespace eng
