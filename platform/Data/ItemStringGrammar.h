#pragma once
// The grammar of item strings ("HC_50", "DECOR_012B", "rarity_3_050", "egg_104"...): 16 exact words
// tried first, then 29 patterns tried in a fixed order, each searched for its leftmost match anywhere in
// the string. The first hit decides the category; earlier entries win ties, so the order is part of the
// contract. Patterns are compiled (to machine code where the library can) once, by the constructor;
// afterwards the grammar is immutable and any thread may classify with it.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Regex/Regex.h"
#include "platform/Enumerations/SheetItemCategories.h"

namespace VerrinGamePlatform::Data {

class ItemStringGrammar {
public:
    using Category = Enumerations::SheetItemCategories;

    struct Pattern {
        Category category;
        eng::Regex regex;
        // A text every match must contain; strings without it skip the search.
        std::string requiredText;
    };

    ItemStringGrammar();

    // The category of the string; outMatchGroups is replaced by a new list: empty for an exact word or
    // Unknown, otherwise groups 1..n of the pattern that matched (a group that took no part gives "").
    Category GetCategoryForItem(std::string_view itemString, std::vector<std::string>& outMatchGroups) const;

    // The exact words, in the order tried.
    const std::vector<std::pair<Category, std::string>>& Words() const { return _words; }
    // The patterns, in the order tried.
    const std::vector<Pattern>& Patterns() const { return _patterns; }

private:
    std::vector<std::pair<Category, std::string>> _words;
    std::vector<Pattern> _patterns;
};

}  // namespace VerrinGamePlatform::Data
