#pragma once
// The result of one search: the whole match (group 0) and the capturing groups. Positions are byte
// offsets into the UTF-8 input. A group that took no part in the match has success false and an empty
// value. A plain value that owns its texts; it does not refer to the input or the expression.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace eng {

struct RegexGroup {
    bool success = false;
    std::size_t index = 0;
    std::size_t length = 0;
    std::string value;
};

class RegexMatch {
public:
    using Names = std::vector<std::pair<std::string, int>>;

    // A failed match.
    RegexMatch() = default;
    RegexMatch(std::vector<RegexGroup> groups, std::shared_ptr<const Names> names)
        : groups_(std::move(groups)), names_(std::move(names)) {}

    bool success() const { return !groups_.empty() && groups_[0].success; }
    std::size_t index() const { return group(0).index; }
    std::size_t length() const { return group(0).length; }
    const std::string& value() const { return group(0).value; }

    // Group 0 and every capturing group of the expression; 0 for a failed match.
    std::size_t groupCount() const { return groups_.size(); }
    // An unknown number or name gives a group that did not take part.
    const RegexGroup& group(std::size_t number) const;
    const RegexGroup& group(std::string_view name) const;
    const std::vector<RegexGroup>& groups() const { return groups_; }

private:
    std::vector<RegexGroup> groups_;
    std::shared_ptr<const Names> names_;
};

}  // namespace eng
