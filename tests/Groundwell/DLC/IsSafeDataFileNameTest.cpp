/*
 * Checks the filter for data file names, which allows plain ASCII names and refuses separators,
 * spaces, percent signs and "..", even inside a name.
 */
#include "Groundwell/DLC/IsSafeDataFileName.h"

#include <gtest/gtest.h>

namespace {

TEST(IsSafeDataFileNameTest, AcceptsOnlyPlainNamesInTheDataFolder) {
    // The last name is given its length of 3, because a string built from the bare literal would
    // end at the NUL and hold just "a".
    const std::pair<std::string, bool> cases[] = {
        {"Misc.json", true},
        {"_manifest.json", true},
        {"Database_Species-2.json", true},
        {"json", true},
        {"", false},
        {".", false},
        {"..", false},
        {"../x", false},
        {"a..b", false},
        {"/etc/passwd", false},
        {"a/b.json", false},
        {"a\\b.json", false},
        {"a b.json", false},
        {"%2e%2e", false},
        {"caf\xC3\xA9.json", false},
        {std::string("a\0b", 3), false},
    };
    for (const auto& [name, safe] : cases)
        EXPECT_EQ(Quorrel::Groundwell::DLC::IsSafeDataFileName(name), safe) << name;
}

}  // namespace
