/*
 * Checks the cache files from text to disk and back. Serialise enciphers the text with the key and
 * IV from the settings and stores each cipher byte as three decimal digits; Deserialise reverses
 * this, but also accepts plain JSON. The tests either make the round trip through the cache or use
 * the storage directly to inspect a file or plant a damaged one. A file that cannot be read is
 * logged, deleted and reported as InvalidDataException, so it has to be written again before
 * another read.
 */
#include "platform-server/ServerOfflineCache.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "engine/Crypto/Aes128Cbc.h"
#include "engine/Crypto/Bytes.h"
#include "engine/Crypto/Md5.h"
#include "engine/Files/Storage.h"
#include "platform-server/InvalidDataException.h"
#include "platform-server/ReturnedDataSerialiser.h"
#include "tests/platform-server/ServerTest.h"

namespace {

using Stagehold::Constants;
using Stagehold::InvalidDataException;
using Stagehold::ReturnedDataSerialiser;
using Stagehold::ServerOfflineCache;

class ServerOfflineCacheTest : public test::ServerTest {
protected:
    ServerOfflineCache cache;
    // Gives the bare file name that Serialise and Deserialise expect, while IsFilePresent and
    // DeleteCacheFile take the key itself. An unknown key throws from at().
    std::string fileOf(const std::string& key) const { return Constants::CacheFileNames().at(key); }
    // Adds the data path, as needed when a test reaches into the storage directly.
    std::string pathOf(const std::string& key) const { return ReturnedDataSerialiser::FullPath(fileOf(key)); }
};

TEST_F(ServerOfflineCacheTest, FilesAreNamedByTheDeviceAndKeyAndWrittenEnciphered) {
    const std::string name = fileOf("USER_DATA");
    // The hashed text is the device id followed by the file's own word, userData, and not the key
    // USER_DATA.
    EXPECT_EQ(name, "/" + eng::Md5::hex(std::string("device-1userData")) + ".save");
    const std::string text = R"({"save":"data","n":1})";
    cache.Serialise(text, name);
    ASSERT_TRUE(cache.IsFilePresent("USER_DATA"));
    const std::string stored = *engine.storage().readText(pathOf("USER_DATA"));
    // 3 digits per cipher byte; the text itself is not in the file.
    const eng::CipherResult cipher = eng::Aes128Cbc::encrypt(
        eng::asBytes(asset.CACHE_AES_KEY), eng::asBytes(asset.CACHE_AES_IV), eng::asBytes(text));
    ASSERT_TRUE(cipher.ok());
    // The 21 characters of text fill two 16-byte blocks, so 32 cipher bytes become 96 digits.
    EXPECT_EQ(stored.size(), cipher.bytes.size() * 3);
    EXPECT_EQ(stored.find("save"), std::string::npos);
    // Every byte as its three decimal digits, in order.
    std::string digits;
    for (const std::uint8_t byte : cipher.bytes) {
        // Room for three digits and the terminating zero; a byte is at most 255, so it fits. A
        // byte of 7 becomes 007.
        char three[4];
        std::snprintf(three, sizeof three, "%03d", byte);
        digits += three;
    }
    EXPECT_EQ(stored, digits);
    EXPECT_EQ(cache.Deserialise(name), text);

    // The backup file is the user-data name with "_backup.save".
    const std::string backup = fileOf("BACKUP_SAVE");
    // The 5 characters cut off are the .save ending, which the backup suffix brings back.
    EXPECT_EQ(backup, name.substr(0, name.size() - 5) + "_backup.save");
    cache.Serialise("backup copy", backup);
    EXPECT_EQ(cache.Deserialise(backup), "backup copy");
    EXPECT_EQ(cache.Deserialise(name), text);

    cache.DeleteCacheFile("USER_DATA");
    EXPECT_FALSE(cache.IsFilePresent("USER_DATA"));
    // The two files share a name stem, so deleting one must not take the other with it.
    EXPECT_TRUE(cache.IsFilePresent("BACKUP_SAVE"));
}

TEST_F(ServerOfflineCacheTest, DigitTripletsAreZeroPadded) {
    const std::string encoded = ReturnedDataSerialiser::Encode("x");
    // One character is padded to a full 16-byte block, which gives 48 digits.
    ASSERT_EQ(encoded.size(), 48u);
    std::string text, error;
    ASSERT_TRUE(ReturnedDataSerialiser::Decode(encoded, text, error));
    EXPECT_EQ(text, "x");
    // Steps through the digits in threes, the same grouping that decoding relies on.
    for (std::size_t i = 0; i < encoded.size(); i += 3) EXPECT_LE(std::stoi(encoded.substr(i, 3)), 255);
}

TEST_F(ServerOfflineCacheTest, APlainJsonFileIsReadAsItStands) {
    const std::string plain = R"({"hand":"written"})";
    // Written through the storage and not the cache, so the file holds unenciphered text.
    ASSERT_TRUE(engine.storage().writeText(pathOf("SETTINGS"), plain));
    EXPECT_EQ(cache.Deserialise(fileOf("SETTINGS")), plain);
    // A byte-order mark in front is dropped by the text reader, as a hand-edited file may have one.
    ASSERT_TRUE(engine.storage().writeText(pathOf("SETTINGS"), "\xEF\xBB\xBF" + plain));
    EXPECT_EQ(cache.Deserialise(fileOf("SETTINGS")), plain);
}

TEST_F(ServerOfflineCacheTest, ACorruptFileIsLoggedDeletedAndRaised) {
    const std::string valid = ReturnedDataSerialiser::Encode("hello");
    // Each entry fails a different condition: the length must be a multiple of three, every
    // triplet a number up to 255, and the bytes whole blocks. For hello the valid form has 48
    // digits; without the last three it holds 15 bytes, one short of a block.
    const std::string cases[] = {
        "",                                 // empty
        "0120340",                          // 7 characters
        "12a045",                           // not a number
        "256001",                           // above 255
        valid.substr(0, valid.size() - 3),  // cut short: not whole blocks
        std::string(valid.size(), '0'),     // whole blocks that do not decipher
    };
    for (const std::string& content : cases) {
        // The file is planted again in every round because the failed read deletes it, and the log
        // is cleared so that the warning found must come from this round.
        ASSERT_TRUE(engine.storage().writeText(pathOf("SETTINGS"), content));
        log.clear();
        try {
            cache.Deserialise(fileOf("SETTINGS"));
            // Reached only when no exception was thrown, which would mean that damaged content was
            // accepted.
            ADD_FAILURE() << "read: " << content;
        } catch (const InvalidDataException& e) {
            EXPECT_STREQ(e.what(), "Failed to deserialise. File is deleted.");
        }
        EXPECT_FALSE(cache.IsFilePresent("SETTINGS")) << content;
        EXPECT_FALSE(log.lines(eng::LogType::Warning).empty()) << content;
    }
    EXPECT_THROW(cache.Deserialise(fileOf("LOGIN_DATA")), InvalidDataException);  // missing
}

TEST_F(ServerOfflineCacheTest, AFailedWriteLeavesTheOlderFileWhole) {
    cache.Serialise("first", fileOf("ADD_HC"));
    // Makes the next write fail. Serialise reports this with a warning instead of throwing, and
    // the earlier text must still decipher, so a failed write may not damage the existing file.
    engine.storage().injectWriteFault({eng::Storage::WriteFault::Stage::Write, 10, 1});
    cache.Serialise("second, much longer than the first", fileOf("ADD_HC"));
    EXPECT_FALSE(log.lines(eng::LogType::Warning).empty());
    EXPECT_EQ(cache.Deserialise(fileOf("ADD_HC")), "first");
}

TEST_F(ServerOfflineCacheTest, TheKeyAndIvAreSettings) {
    cache.Serialise("secret text", fileOf("SPEND_HC"));
    asset.CACHE_AES_KEY = "another-16-chars";
    // The file was enciphered with the former key. Changing the setting takes effect on the next
    // call, so the old content is now unreadable and has to be written again.
    EXPECT_THROW(cache.Deserialise(fileOf("SPEND_HC")), InvalidDataException);
    cache.Serialise("secret text", fileOf("SPEND_HC"));
    EXPECT_EQ(cache.Deserialise(fileOf("SPEND_HC")), "secret text");
    // The failed read above produces log output, which must reveal neither the key nor the IV.
    EXPECT_FALSE(log.contains("another-16-chars"));
    EXPECT_FALSE(log.contains(asset.CACHE_AES_IV));
}

TEST_F(ServerOfflineCacheTest, TheDataPathPrefixesEveryName) {
    const std::string folder = engine.storage().root().string() + "/cache";
    std::filesystem::create_directories(folder);
    // File names begin with a slash, so the folder is given without one at its end and the two can
    // simply be joined.
    Stagehold::ServerConstants::cachedDataPath() = folder;
    cache.Serialise("in folder", fileOf("MARK_READ"));
    // Looks at the disk directly, so the check does not depend on the cache's own idea of the
    // path.
    EXPECT_TRUE(std::filesystem::exists(folder + fileOf("MARK_READ")));
    EXPECT_TRUE(cache.IsFilePresent("MARK_READ"));
}

}  // namespace
