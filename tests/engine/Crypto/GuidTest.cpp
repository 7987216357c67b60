/*
 * Checks how ids are made, printed and parsed. A byte source that counts upward makes one id fully
 * predictable, while ids from the default source are checked for their fixed digits and for being
 * distinct. Parsing is tested as the reverse of printing.
 */
#include "engine/Crypto/Guid.h"

#include <gtest/gtest.h>

#include <numeric>
#include <set>

namespace {

// Hands out 0, 1, 2, ... so the id's bytes are known.
eng::ByteSource countingSource() {
    // The counter lives in the lambda, so each call of countingSource starts again at 0 and gives
    // the same id.
    return [next = std::uint8_t{0}](std::span<std::uint8_t> out) mutable {
        for (auto& b : out) b = next++;
    };
}

TEST(Guid, FormsOfAnIdFromAKnownSource) {
    const eng::Guid id = eng::Guid::newGuid(countingSource());
    // Version 4 in byte 6, variant bits 10 in byte 8; everything else as given.
    EXPECT_EQ(id.toString(), "00010203-0405-4607-8809-0a0b0c0d0e0f");
    EXPECT_EQ(id.toString("D"), "00010203-0405-4607-8809-0a0b0c0d0e0f");
    EXPECT_EQ(id.toString("N"), "000102030405460788090a0b0c0d0e0f");
    EXPECT_EQ(id.toString("n"), id.toString("N"));
    EXPECT_EQ(id.version(), 4);
}

TEST(Guid, RandomIdsAreVersion4AndDistinct) {
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) {
        const std::string text = eng::Guid::newGuid().toString();
        ASSERT_EQ(text.size(), 36u);
        // Position 14 is the first digit of the third group, and position 19 that of the fourth.
        // The variant bits 10 leave 8, 9, a or b there.
        EXPECT_EQ(text[14], '4');
        EXPECT_NE(std::string("89ab").find(text[19]), std::string::npos) << text;
        EXPECT_EQ(text.find_first_not_of("0123456789abcdef-"), std::string::npos) << text;
        seen.insert(text);
    }
    EXPECT_EQ(seen.size(), 200u);
}

TEST(Guid, ParseReadsBothFormsAndRefusesOthers) {
    const eng::Guid id = eng::Guid::newGuid(countingSource());
    EXPECT_EQ(eng::Guid::parse(id.toString("D")), id);
    EXPECT_EQ(eng::Guid::parse(id.toString("N")), id);
    EXPECT_EQ(eng::Guid::parse("00010203-0405-4607-8809-0A0B0C0D0E0F"), id);
    // The fourth text has the right length but its dashes in the wrong places; the fifth holds a
    // "g".
    for (const char* bad :
         {"", "00010203-0405-4607-8809-0a0b0c0d0e0", "00010203-0405-4607-8809-0a0b0c0d0e0fa",
          "000102030405-4607-8809-0a0b-0c0d0e0f", "0001020g-0405-4607-8809-0a0b0c0d0e0f",
          "{00010203-0405-4607-8809-0a0b0c0d0e0f}"}) {
        EXPECT_FALSE(eng::Guid::parse(bad)) << bad;
    }
    EXPECT_TRUE(eng::Guid().isEmpty());
    EXPECT_EQ(eng::Guid().toString("N"), std::string(32, '0'));
}

}  // namespace
