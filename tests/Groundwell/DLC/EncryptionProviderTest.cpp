/*
 * Pins the stored form of downloaded data and the rules for the key that opens it. A stored text
 * is one ignored character, a 16-character IV, another ignored character and then Base64 of
 * AES-128-CBC cipher text; Encrypt builds it and Decrypt takes it apart. The tests compare both
 * directions with fixed answers, then damage each part of a text in turn. A provider can be
 * created with a bad key, so the failure shows in HasValidKey or as a DecryptionException on use.
 */
#include "Groundwell/DLC/EncryptionProvider.h"

#include <gtest/gtest.h>

#include "Groundwell/Configuration/ConfigurationAssets.h"
#include "Groundwell/DLC/DecryptionException.h"
#include "build-settings/BuildConfiguration.h"
#include "tests/support/DlcFolder.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace Quorrel::Groundwell::DLC;

// Stored texts made with the openssl command line, apart from this code: "~" + IV + "~" + the output of
//   printf %s "$plain" | openssl enc -aes-128-cbc -K <hex of the key> -iv <hex of the IV> | base64 -w0
// with the key "TestKey-16chars!". They pin the downloaded-data format.
struct KnownAnswer {
    // Goes into the stored text as its 16 plain characters, not as Base64 or hex.
    const char* iv;
    const char* plain;
    const char* base64;
};
// The plain lengths sit around the 16-byte block, because padding always adds 1 to 16 bytes. 15
// bytes fill one block, which is 24 Base64 characters; 16 bytes need a second block of padding
// alone, giving 32 bytes or 44 characters. The empty text still takes one block.
const KnownAnswer kKnownAnswers[] = {
    {"0123456789abcdef", "", "MiWrvpcqu7mA2Ba9Nt2Sqg=="},
    {"0123456789abcdef", "a", "Wf1k6r3XkzqaV3Kz/jELgQ=="},
    {"0123456789abcdef", "0123456789abcde", "km7YUikF9JMi004T2ugOfg=="},
    {"0123456789abcdef", "0123456789abcdef", "UERaMFRGq4xWVgCQKLYbSesk+e+ipKTuHbXnN/ZFQCk="},
    {"0123456789abcdef", R"({"lives": 5, "name": "Meadow"})", "HJDp6WFyMi1k7BGyYmtxY1fpp/H3QoEneQ1UR05eNNU="},
    {"0123456789abcdef", "caf\xC3\xA9 \xF0\x9F\xA6\x8B", "7kIM1EiGxbm1mcTVsFO+dg=="},
    {"Butterfly-Garden", "", "hs9JVbLrREkt0AhdW+znYQ=="},
    {"Butterfly-Garden", "0123456789abcdef", "zD6bwAClrz8FRPzlhU2P+JqLFnzAq6ohoOQ1ZxMy9Y4="},
    {"Butterfly-Garden", R"({"lives": 5, "name": "Meadow"})", "/Eu0ydXP1o14+VC9c2aQwtxl3FEy1JJaJ/3M4/drZOk="},
};

TEST(EncryptionProviderTest, MatchesStoredTextsMadeOutsideTheCode) {
    EncryptionProvider provider(test::TestKey);
    for (const auto& k : kKnownAnswers) {
        const std::string stored = std::string("~") + k.iv + "~" + k.base64;
        EXPECT_EQ(provider.Decrypt(stored), k.plain) << stored;
        EXPECT_EQ(provider.Encrypt(std::string_view(k.plain), k.iv), stored) << '"' << k.plain << '"';
    }
    // The manifest's MD5s, from md5sum: of the plain text and of the stored text.
    EXPECT_EQ(test::DlcFolder::md5(kKnownAnswers[4].plain), "b4df6a67a39d52ba8c82cfcaaff78df3");
    // Index 4 is the Meadow row with the first IV, so a row inserted above it would break both
    // sums.
    EXPECT_EQ(test::DlcFolder::md5(std::string("~0123456789abcdef~") + kKnownAnswers[4].base64),
              "b9f4f909e3aa1a73a592bf38b94d84aa");
}

TEST(EncryptionProviderTest, AStoredTextEncipheredWithTheKeyReadsBackWhateverItsTwoIgnoredCharacters) {
    EncryptionProvider provider(test::TestKey);
    std::string json = R"({"Items": [], "note": "caf\u00e9 \u00e9t\u00e9"})";
    std::string stored = provider.Encrypt(json, "0123456789abcdef");
    EXPECT_EQ(stored.substr(1, 16), "0123456789abcdef");
    EXPECT_EQ(provider.Decrypt(stored), json);

    // These take 1, 2 and 4 bytes in UTF-8. Decrypt has to step over a whole character, not a
    // byte, or the IV would be cut at the wrong place.
    const std::string ignored[] = {"A", "\xC3\xA9", "\xF0\x9F\xA6\x8B"};
    for (const auto& c : ignored) {
        // In the text from Encrypt the IV is at 1 to 16, the second ignored character at 17 and
        // the Base64 from 18.
        std::string changed = c + stored.substr(1, 16) + c + stored.substr(18);
        EXPECT_EQ(provider.Decrypt(changed), json) << "ignored character " << c;
    }
}

TEST(EncryptionProviderTest, TextsThatCannotBeDecipheredRaise) {
    EncryptionProvider provider(test::TestKey);
    std::string good = provider.Encrypt(std::string_view("{\"a\": 1}"), "0123456789abcdef");
    // The good text has 8 plain bytes, so one block and 24 Base64 characters. Cutting 4 of them
    // leaves 15 bytes, which is no whole block. Changing the IV's last character from f to X turns
    // the last padding byte from 0x08 into 0x36, or 54, and padding can't be longer than 16.
    const std::string cases[] = {
        "",
        "x0123456789abcdefx",                                      // 18 characters: no cipher text
        good.substr(0, 17),                                        // shorter than 18 characters
        good.substr(0, 18) + "!!!!",                               // not Base64
        good.substr(0, good.size() - 4),                           // not whole blocks
        good.substr(0, 1) + "0123456789abcdeX" + good.substr(17),  // another IV breaks the padding check
    };
    for (const auto& text : cases) EXPECT_THROW(provider.DecryptBytes(text), DecryptionException) << text;
    // This key has the right length, so the failure comes from deciphering and not from the key
    // check.
    EXPECT_THROW(EncryptionProvider("OtherKey-16chars").Decrypt(good), DecryptionException);
}

TEST(EncryptionProviderTest, OnlyAKeyOf16AsciiCharactersDeciphers) {
    // The last key is 14 ASCII characters and a two-byte one. It is 16 bytes long, so a check of
    // the byte count alone would let it pass.
    const std::pair<std::string, bool> keys[] = {
        {"TestKey-16chars!", true},        {"", false}, {"short", false}, {"TestKey-16chars!!", false},
        {"TestKey-16char\xC3\xA9", false},
    };
    for (const auto& [key, valid] : keys) EXPECT_EQ(EncryptionProvider(key).HasValidKey(), valid) << key;
    EXPECT_THROW(EncryptionProvider().Decrypt("x0123456789abcdefxAAAA"), DecryptionException);
}

// RemoveSalt changes its argument: it returns the salt and leaves in the string what follows the
// separator. With "#abcd$rest" and 4 it drops #, returns abcd, drops $ and leaves rest.
TEST(EncryptionProviderTest, RemoveSaltSplitsOffTheCharactersAfterTheFirst) {
    std::string input = "#abcd$rest";
    EXPECT_EQ(EncryptionProvider::RemoveSalt(input, 4), "abcd");
    EXPECT_EQ(input, "rest");
    // The literal is in pieces because a hex escape takes in as many hex digits as follow it;
    // "\xA9ab" would be read as one escape.
    std::string wide =
        "\xC3\xA9"
        "ab\xC3\xA9"
        "cd";
    EXPECT_EQ(EncryptionProvider::RemoveSalt(wide, 2), "ab");
    EXPECT_EQ(wide, "cd");
    std::string tooShort = "#ab";
    EXPECT_THROW(EncryptionProvider::RemoveSalt(tooShort, 4), std::out_of_range);
}

TEST(EncryptionProviderTest, LineBreaksInTheBase64AreSkipped) {
    EncryptionProvider provider(test::TestKey);
    std::string json(100, 'x');
    std::string stored = provider.Encrypt(json, "0123456789abcdef");
    std::string wrapped = stored.substr(0, 18);
    // 100 bytes are padded to 112, which makes 152 Base64 characters or two lines of 76. Each line
    // gets a break, so one also stands after the last character.
    for (std::size_t at = 18; at < stored.size(); at += 76) wrapped += stored.substr(at, 76) + "\r\n";
    EXPECT_EQ(provider.Decrypt(wrapped), json);
}

using EncryptionProviderKeyTest = test::EngineTest;

TEST_F(EncryptionProviderKeyTest, TheBuildConfigurationsKeyIsTakenOnlyWhenItIs16AsciiCharacters) {
    Quorrel::Forgewright::BuildConfiguration build;
    EXPECT_EQ(build.DownloadedDataKey, "") << "the code holds no key";
    const std::pair<std::string, bool> keys[] = {
        {"TestKey-16chars!", true}, {"", false}, {"short", false}, {"TestKey-16chars!!", false}};
    for (const auto& [key, valid] : keys) {
        // Without this, the line logged for an earlier bad key would still be found on a later
        // pass.
        log.clear();
        build.DownloadedDataKey = key;
        EncryptionProvider provider = EncryptionProvider::FromBuildConfiguration(build);
        EXPECT_EQ(provider.HasValidKey(), valid) << key;
        EXPECT_EQ(log.contains("DownloadedDataKey of the build configuration is not 16 ASCII characters"),
                  !valid)
            << key;
    }
    build.DownloadedDataKey = "short";
    std::string stored =
        EncryptionProvider(test::TestKey).Encrypt(std::string_view("{}"), "0123456789abcdef");
    // The text itself is good. FromBuildConfiguration takes the short key without raising, and
    // Decrypt is what fails.
    EXPECT_THROW(EncryptionProvider::FromBuildConfiguration(build).Decrypt(stored), DecryptionException);
}

TEST(EncryptionProviderShippedKeyTest, ThePackagedBuildConfigurationHoldsAUsableDevelopmentKey) {
    auto options = test::engineOptions();
    // The folder must be set before the engine is created, as the constructor takes the options.
    options.contentFolder = GLISSOM_CONTENT_DIR;
    eng::Engine engine(options);
    Quorrel::Forgewright::BuildConfiguration build;
    ASSERT_TRUE(Quorrel::Groundwell::Configuration::ConfigurationAssets::Load("BuildConfiguration", build));
    EXPECT_TRUE(EncryptionProvider::FromBuildConfiguration(build).HasValidKey());
}

}  // namespace
