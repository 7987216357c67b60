/*
 * Runs SecureKeyStore over a Storage in a temporary folder, mostly with a byte source that fills
 * with a known value and counts its calls. A second store over the same folder plays the next run
 * of the program, and the count of draws tells a key that was made from one that was read back.
 */
#include "engine/Files/SecureKeyStore.h"

#include <gtest/gtest.h>

#include "engine/Files/Storage.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace {

class SecureKeyStoreTest : public ::testing::Test {
protected:
    // Fills with a fixed byte and counts its calls.
    eng::ByteSource source(std::uint8_t fill) {
        // The lambda holds this, so a store must not draw from it once the fixture is gone.
        return [this, fill](std::span<std::uint8_t> out) {
            ++draws;
            for (auto& b : out) b = fill;
        };
    }

    test::TempFolder folder;
    // Declared after folder, because members are initialised in that order and this one needs the
    // path.
    eng::Storage storage{folder.path()};
    int draws = 0;
};

TEST_F(SecureKeyStoreTest, MakesTheKeyOnFirstUseAndKeepsItAcrossRuns) {
    eng::SecureKeyStore::Key first{};
    {
        eng::SecureKeyStore store(storage, "install.key", source(0xAB));
        EXPECT_FALSE(storage.exists("install.key"));  // nothing happens before first use
        first = store.key();
        EXPECT_EQ(store.key(), first);
        EXPECT_TRUE(store.persisted());
    }
    EXPECT_EQ(draws, 1);
    EXPECT_EQ(first[0], 0xAB);
    EXPECT_EQ(storage.readBytes("install.key")->size(), 16u);

    // Another fill, so that a key drawn anew would differ from the stored one.
    eng::SecureKeyStore nextRun(storage, "install.key", source(0x11));
    EXPECT_EQ(nextRun.key(), first);
    EXPECT_EQ(draws, 1);
}

TEST_F(SecureKeyStoreTest, RealKeysDifferBetweenInstalls) {
    test::TempFolder other;
    eng::Storage otherStorage{other.path()};
    eng::SecureKeyStore a(storage), b(otherStorage);
    EXPECT_NE(a.key(), b.key());
}

TEST_F(SecureKeyStoreTest, AKeyFileOfTheWrongSizeIsReplaced) {
    test::LogCapture log;
    folder.put("install.key", "short");
    eng::SecureKeyStore store(storage, "install.key", source(0x42));
    // The file has 5 bytes instead of 16, so a key is drawn; index 15 is its last byte.
    EXPECT_EQ(store.key()[15], 0x42);
    EXPECT_EQ(log.lines(eng::LogType::Warning).size(), 1u);
    EXPECT_EQ(storage.readBytes("install.key")->size(), 16u);
}

TEST_F(SecureKeyStoreTest, AKeyThatCannotBeStoredStillServesThisRun) {
    test::LogCapture log;
    storage.injectWriteFault({eng::Storage::WriteFault::Stage::Flush});
    eng::SecureKeyStore store(storage, "install.key", source(0x07));
    EXPECT_EQ(store.key()[0], 0x07);
    EXPECT_FALSE(store.persisted());
    EXPECT_TRUE(log.contains("SecureKeyStore: cannot store the key"));
    EXPECT_FALSE(storage.exists("install.key"));
}

}  // namespace
