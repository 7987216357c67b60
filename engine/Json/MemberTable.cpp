#include "engine/Json/MemberTable.h"

#include <cstring>
#include <stdexcept>

#include "engine/Json/Writer.h"

namespace eng::json::detail {

bool equalsIgnoreAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i];
        char y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

void MemberTable::add(Entry entry) {
    entries_.push_back(std::move(entry));
}

void MemberTable::finish(const std::string& typeName) {
    // Each key belongs to the member declared nearest the record itself.
    std::vector<Entry> kept;
    kept.reserve(entries_.size());
    for (Entry& e : entries_) {
        bool hidden = false;
        for (const Entry& other : entries_) {
            if (&other == &e || other.key != e.key) continue;
            if (other.depth < e.depth) hidden = true;
            if (other.depth == e.depth) {
                throw std::logic_error("JSON member table of " + typeName + " lists the key \"" + e.key +
                                       "\" twice");
            }
        }
        if (!hidden) kept.push_back(std::move(e));
    }
    entries_ = std::move(kept);

    const bool optIn = has(options_, RecordOptions::OptIn);
    for (std::uint32_t i = 0; i < entries_.size(); ++i) {
        Entry& e = entries_[i];
        e.quotedKey.clear();
        Writer::appendEscaped(e.quotedKey, e.key);
        e.probe.clear();
        e.probeSize = 0;
        if (e.quotedKey.size() == e.key.size() + 2) {
            e.probeSize = e.quotedKey.size() + 1;
            e.probe = e.quotedKey + ':';
            e.probe.resize((e.probeSize + 15) & ~std::size_t{15}, '\0');
        }
        e.omitNull = has(e.flags, MemberFlags::OmitNull) || has(options_, RecordOptions::OmitNulls);
        e.omitDefault = has(e.flags, MemberFlags::OmitDefault) || has(options_, RecordOptions::OmitDefaults);
        e.omit = static_cast<unsigned>((e.omitNull ? kOmitNull : kOmitNone) |
                                       (e.omitDefault ? kOmitDefault : kOmitNone));
        const bool inJson =
            !has(e.flags, MemberFlags::Ignore) && (!optIn || has(e.flags, MemberFlags::Include));
        const bool inField = e.field && !has(e.flags, MemberFlags::FieldIgnore);
        if (inJson) {
            writeLists_[0].push_back(i);
            if (e.readable) readLists_[0].push_back(i);
        }
        if (inField) {
            writeLists_[1].push_back(i);
            if (e.readable) readLists_[1].push_back(i);
        }
    }
}

const MemberTable::Entry* MemberTable::search(Form form, std::string_view key, bool caseInsensitive,
                                              std::size_t& hint) const {
    const std::vector<std::uint32_t>& list = readLists_[index(form)];
    const std::size_t n = list.size();
    // Texts keep declaration order but leave members out (nulls, defaults): look on from the hint
    // first, then from the start, so a skipped member costs the distance to the next one present.
    const std::size_t from = hint < n ? hint : 0;
    for (std::size_t step = 0; step < n; ++step) {
        std::size_t i = from + step;
        if (i >= n) i -= n;
        const std::string& candidate = entries_[list[i]].key;
        // Sizes and first letters settle most misses without a call to compare.
        if (candidate.size() == key.size() && (key.empty() || candidate[0] == key[0]) &&
            std::memcmp(candidate.data(), key.data(), key.size()) == 0) {
            hint = i + 1;
            return &entries_[list[i]];
        }
    }
    if (caseInsensitive) {
        for (std::size_t i = 0; i < n; ++i) {
            if (equalsIgnoreAsciiCase(entries_[list[i]].key, key)) {
                hint = i + 1;
                return &entries_[list[i]];
            }
        }
    }
    return nullptr;
}

}  // namespace eng::json::detail
