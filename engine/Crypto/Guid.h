#pragma once
// A 128-bit globally unique id. newGuid makes a random one (version 4, RFC 4122 variant) from the
// system's secure generator, or from a given byte source so tests get known ids. Text forms, always
// lower-case hexadecimal digits:
//   "D": 8-4-4-4-12 digits joined by hyphens (36 characters), the default;
//   "N": the 32 digits alone.
// A plain value; copy freely.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Random/SecureRandom.h"

namespace eng {

class Guid {
public:
    using Bytes = std::array<std::uint8_t, 16>;

    // The all-zero id.
    Guid() = default;
    // The id with exactly these bytes, in text order (byte 0 gives the first two digits).
    explicit Guid(const Bytes& bytes) : bytes_(bytes) {}

    static Guid newGuid();
    static Guid newGuid(const ByteSource& source);
    // Reads the "D" or "N" form, digits in either case; nothing for any other text.
    static std::optional<Guid> parse(std::string_view text);

    // format is "D" or "N" (either case); anything else gives the "D" form.
    std::string toString(std::string_view format = "D") const;
    const Bytes& bytes() const { return bytes_; }
    bool isEmpty() const { return *this == Guid(); }
    int version() const { return bytes_[6] >> 4; }

    bool operator==(const Guid&) const = default;
    auto operator<=>(const Guid&) const = default;

private:
    Bytes bytes_{};
};

}  // namespace eng
