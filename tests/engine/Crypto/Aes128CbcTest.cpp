/*
 * Checks AES-128 in CBC mode with padding against outside references, and then its handling of bad
 * input. Known vectors and openssl output fix the exact bytes, while round trips cover the lengths
 * around a block boundary. Failures come back as an error code in the result, next to the bytes,
 * so the tests compare codes and do not expect exceptions.
 */
#include "engine/Crypto/Aes128Cbc.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Crypto/Bytes.h"
#include "engine/Crypto/Md5.h"

namespace {

// Reads two digits per byte. The bound i + 1 < size means an odd last digit is dropped, so "abc"
// would give the single byte 0xab. It stands above the constants because they call it while they
// are being initialised.
std::vector<std::uint8_t> hex(const std::string& digits) {
    std::vector<std::uint8_t> out;
    for (std::size_t i = 0; i + 1 < digits.size(); i += 2)
        out.push_back(static_cast<std::uint8_t>(std::stoi(digits.substr(i, 2), nullptr, 16)));
    return out;
}

// CBC-AES128 example of NIST SP 800-38A, appendix F.2.1 / F.2.2.
const auto kKey = hex("2b7e151628aed2a6abf7158809cf4f3c");
const auto kIv = hex("000102030405060708090a0b0c0d0e0f");
const auto kPlain =
    hex("6bc1bee22e409f96e93d7e117393172a"
        "ae2d8a571e03ac9c9eb76fac45af8e51"
        "30c81c46a35ce411e5fbc1191a0a52ef"
        "f69f2445df4f9b17ad2b417be66c3710");
const auto kCipher =
    hex("7649abac8119b246cee98e9b12e9197d"
        "5086cb9b507219ee95db113a917678b2"
        "73bed6b8e3c1743b7116e69e22229516"
        "3ff1caa1681fac09120eca307586e1a7");

TEST(Aes128Cbc, MatchesTheNistVectorsAndAddsOneBlockOfPadding) {
    auto sealed = eng::Aes128Cbc::encrypt(kKey, kIv, kPlain);
    ASSERT_TRUE(sealed.ok()) << eng::cipherErrorText(sealed.error);
    ASSERT_EQ(sealed.bytes.size(), kPlain.size() + 16);  // whole blocks still get a padding block
    // Only the first 64 of the 80 bytes have a counterpart in the vector; the last 16 are the
    // encrypted padding block.
    EXPECT_EQ(std::vector<std::uint8_t>(sealed.bytes.begin(), sealed.bytes.begin() + 64), kCipher);

    auto opened = eng::Aes128Cbc::decrypt(kKey, kIv, sealed.bytes);
    ASSERT_TRUE(opened.ok());
    EXPECT_EQ(opened.bytes, kPlain);
}

TEST(Aes128Cbc, RoundTripsEveryLengthAroundTheBlockSize) {
    const std::string text = "{\"Items\":[{\"id\":\"misc\",\"file\":\"Misc\"}]} and some more text here";
    // The range takes in an empty text, lengths just below, at and above 16 and 32, and a few
    // beyond.
    for (std::size_t n = 0; n <= 40; ++n) {
        const auto plain = eng::asBytes(std::string_view(text).substr(0, n));
        auto sealed = eng::Aes128Cbc::encrypt(kKey, kIv, plain);
        ASSERT_TRUE(sealed.ok());
        // Padding adds 1 to 16 bytes: 15 bytes give 16, 16 give 32 and 40 give 48.
        EXPECT_EQ(sealed.bytes.size(), (n / 16 + 1) * 16);
        auto opened = eng::Aes128Cbc::decrypt(kKey, kIv, sealed.bytes);
        ASSERT_TRUE(opened.ok()) << "length " << n;
        EXPECT_EQ(eng::asText(opened.bytes), text.substr(0, n));
    }
}

TEST(Aes128Cbc, BadPaddingIsAnErrorNotACrash) {
    // The NIST plain text ends in 0x10 but not in sixteen of them, so without a padding block the
    // cipher text decrypts to invalid padding.
    EXPECT_EQ(eng::Aes128Cbc::decrypt(kKey, kIv, kCipher).error, eng::CipherError::Padding);

    auto sealed = eng::Aes128Cbc::encrypt(kKey, kIv, eng::asBytes("downloaded data"));
    ASSERT_TRUE(sealed.ok());
    auto tampered = sealed.bytes;
    // "downloaded data" has 15 bytes, so with one byte of padding the cipher text is a single
    // block. Flipping one bit of it scrambles the whole decrypted block, and for these fixed
    // values the end is no valid padding. The result must then carry no bytes at all.
    tampered.back() ^= 0x01;
    auto result = eng::Aes128Cbc::decrypt(kKey, kIv, tampered);
    EXPECT_EQ(result.error, eng::CipherError::Padding);
    EXPECT_TRUE(result.bytes.empty());

    auto wrongKey = kKey;
    // The key keeps its length of 16, so the size check passes and the failure has to come from
    // what the block decrypts to. With fixed inputs the outcome is the same on each run.
    wrongKey[0] ^= 0xFF;
    EXPECT_FALSE(eng::Aes128Cbc::decrypt(wrongKey, kIv, sealed.bytes).ok());
}

TEST(Aes128Cbc, RefusesWrongSizes) {
    const std::vector<std::uint8_t> block(16, 0), short15(15, 0), long17(17, 0), none;
    struct Case {
        // The rows hold references, not copies. They point at the vectors above and at the
        // constants of the file, which outlive the table.
        const char* what;
        const std::vector<std::uint8_t>& key;
        const std::vector<std::uint8_t>& iv;
        const std::vector<std::uint8_t>& data;
        eng::CipherError expected;
    };
    // Each row has exactly one wrong size and leaves the other two arguments valid, so the code
    // returned tells which check refused it.
    const Case cases[] = {
        {"short key", short15, kIv, block, eng::CipherError::KeySize},
        {"long key", long17, kIv, block, eng::CipherError::KeySize},
        {"empty key", none, kIv, block, eng::CipherError::KeySize},
        {"short iv", kKey, short15, block, eng::CipherError::IvSize},
        {"empty cipher text", kKey, kIv, none, eng::CipherError::InputSize},
        {"partial block", kKey, kIv, short15, eng::CipherError::InputSize},
        {"block and a byte", kKey, kIv, long17, eng::CipherError::InputSize},
    };
    for (const Case& c : cases) {
        auto result = eng::Aes128Cbc::decrypt(c.key, c.iv, c.data);
        EXPECT_EQ(result.error, c.expected) << c.what;
        EXPECT_FALSE(result) << c.what;
    }
    // Encryption has no matching case for the input size, since padding makes up plain text of any
    // length.
    EXPECT_EQ(eng::Aes128Cbc::encrypt(short15, kIv, block).error, eng::CipherError::KeySize);
    EXPECT_EQ(eng::Aes128Cbc::encrypt(kKey, long17, block).error, eng::CipherError::IvSize);
}

// Made with the openssl command line, apart from this code:
//   printf %s "$plain" | openssl enc -aes-128-cbc -K <key hex> -iv <iv hex> | base64 -w0
// with the key "TestKey-16chars!" and the IV "0123456789abcdef" as ASCII bytes.
TEST(Aes128Cbc, MatchesCipherTextMadeByTheOpensslCommandLine) {
    // Key and IV have sixteen characters each, the one size the checks above let through.
    const std::string key = "TestKey-16chars!";
    const std::string iv = "0123456789abcdef";
    struct Case {
        std::string plain;
        std::vector<std::uint8_t> cipher;
    };
    // Plain lengths of 0, 1 and 15 take 16, 15 and 1 bytes of padding, so each cipher text is one
    // block.
    const Case cases[] = {
        {"", hex("3225abbe972abbb980d816bd36dd92aa")},
        {"a", hex("59fd64eabdd7933a9a5772b3fe310b81")},
        {"0123456789abcde", hex("926ed8522905f49322d34e13dae80e7e")},
    };
    for (const auto& c : cases) {
        const auto sealed =
            eng::Aes128Cbc::encrypt(eng::asBytes(key), eng::asBytes(iv), eng::asBytes(c.plain));
        ASSERT_TRUE(sealed.ok());
        EXPECT_EQ(sealed.bytes, c.cipher) << '"' << c.plain << '"';
        // Decrypts the bytes openssl made, not the ones sealed above, so this direction is checked
        // against the outside reference too.
        const auto opened = eng::Aes128Cbc::decrypt(eng::asBytes(key), eng::asBytes(iv), c.cipher);
        ASSERT_TRUE(opened.ok());
        EXPECT_EQ(eng::asText(opened.bytes), c.plain);
    }
    // 1000 bytes "abc...zabc...": md5sum of the plain text and openssl md5 of the cipher text.
    std::string longText;
    for (int i = 0; i < 1000; ++i) longText.push_back(static_cast<char>('a' + i % 26));
    // Comparing the plain text's digest first makes sure the loop built the same input as the
    // reference; otherwise a mismatch below could come from either side.
    EXPECT_EQ(eng::Md5::hex(longText), "303fb697b589019cb3edba04b794e575");
    const auto sealed = eng::Aes128Cbc::encrypt(eng::asBytes(key), eng::asBytes(iv), eng::asBytes(longText));
    ASSERT_TRUE(sealed.ok());
    // 1000 bytes fill 62 blocks and leave 8 over, so 8 bytes of padding complete the 63rd: 63 * 16
    // = 1008.
    EXPECT_EQ(sealed.bytes.size(), 1008u);
    EXPECT_EQ(eng::Md5::hex(sealed.bytes), "cc021f9917a742419e0b6ec99f82a359");
}

}  // namespace
