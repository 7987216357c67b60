#pragma once
// The member table of one record type: its members in declaration order (a base's members where the
// base was included), the record's options, and the lists each form writes and reads. Built once per
// type by Members<T> and the record's describe(); immutable afterwards, so any thread may read it.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Json/Flags.h"
#include "engine/Json/Form.h"
#include "engine/Json/MemberAccess.h"

namespace eng::json::detail {

// Key and enumeration-name matching of the case-insensitive read: ASCII letters only.
bool equalsIgnoreAsciiCase(std::string_view a, std::string_view b);

class MemberTable {
public:
    struct Entry {
        std::string key;
        std::string quotedKey;  // escaped, with quotes
        MemberFlags flags = MemberFlags::None;
        int depth = 0;              // 0: declared by the record itself; 1: by its base; ...
        bool field = true;          // false for computed properties (Json form only)
        bool readable = true;       // false for properties without a setter (written, ignored on reading)
        bool omitNull = false;      // Json form, from the member's flag or the record's option
        bool omitDefault = false;   // likewise
        unsigned omit = kOmitNone;  // the two above as Omit bits
        // The quoted key and its colon, zero-padded to whole 16 bytes, for Reader::nextKey's probe;
        // probeSize is 0 for a key that needs escapes (such keys are read the general way).
        std::string probe;
        std::size_t probeSize = 0;
        std::shared_ptr<const MemberAccess> access;
    };

    void add(Entry entry);
    void setOptions(RecordOptions options) { options_ = options; }
    // Settles keys (a record's own member hides a base member of the same key; two members of one level
    // under one key are a configuration error, thrown as std::logic_error) and builds the lists.
    void finish(const std::string& typeName);

    RecordOptions options() const { return options_; }
    const std::vector<Entry>& entries() const { return entries_; }
    const Entry& entry(std::uint32_t index) const { return entries_[index]; }
    const std::vector<std::uint32_t>& writeList(Form form) const { return writeLists_[index(form)]; }
    // The member a text written from this table has next, or null: the one at `hint` (see find).
    const Entry* expected(Form form, std::size_t hint) const {
        const std::vector<std::uint32_t>& list = readLists_[index(form)];
        return hint < list.size() ? &entries_[list[hint]] : nullptr;
    }
    // The member read under `key`, or null. `hint` speeds up texts in declaration order: keep one per
    // object being read, starting at 0.
    const Entry* find(Form form, std::string_view key, bool caseInsensitive, std::size_t& hint) const {
        // Most texts were written from this table: the member at the hint is the one, tested inline.
        const std::vector<std::uint32_t>& list = readLists_[index(form)];
        if (hint < list.size()) {
            const Entry& e = entries_[list[hint]];
            if (e.key.size() == key.size() && sameBytes(e.key.data(), key.data(), key.size())) {
                ++hint;
                return &e;
            }
        }
        return search(form, key, caseInsensitive, hint);
    }

private:
    // Keys are short: compared in place, eight bytes a step, rather than through a call.
    static bool sameBytes(const char* a, const char* b, std::size_t n) {
        for (; n >= 8; a += 8, b += 8, n -= 8) {
            std::uint64_t x = 0;
            std::uint64_t y = 0;
            std::memcpy(&x, a, 8);
            std::memcpy(&y, b, 8);
            if (x != y) return false;
        }
        for (; n != 0; ++a, ++b, --n) {
            if (*a != *b) return false;
        }
        return true;
    }
    const Entry* search(Form form, std::string_view key, bool caseInsensitive, std::size_t& hint) const;
    static std::size_t index(Form form) { return form == Form::Json ? 0 : 1; }

    std::vector<Entry> entries_;
    RecordOptions options_ = RecordOptions::None;
    std::array<std::vector<std::uint32_t>, 2> writeLists_;
    std::array<std::vector<std::uint32_t>, 2> readLists_;
};

}  // namespace eng::json::detail
