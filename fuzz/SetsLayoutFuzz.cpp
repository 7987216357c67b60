// The book's sets layout over arbitrary set and species rows: the first line holds the page and the
// settings (width, height, header, row gap, tile gap, largest spread gap, padding, flag bits), then one
// row a line, "S,<set>" for a set or "P,<species>,<set>,<size word>,<width>,<height>" for a species.
// Whatever the numbers, every set is placed on a page, pages run from 2 without a hole in the id lookup,
// and the layout ends.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzEngine.h"
#include "fuzz/FuzzLines.h"
#include "platform/Data/SetDetailsItem.h"
#include "platform/Data/SpeciesItem.h"
#include "platform/UI/Book/SetsLayout.h"

namespace {

// An empty field between two separators is kept, so later columns hold their positions, but
// getline yields none after a trailing separator: "P,a,b,,5" gives five fields, while "S," gives
// one and an empty line none.
std::vector<std::string> Fields(const std::string& line, char separator) {
    std::vector<std::string> fields;
    std::stringstream stream(line);
    std::string field;
    while (std::getline(stream, field, separator)) fields.push_back(field);
    return fields;
}

// The fallback stands in only for a field that is absent. One that is present but empty or not a
// number reads as 0, and strtof also accepts "inf", "nan" and negatives, so the layout meets those
// too.
float Number(const std::vector<std::string>& fields, std::size_t index, float fallback) {
    return index < fields.size() ? std::strtof(fields[index].c_str(), nullptr) : fallback;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::quietEngine();
    const std::vector<std::string> lines = fuzz::lines(data, size, 400);
    if (lines.empty()) return 0;
    VerrinGamePlatform::UI::SetsLayout layout;
    const std::vector<std::string> head = Fields(lines[0], ' ');
    layout.LayoutWidth = Number(head, 0, 600.0f);
    layout.PageHeight = Number(head, 1, 1000.0f);
    auto& settings = layout.settings;
    settings._headerHeight = Number(head, 2, 80.0f);
    settings._verticalRowSpacing = Number(head, 3, 0.0f);
    settings._minHorizontalSpeciesSpacing = Number(head, 4, 0.0f);
    settings._maxHorizontalSpeciesSpacing = Number(head, 5, 25.0f);
    settings._endOfSetPadding = Number(head, 6, 0.0f);
    // Each bit turns on one setting, so 9 (1 + 8) sets the predetermined button sizes and the
    // horizontal spacing adjustment and leaves the other four off.
    const unsigned long flags = head.size() > 7 ? std::strtoul(head[7].c_str(), nullptr, 10) : 0;
    settings._usePredeterminedButtonSizes = (flags & 1ul) != 0;
    settings._maximiseSetSize = (flags & 2ul) != 0;
    settings._preventSingleSkinnySpeciesRows = (flags & 4ul) != 0;
    settings._adjustHorizontalSpacing = (flags & 8ul) != 0;
    settings._centerWholeRow = (flags & 16ul) != 0;
    settings._useLegacyRowSpacing = (flags & 32ul) != 0;
    // Two further fields may follow the flags: the target species width and height.
    settings._targetSpeciesSize = {Number(head, 8, 150.0f), Number(head, 9, 150.0f)};
    settings._speciesDisplayScale = 1.0f;

    std::map<std::string, eng::Vector2> pictures;
    // The map is captured by reference because the rows below fill it after this point; an id
    // without an entry gets a default Vector2.
    layout.pictureSize = [&pictures](const VerrinGamePlatform::Data::SpeciesItem& species) {
        auto found = pictures.find(species.id);
        return found == pictures.end() ? eng::Vector2{} : found->second;
    };
    std::vector<std::pair<VerrinGamePlatform::UI::SetsLayout::SetPtr,
                          VerrinGamePlatform::UI::SetsLayout::SpeciesList>>
        sets;
    // Holds positions in sets rather than pointers, since emplace_back may move the elements.
    std::map<std::string, std::size_t> setIndex;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::vector<std::string> row = Fields(lines[i], ',');
        // A repeated set id is skipped, so ids stay unique and the first row keeps its species.
        if (row.size() >= 2 && row[0] == "S" && !setIndex.contains(row[1])) {
            auto set = std::make_shared<VerrinGamePlatform::Data::SetDetailsItem>();
            set->setID = row[1];
            setIndex[row[1]] = sets.size();
            sets.emplace_back(set, VerrinGamePlatform::UI::SetsLayout::SpeciesList{});
        } else if (row.size() >= 3 && row[0] == "P") {
            auto found = setIndex.find(row[2]);
            // A species row counts only after its set's row; one naming a set not yet seen is
            // dropped.
            if (found == setIndex.end()) continue;
            auto species = std::make_shared<VerrinGamePlatform::Data::SpeciesItem>();
            species->id = row[1];
            species->size = row.size() > 3 ? row[3] : std::string();
            // Sizes are kept by species id alone, so when an id repeats, even in another set, the
            // last row's size applies to every copy.
            pictures[species->id] = {Number(row, 4, 100.0f), Number(row, 5, 100.0f)};
            sets[found->second].second.push_back(species);
        }
    }
    // The ids are copied out first because Rebuild takes the sets by move.
    std::vector<std::string> setIDs;
    for (const auto& [set, species] : sets) setIDs.push_back(set->setID);
    layout.Rebuild(std::move(sets));
    const int lastPage = layout.GeneratePageLookup(nullptr, 0.0f, {});
    // Holds with no set rows as well, since nothing above returns early for them.
    FUZZ_CHECK(lastPage >= 2);
    std::set<std::string> placed;
    for (const auto& [page, info] : layout.PageLookup()) {
        FUZZ_CHECK(page >= 2 && page <= lastPage);
        for (const auto& set : info.Sets) placed.insert(set->setID);
        for (const auto& entry : layout.EntriesForPage(page)) FUZZ_CHECK(entry.Set != nullptr);
    }
    for (const std::string& id : setIDs) FUZZ_CHECK(placed.contains(id));
    const auto lookup = layout.BuildPageIDLookup();
    // Pages 2 to lastPage number lastPage - 1, so a last page of 4 allows at most 3 entries.
    FUZZ_CHECK(lookup.size() <= static_cast<std::size_t>(lastPage - 1));
    return 0;
}
