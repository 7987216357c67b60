#pragma once
// The members of an enumeration that lists its names for the JSON layer (eng::json::EnumNames), in
// ascending order of value compared as unsigned numbers; names that share a value count once (the first
// listed gives the name).
#include <algorithm>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Json/EnumNames.h"

namespace VerrinGamePlatform::Extensions {

template <class TEnum>
requires(std::is_enum_v<TEnum>&& eng::json::HasEnumNames<TEnum>) class EnumMembers {
public:
    using Member = std::pair<TEnum, std::string_view>;

    static const std::vector<Member>& All() {
        static const std::vector<Member> members = [] {
            std::vector<Member> out;
            for (const auto& [value, name] : eng::json::EnumNames<TEnum>::names) {
                const bool seen =
                    std::any_of(out.begin(), out.end(), [&](const Member& m) { return m.first == value; });
                if (!seen) out.emplace_back(value, name);
            }
            std::stable_sort(out.begin(), out.end(), [](const Member& a, const Member& b) {
                return unsignedValue(a.first) < unsignedValue(b.first);
            });
            return out;
        }();
        return members;
    }

    // The member's name, or its number as text when it names no member.
    static std::string Name(TEnum value) {
        for (const Member& member : All()) {
            if (member.first == value) return std::string(member.second);
        }
        return std::to_string(static_cast<std::underlying_type_t<TEnum>>(value));
    }

private:
    static std::make_unsigned_t<std::underlying_type_t<TEnum>> unsignedValue(TEnum value) {
        return static_cast<std::make_unsigned_t<std::underlying_type_t<TEnum>>>(value);
    }
};

}  // namespace VerrinGamePlatform::Extensions
