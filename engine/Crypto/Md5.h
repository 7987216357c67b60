#pragma once
// MD5 digests as 32 lower-case hexadecimal digits, of bytes or of text (its UTF-8 bytes), in one call or
// fed piece by piece. Used to check downloaded files, not for security.
// An Md5 object is used by one thread at a time; the one-call forms are safe from any thread.
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace eng {

class Md5 {
public:
    using Digest = std::array<std::uint8_t, 16>;

    static std::string hex(std::span<const std::uint8_t> bytes);
    static std::string hex(std::string_view text);
    static Digest digest(std::span<const std::uint8_t> bytes);
    static std::string toHex(const Digest& digest);

    Md5();
    ~Md5();
    Md5(Md5&&) noexcept;
    Md5& operator=(Md5&&) noexcept;
    Md5(const Md5&) = delete;
    Md5& operator=(const Md5&) = delete;

    void update(std::span<const std::uint8_t> bytes);
    void update(std::string_view text);
    // Ends the digest and starts a fresh one, so the object can be reused.
    Digest finish();
    std::string finishHex();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace eng
