/*
 * Checks the bundle file format from both sides, along with the CRC-32 and the 128-bit hash. Lists
 * of entries are written and read back for a byte-identical round trip, while broken files are put
 * together by hand from a header, single entries and raw bytes. Reading answers a bad file with an
 * empty result and an error text; writing throws for entries that reading would refuse.
 */
#include "Groundwell/AssetBundles/AssetBundleFile.h"

#include <gtest/gtest.h>

#include "Groundwell/AssetBundles/Crc32.h"
#include "Groundwell/AssetBundles/Hash128.h"
#include "engine/Text/ArgumentException.h"
#include "tests/support/BundleFiles.h"

namespace {

using Quorrel::Groundwell::AssetBundles::AssetBundleFile;
using Quorrel::Groundwell::AssetBundles::Crc32;
using Quorrel::Groundwell::AssetBundles::Hash128;
using Entry = AssetBundleFile::Entry;

std::vector<std::uint8_t> bytesOf(const std::string& text) {
    return {text.begin(), text.end()};
}

// Builds the twelve header bytes by hand, so a test can ask for versions, flags and counts that do
// not match the entries. Shifting lays each number down lowest byte first: header(1, 0, 2) is
// QBND, then 01 00, 00 00 and 02 00 00 00.
std::string header(std::uint16_t version, std::uint16_t flags, std::uint32_t count) {
    std::string out = "QBND";
    for (int i = 0; i < 2; ++i) out.push_back(static_cast<char>(version >> (8 * i)));
    for (int i = 0; i < 2; ++i) out.push_back(static_cast<char>(flags >> (8 * i)));
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>(count >> (8 * i)));
    return out;
}

// One entry as the file holds it: a one-entry file without its header.
std::string entryBytes(const Entry& entry) {
    // Twelve is the header's length: a four-byte mark, two two-byte numbers and a four-byte count.
    return test::bundleText({entry}).substr(12);
}

TEST(AssetBundleFileTest, EntriesWrittenReadBackInOrderAndTheFileIsCanonical) {
    // One entry has no data and one starts with a zero byte. That string is given its length of 4,
    // since without it the literal would end at once and the string would be empty.
    const std::vector<Entry> entries = {
        {"text", "Notes", "hello"},
        {"text", "Empty", ""},
        {"styleSheet", "Styles", R"({"styles": []})"},
        {"bundleManifest", "AssetBundleManifest", R"({"bundles": []})"},
        {"text", "Binary", std::string("\0\x01\xff\n", 4)},
    };
    const auto bytes = AssetBundleFile::write(entries);
    std::string error;
    const auto read = AssetBundleFile::read(bytes, error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(*read, entries);
    EXPECT_EQ(AssetBundleFile::write(*read), bytes);

    // A bundle without entries is valid: an empty list comes back, which is not the empty optional
    // of a failed read.
    const auto none = AssetBundleFile::read(AssetBundleFile::write({}), error);
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->empty());
}

TEST(AssetBundleFileTest, BytesThatAreNotAWholeBundleAreRefusedWithAReason) {
    const std::string good = test::bundleText({test::textEntry("A", "abc")});
    struct Case {
        const char* what;
        std::string bytes;
    };
    // The cuts sit on the edges: 11 bytes are one short of a header, and size - 1 loses only the
    // file's last byte. The count of 0xFFFFFFFF has no entries behind it, so a count has to be
    // held against the bytes that are there.
    const Case cases[] = {
        {"nothing", ""},
        {"a header cut short", good.substr(0, 11)},
        {"another mark", "QBNE" + good.substr(4)},
        {"an unknown version", header(2, 0, 0)},
        {"unknown flags", header(1, 1, 0)},
        {"more entries than bytes", header(1, 0, 0xFFFFFFFFu)},
        {"an entry cut short", good.substr(0, good.size() - 1)},
        {"bytes after the last entry", good + "x"},
        {"an unknown type", header(1, 0, 1) + std::string("\x04sexy\x01\0A\0\0\0\0", 11)},
        {"an empty name", header(1, 0, 1) + std::string("\x04text\0\0\0\0\0\0", 11)},
        {"a name used twice",
         header(1, 0, 2) + entryBytes(test::textEntry("A", "1")) + entryBytes(test::textEntry("A", "2"))},
    };
    for (const auto& c : cases) {
        // Fresh for each row, so a text left by an earlier row cannot pass for this row's reason.
        std::string error;
        EXPECT_FALSE(AssetBundleFile::read(bytesOf(c.bytes), error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
}

TEST(AssetBundleFileTest, WritingRefusesWhatReadingWouldRefuse) {
    // A name is unique in the whole bundle and not per type, so text A and font A clash. The last
    // name's 70000 characters are more than the 65535 that a two-byte length can count.
    const std::vector<std::vector<Entry>> refused = {
        {{"video", "A", ""}},
        {{"text", "", ""}},
        {{"text", "A", ""}, {"font", "A", ""}},
        {{"text", std::string(70000, 'n'), ""}},
    };
    for (const auto& entries : refused) EXPECT_THROW(AssetBundleFile::write(entries), eng::ArgumentException);
}

TEST(AssetBundleFileTest, Crc32MatchesTheStandardCheckValueAndContinuesAcrossPieces) {
    const auto all = bytesOf("123456789");
    EXPECT_EQ(Crc32::compute(all), 0xCBF43926u);
    EXPECT_EQ(Crc32::compute({}), 0u);
    const std::span<const std::uint8_t> span(all);
    // A finished CRC can be passed back in to continue: 1234 and then 56789 give the value of the
    // whole.
    EXPECT_EQ(Crc32::update(Crc32::compute(span.first(4)), span.subspan(4)), 0xCBF43926u);
}

TEST(AssetBundleFileTest, Hash128ReadsAndWritesThirtyTwoHexDigits) {
    const auto hash = Hash128::parse("0123456789ABCDEFfedcba9876543210");
    ASSERT_TRUE(hash);
    // The first 16 digits are the high half and the last 16 the low half. Both letter cases are
    // read but lower case is written, so the text can differ from the one parsed.
    EXPECT_EQ(hash->high, 0x0123456789ABCDEFull);
    EXPECT_EQ(hash->low, 0xFEDCBA9876543210ull);
    EXPECT_EQ(hash->toString(), "0123456789abcdeffedcba9876543210");
    EXPECT_EQ(Hash128{}.toString(), std::string(32, '0'));
    // Nothing, too few digits, a letter past f at full length, and one digit too many: the length
    // has to be exactly 32.
    for (const char* bad :
         {"", "0123", "0123456789abcdef0123456789abcdeg", "0123456789abcdef0123456789abcdef0"})
        EXPECT_FALSE(Hash128::parse(bad)) << bad;
}

}  // namespace
