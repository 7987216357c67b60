/*
 * Checks isSafeFileName against a list of names it must accept and a list it must refuse.
 */
#include "engine/Files/SafeFileName.h"

#include <gtest/gtest.h>

namespace {

TEST(SafeFileName, AcceptsPlainNamesOnly) {
    for (const char* name :
         {"Misc.json", "_manifest.json", "Database_Species.json", "a-b_c.1", "x", ".hidden"}) {
        EXPECT_TRUE(eng::isSafeFileName(name)) << name;
    }
    // The explicit length of 3 keeps the NUL and the b; built from the bare literal the string
    // would be just "a".
    const std::string withNul("a\0b", 3);
    for (const std::string& name :
         {std::string(""), std::string("."), std::string(".."), std::string("../x"), std::string("a..b"),
          std::string("sub/x.json"), std::string("/etc/passwd"), std::string("a\\b"), std::string("x y"),
          std::string("caf\xC3\xA9"), std::string("~x"), withNul}) {
        EXPECT_FALSE(eng::isSafeFileName(name)) << name;
    }
}

}  // namespace
