/*
 * Checks Base64 in both directions, with a strict decoder and a variant that tolerates white
 * space. Decoding returns an optional, or fills a vector through decodeInto, and refuses a
 * malformed text as a whole without giving partial output.
 */
#include "engine/Crypto/Base64.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/Crypto/Bytes.h"

namespace {

// RFC 4648, section 10.
const std::pair<std::string, std::string> kVectors[] = {
    {"", ""},
    {"f", "Zg=="},
    {"fo", "Zm8="},
    {"foo", "Zm9v"},
    {"foob", "Zm9vYg=="},
    {"fooba", "Zm9vYmE="},
    {"foobar", "Zm9vYmFy"},
};

TEST(Base64, EncodesAndDecodesTheRfcVectors) {
    for (const auto& [plain, encoded] : kVectors) {
        EXPECT_EQ(eng::Base64::encode(plain), encoded);
        auto decoded = eng::Base64::decode(encoded);
        ASSERT_TRUE(decoded) << encoded;
        EXPECT_EQ(eng::asText(*decoded), plain);
    }
}

TEST(Base64, RoundTripsEveryByteValueAtEveryTailLength) {
    std::vector<std::uint8_t> bytes;
    // 167 is odd, so the first 256 products modulo 256 are all different and each byte value
    // appears once: 13, 180, 91 and so on. The last three repeat the first three.
    for (int i = 0; i < 256 + 3; ++i) bytes.push_back(static_cast<std::uint8_t>(i * 167 + 13));
    // The long lengths leave remainders of 0, 1 and 2 when divided by 3, so there are texts with
    // no, two and one pad characters.
    for (std::size_t n : {0u, 1u, 2u, 3u, 4u, 255u, 256u, 257u, 258u, 259u}) {
        std::vector<std::uint8_t> part(bytes.begin(), bytes.begin() + n);
        const std::string text = eng::Base64::encode(part);
        EXPECT_EQ(text.size(), eng::Base64::encodedSize(n));
        auto back = eng::Base64::decode(text);
        ASSERT_TRUE(back);
        EXPECT_EQ(*back, part) << "length " << n;
    }
}

TEST(Base64, RejectsInvalidInputCleanly) {
    const char* cases[] = {
        "Zg",           // not a whole group
        "Zg=",          // padding cut short
        "Zm9vY",        // one character too many
        "Z===",         // three pad characters
        "====",         // padding only
        "=Zg=",         // padding first
        "Zm=v",         // padding inside a group
        "Zg==Zm9v",     // padding before the last group
        "Zm9v!A==",     // outside the alphabet
        "Zm9-",         // URL-safe alphabet
        "Zm9_",         //
        "Zm9v Zm9v",    // white space
        "Zm9v\nYmFy",   //
        "Zm9\xC3\xA9",  // non-ASCII
    };
    for (const char* text : cases) {
        EXPECT_FALSE(eng::Base64::decode(text)) << '"' << text << '"';
        // The vector starts with content, so the check for emptiness shows that a failed decode
        // clears it.
        std::vector<std::uint8_t> out{1, 2, 3};
        EXPECT_FALSE(eng::Base64::decodeInto(text, out));
        EXPECT_TRUE(out.empty());
    }
    // The explicit length keeps the NUL inside the string; as a plain literal it would end after
    // three characters and fail for its length instead.
    const std::string withNul("Zm9\0", 4);
    EXPECT_FALSE(eng::Base64::decode(withNul));
}

TEST(Base64, WhitespaceTolerantDecodeSkipsSpacesAndLineBreaksOnly) {
    auto decoded = eng::Base64::decodeIgnoringWhitespace(" Zm9v\r\nYmFy\t\n");
    ASSERT_TRUE(decoded);
    EXPECT_EQ(eng::asText(*decoded), "foobar");
    EXPECT_FALSE(eng::Base64::decodeIgnoringWhitespace("Zm9v\nYmF"));
    // If "*" were skipped like a space, the rest would decode as "foobar".
    EXPECT_FALSE(eng::Base64::decodeIgnoringWhitespace("Zm9v*YmFy"));
}

}  // namespace
