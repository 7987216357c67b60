// A static-data table text ({"DataValid": ..., "_items": [...]}) read over a table of records with the
// kinds of fields tables use, in the field form; what reads is written back as text that reads the same.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Groundwell/Database/DatabaseTable.h"
#include "Groundwell/Database/IDatabaseRecord.h"
#include "engine/Json/Json.h"
#include "fuzz/FuzzCheck.h"

namespace {

enum class Rarity : std::int32_t { Common = 0, Rare = 1, Legendary = 2 };

// One record type serves three shapes in Species: a plain member, a list element and a pointee
// that may be null.
struct Wing {
    std::string colour = "white";
    float span = 1.0f;
    static void describe(eng::json::Members<Wing>& m) {
        m.member("colour", &Wing::colour).member("span", &Wing::span);
    }
};

// Each field stands for a kind of value the reader and writer must handle: text, integers of three
// widths, a double, a flag, an enum, lists and nested records.
struct Species : Quorrel::Groundwell::Data::IDatabaseRecord {
    std::string id;
    int count = 0;
    std::int64_t big = 0;
    std::uint8_t level = 0;
    double weight = 0;
    bool rare = false;
    Rarity rarity = Rarity::Common;
    std::vector<std::string> tags;
    std::vector<int> values;
    Wing wing;
    std::vector<Wing> wings;
    std::shared_ptr<Wing> spare;

    const std::string& ID() const override { return id; }
    // These names are the keys in the text. A field added to the struct but not listed here would
    // go untested, and the round trip would still pass.
    static void describe(eng::json::Members<Species>& m) {
        m.member("ID", &Species::id)
            .member("Count", &Species::count)
            .member("Big", &Species::big)
            .member("Level", &Species::level)
            .member("Weight", &Species::weight)
            .member("Rare", &Species::rare)
            .member("Rarity", &Species::rarity)
            .member("Tags", &Species::tags)
            .member("Values", &Species::values)
            .member("Wing", &Species::wing)
            .member("Wings", &Species::wings)
            .member("Spare", &Species::spare);
    }
};

using Table = Quorrel::Groundwell::Data::DatabaseTable<Species>;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Table table;
    // Text that does not read is an ordinary outcome, so the run ends without a finding.
    if (!eng::json::fromJsonFieldOverwrite(text, table).ok()) return 0;
    for (const auto& item : table.GetAllItemsSynchronous(false)) {
        // Entries may be null, hence the guard. The lookup need only find some record, so two
        // items sharing an ID both pass whichever one it returns.
        if (item) FUZZ_CHECK(table.GetItemSynchronous(item->ID()) != nullptr);
    }
    (void)table.GetItemSynchronous("missing");
    const std::string written = eng::json::toJsonField(table);
    Table again;
    FUZZ_CHECK(eng::json::fromJsonFieldOverwrite(written, again).ok());
    FUZZ_CHECK(again.Count() == table.Count());
    // The second writing is compared with the first, not with the input, whose spacing or key
    // order may differ from what the writer gives.
    FUZZ_CHECK(eng::json::toJsonField(again) == written);
    return 0;
}
