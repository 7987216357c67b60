#include "Groundwell/Utilities/RegexUtility.h"

#include <gtest/gtest.h>

namespace {

using Quorrel::Groundwell::Utilities::RegexUtility;

TEST(RegexUtility, EmailCases) {
    struct Case {
        const char* text;
        bool valid;
    };
    const Case cases[] = {
        {"first.last@example.com", true},
        {"First.LAST@Example.COM", true},
        {"a+tag@mail-server.co.uk", true},
        {"\"quoted name\"@example.org", true},
        {".lead@example.com", false},
        {"trail.@example.com", false},
        {"two..dots@example.com", false},
        {"x@a.b", false},         // one character, a dot and one letter
        {"x@ab.c", false},        // a one-letter top-level name
        {"@example.com", false},  // nothing before the at sign
        {"no-at-sign.example.com", false},
        {"x@example.com ", false},  // the whole string must match
    };
    for (const auto& c : cases) EXPECT_EQ(RegexUtility::IsValidEmailString(c.text), c.valid) << c.text;
}

}  // namespace
