#pragma once
// The member table of one record type: its members in declaration order (a base's members where the
// base was included), the record's options, and the lists each form writes and reads. Built once per
// type by Members<T> and the record's describe(); immutable afterwards, so any thread may read it.
#include <array>
#include <cstddef>
#include <cstdint>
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
        int depth = 0;             // 0: declared by the record itself; 1: by its base; ...
        bool field = true;         // false for computed properties (Json form only)
        bool readable = true;      // false for properties without a setter (written, ignored on reading)
        bool omitNull = false;     // Json form, from the member's flag or the record's option
        bool omitDefault = false;  // likewise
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
    // The member read under `key`, or null. `hint` speeds up texts in declaration order: keep one per
    // object being read, starting at 0.
    const Entry* find(Form form, std::string_view key, bool caseInsensitive, std::size_t& hint) const;

private:
    static std::size_t index(Form form) { return form == Form::Json ? 0 : 1; }

    std::vector<Entry> entries_;
    RecordOptions options_ = RecordOptions::None;
    std::array<std::vector<std::uint32_t>, 2> writeLists_;
    std::array<std::vector<std::uint32_t>, 2> readLists_;
};

}  // namespace eng::json::detail
