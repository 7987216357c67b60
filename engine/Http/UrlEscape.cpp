/*
 * Percent-encodes byte by byte, so a space gives "%20", a two-byte UTF-8 character gives two
 * escapes, and a '%' already present becomes "%25".
 */
#include "engine/Http/UrlEscape.h"

namespace eng {

std::string escapeDataString(std::string_view value) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(value.size());
    for (char c : value) {
        // Where char is signed, a byte above 0x7F would be negative and index outside hex.
        auto u = static_cast<unsigned char>(c);
        bool unreserved = (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') ||
                          u == '-' || u == '.' || u == '_' || u == '~';
        if (unreserved) {
            out += c;
        } else {
            out += '%';
            out += hex[u >> 4];
            out += hex[u & 0x0F];
        }
    }
    return out;
}

}  // namespace eng
