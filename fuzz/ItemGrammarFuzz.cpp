// Item strings from outside (server rewards, gifts, downloaded tables) classified by the item grammar and
// shown by the database's display texts. Any bytes classify without a crash; the category is a member
// and never SetEgg; words and Unknown carry no groups; every group is a piece of the string; classifying
// again gives the same answer; display texts fail only with their documented errors.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Text/FormatException.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzEngine.h"
#include "platform/Data/ItemStringGrammar.h"
#include "platform/Data/Reference.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::quietEngine();
    using VerrinGamePlatform::Data::ItemStringGrammar;
    using VerrinGamePlatform::Data::Reference;
    using VerrinGamePlatform::Enumerations::SheetItemCategories;
    static const ItemStringGrammar grammar;
    static Reference reference;
    const std::string text(reinterpret_cast<const char*>(data), size);

    std::vector<std::string> groups;
    const SheetItemCategories category = grammar.GetCategoryForItem(text, groups);
    const int value = static_cast<int>(category);
    FUZZ_CHECK(value >= 0 && value <= static_cast<int>(SheetItemCategories::Unknown));
    FUZZ_CHECK(category != SheetItemCategories::SetEgg);
    bool isWord = false;
    for (const auto& [wordCategory, word] : grammar.Words()) isWord = isWord || word == text;
    if (isWord || category == SheetItemCategories::Unknown) FUZZ_CHECK(groups.empty());
    for (const auto& group : groups) FUZZ_CHECK(text.find(group) != std::string::npos);

    std::vector<std::string> again{"left over"};
    FUZZ_CHECK(grammar.GetCategoryForItem(text, again) == category);
    FUZZ_CHECK(again == groups);

    try {
        (void)reference.GetLocalisedNameForItem(text);
        (void)reference.GetLocalisedNameForItem(text, 2);
        (void)reference.GetLocalisedNameOrAmount(text);
    } catch (const eng::FormatException&) {
    } catch (const std::out_of_range&) {
    } catch (const std::overflow_error&) {
    }
    return 0;
}
