/*
 * Checks MD5 digests, printed as lower-case hex, against known vectors. The one-call form takes
 * text or bytes, and an object form takes its input in pieces through update and gives the digest
 * at finishHex. The tests tie the two together: the same input must give the same digest however
 * it is passed.
 */
#include "engine/Crypto/Md5.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/Crypto/Bytes.h"

namespace {
// The file's own names, kept apart from those of the test files compiled in one unit with it.
namespace md5_test {

// The test suite of RFC 1321, appendix A.5.
const std::pair<std::string, std::string> kVectors[] = {
    {"", "d41d8cd98f00b204e9800998ecf8427e"},
    {"a", "0cc175b9c0f1b6a831c399e269772661"},
    {"abc", "900150983cd24fb0d6963f7d28e17f72"},
    {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
    {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
    {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
    {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
     "57edf4a22be3c955ac49da2e2107b67a"},
};

TEST(Md5, MatchesTheRfcVectorsForTextAndBytes) {
    for (const auto& [input, digest] : kVectors) {
        EXPECT_EQ(eng::Md5::hex(input), digest) << '"' << input << '"';
        EXPECT_EQ(eng::Md5::hex(eng::toBytes(input)), digest);
    }
}

TEST(Md5, TextIsHashedAsItsUtf8Bytes) {
    const std::string text = "caf\xC3\xA9";  // "café"
    // "é" counts as its two bytes, so five bytes are hashed.
    EXPECT_EQ(eng::Md5::hex(text), eng::Md5::hex(eng::asBytes(text)));
    EXPECT_NE(eng::Md5::hex(text), eng::Md5::hex("cafe"));
}

TEST(Md5, PiecewiseDigestEqualsOneCallWhereverTheInputIsCut) {
    const std::string& input = kVectors[6].first;
    // The input has 80 bytes, more than MD5's block of 64. Cuts up to 63 leave the first block to
    // be completed by the second update; 70 and 77 fall behind it. A cut at 0 makes the first
    // update empty.
    for (std::size_t cut = 0; cut <= input.size(); cut += 7) {
        eng::Md5 md5;
        md5.update(std::string_view(input).substr(0, cut));
        md5.update(std::string_view(input).substr(cut));
        EXPECT_EQ(md5.finishHex(), kVectors[6].second) << "cut at " << cut;
    }
}

TEST(Md5, FinishStartsAFreshDigest) {
    eng::Md5 md5;
    md5.update("abc");
    EXPECT_EQ(md5.finishHex(), "900150983cd24fb0d6963f7d28e17f72");
    // Nothing was added since the last finish, so this is the digest of empty input.
    EXPECT_EQ(md5.finishHex(), "d41d8cd98f00b204e9800998ecf8427e");
    md5.update("a");
    EXPECT_EQ(md5.finishHex(), "0cc175b9c0f1b6a831c399e269772661");
}

}  // namespace md5_test
}  // namespace
