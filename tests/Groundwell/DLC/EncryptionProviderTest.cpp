#include "Groundwell/DLC/EncryptionProvider.h"

#include <gtest/gtest.h>

#include "Groundwell/DLC/DataCrypto.h"
#include "Groundwell/DLC/DecryptionException.h"
#include "tests/Groundwell/DLC/DlcFolder.h"

namespace {

using namespace Quorrel::Groundwell::DLC;

std::vector<std::uint8_t> bytes(std::string_view s) {
    return {s.begin(), s.end()};
}

std::vector<std::uint8_t> fromHex(std::string_view hex) {
    std::vector<std::uint8_t> out;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        out.push_back(static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    return out;
}

TEST(EncryptionProviderTest, AStoredTextEncipheredWithTheKeyReadsBackWhateverItsTwoIgnoredCharacters) {
    EncryptionProvider provider(test::TestKey);
    std::string json = R"({"Items": [], "note": "caf\u00e9 \u00e9t\u00e9"})";
    std::string stored = provider.Encrypt(json, "0123456789abcdef");
    EXPECT_EQ(stored.substr(1, 16), "0123456789abcdef");
    EXPECT_EQ(provider.Decrypt(stored), json);

    const std::string ignored[] = {"A", "\xC3\xA9", "\xF0\x9F\xA6\x8B"};
    for (const auto& c : ignored) {
        std::string changed = c + stored.substr(1, 16) + c + stored.substr(18);
        EXPECT_EQ(provider.Decrypt(changed), json) << "ignored character " << c;
    }
}

TEST(EncryptionProviderTest, TextsThatCannotBeDecipheredRaise) {
    EncryptionProvider provider(test::TestKey);
    std::string good = provider.Encrypt(std::string_view("{\"a\": 1}"), "0123456789abcdef");
    const std::string cases[] = {
        "",
        "x0123456789abcdefx",                                      // 18 characters: no cipher text
        good.substr(0, 17),                                        // shorter than 18 characters
        good.substr(0, 18) + "!!!!",                               // not Base64
        good.substr(0, good.size() - 4),                           // not whole blocks
        good.substr(0, 1) + "0123456789abcdeX" + good.substr(17),  // another IV breaks the padding check
    };
    for (const auto& text : cases) EXPECT_THROW(provider.DecryptBytes(text), DecryptionException) << text;
    EXPECT_THROW(EncryptionProvider("OtherKey-16chars").Decrypt(good), DecryptionException);
}

TEST(EncryptionProviderTest, OnlyAKeyOf16AsciiCharactersDeciphers) {
    const std::pair<std::string, bool> keys[] = {
        {"TestKey-16chars!", true},        {"", false}, {"short", false}, {"TestKey-16chars!!", false},
        {"TestKey-16char\xC3\xA9", false},
    };
    for (const auto& [key, valid] : keys) EXPECT_EQ(EncryptionProvider(key).HasValidKey(), valid) << key;
    EXPECT_THROW(EncryptionProvider().Decrypt("x0123456789abcdefxAAAA"), DecryptionException);
}

TEST(EncryptionProviderTest, RemoveSaltSplitsOffTheCharactersAfterTheFirst) {
    std::string input = "#abcd$rest";
    EXPECT_EQ(EncryptionProvider::RemoveSalt(input, 4), "abcd");
    EXPECT_EQ(input, "rest");
    std::string wide =
        "\xC3\xA9"
        "ab\xC3\xA9"
        "cd";
    EXPECT_EQ(EncryptionProvider::RemoveSalt(wide, 2), "ab");
    EXPECT_EQ(wide, "cd");
    std::string tooShort = "#ab";
    EXPECT_THROW(EncryptionProvider::RemoveSalt(tooShort, 4), std::out_of_range);
}

TEST(DataCryptoTest, Base64FollowsRfc4648AndRefusesInvalidText) {
    const std::pair<std::string, std::string> vectors[] = {{"", ""},
                                                           {"f", "Zg=="},
                                                           {"fo", "Zm8="},
                                                           {"foo", "Zm9v"},
                                                           {"foob", "Zm9vYg=="},
                                                           {"fooba", "Zm9vYmE="},
                                                           {"foobar", "Zm9vYmFy"}};
    for (const auto& [plain, encoded] : vectors) {
        EXPECT_EQ(detail::Base64Encode(bytes(plain)), encoded);
        std::vector<std::uint8_t> out;
        ASSERT_TRUE(detail::Base64Decode(encoded, out)) << encoded;
        EXPECT_EQ(out, bytes(plain));
    }
    std::vector<std::uint8_t> out;
    EXPECT_TRUE(detail::Base64Decode("Zm9v\r\nYmFy\n", out));
    EXPECT_EQ(out, bytes("foobar"));
    for (const char* bad : {"Zm9", "Zm=v", "Z===", "Zm9v!mFy", "=Zm9"})
        EXPECT_FALSE(detail::Base64Decode(bad, out)) << bad;
}

TEST(DataCryptoTest, Md5AndAesMatchKnownVectors) {
    EXPECT_EQ(detail::Md5Hex(bytes("")), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(detail::Md5Hex(bytes("abc")), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(detail::Md5Hex(bytes("message digest")), "f96b697d7cb7938d525a2f31aaf161d0");

    // NIST SP 800-38A, CBC-AES128, first block; PKCS#7 adds one block of padding after it.
    auto key = fromHex("2b7e151628aed2a6abf7158809cf4f3c");
    auto iv = fromHex("000102030405060708090a0b0c0d0e0f");
    auto plain = fromHex("6bc1bee22e409f96e93d7e117393172a");
    std::vector<std::uint8_t> cipher;
    ASSERT_TRUE(detail::Aes128CbcEncrypt(key, iv, plain, cipher));
    ASSERT_EQ(cipher.size(), 32u);
    EXPECT_EQ(std::vector<std::uint8_t>(cipher.begin(), cipher.begin() + 16),
              fromHex("7649abac8119b246cee98e9b12e9197d"));
    std::vector<std::uint8_t> back;
    ASSERT_TRUE(detail::Aes128CbcDecrypt(key, iv, cipher, back));
    EXPECT_EQ(back, plain);
    EXPECT_FALSE(detail::Aes128CbcDecrypt(key, std::vector<std::uint8_t>(15), cipher, back));
}

}  // namespace
