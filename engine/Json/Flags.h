#pragma once
// Per-member flags and per-record options of the member tables.
#include <cstdint>

namespace eng::json {

enum class MemberFlags : std::uint32_t {
    None = 0,
    Include = 1u << 0,      // marked for the Json form of an opt-in record
    Ignore = 1u << 1,       // left out of the Json form
    FieldIgnore = 1u << 2,  // left out of the field form
    NonSerialized = Ignore | FieldIgnore,
    OmitNull = 1u << 3,       // Json form: not written while null
    OmitDefault = 1u << 4,    // Json form: not written while equal to its type's default
    ReplaceOnRead = 1u << 5,  // always receives a new value, even when the reader reuses objects
    EnumName = 1u << 6,       // an enumeration written by its name (see EnumNames)
};

constexpr MemberFlags operator|(MemberFlags a, MemberFlags b) {
    return static_cast<MemberFlags>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr MemberFlags operator&(MemberFlags a, MemberFlags b) {
    return static_cast<MemberFlags>(static_cast<std::uint32_t>(a) & static_cast<std::uint32_t>(b));
}
constexpr bool has(MemberFlags set, MemberFlags flag) {
    return (set & flag) == flag && flag != MemberFlags::None;
}

enum class RecordOptions : std::uint32_t {
    None = 0,
    OptIn = 1u << 0,          // Json form: only members marked Include
    OmitNulls = 1u << 1,      // Json form: members that are null are not written
    OmitDefaults = 1u << 2,   // Json form: members equal to their type's default are not written
    ReplaceOnRead = 1u << 3,  // every member always receives a new value on read
};

constexpr RecordOptions operator|(RecordOptions a, RecordOptions b) {
    return static_cast<RecordOptions>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr RecordOptions operator&(RecordOptions a, RecordOptions b) {
    return static_cast<RecordOptions>(static_cast<std::uint32_t>(a) & static_cast<std::uint32_t>(b));
}
constexpr bool has(RecordOptions set, RecordOptions flag) {
    return (set & flag) == flag && flag != RecordOptions::None;
}

}  // namespace eng::json
