#pragma once
// The binder of std::string: a null reads as an empty string.
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/Json/BindKind.h"
#include "engine/Json/Flags.h"
#include "engine/Json/MemberAccess.h"
#include "engine/Json/Reader.h"
#include "engine/Json/Writer.h"

namespace eng::json::detail {

template <>
struct Bind<std::string, Kind::String> {
    static std::string_view name() { return "string"; }
    static void write(Writer& w, const std::string& v, MemberFlags) { w.writeString(v); }
    static bool read(Reader& r, std::string& v, Fill, MemberFlags) {
        const std::size_t at = r.offset();
        const Reader::Token token = r.peek();
        if (token == Reader::Token::Null) {
            if (!r.readNull()) return false;
            v.clear();
            return true;
        }
        if (token != Reader::Token::String) return r.mismatch(at, name());
        std::string_view text;
        if (!r.readString(text)) return false;
        // Most reads fill a new string: appending to it skips assign's allowance for overlapping text.
        if (v.empty()) {
            v.append(text);
        } else {
            v.assign(text);
        }
        return true;
    }
    static bool isNull(const std::string&) { return false; }
    static bool isDefault(const std::string& v) { return v.empty(); }
};

}  // namespace eng::json::detail
