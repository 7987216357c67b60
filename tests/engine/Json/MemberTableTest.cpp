/*
 * Checks how a type's describe() chain turns into JSON keys when keys repeat, come from bases or
 * need escaping. Small structs are written with toJson and read back with fromJsonOverwrite, or
 * have their table built directly. Expected texts are compared whole, so member order matters too.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/Json/Json.h"

namespace {

using eng::json::Members;

struct Doubled {
    int a = 0;
    int b = 0;
    static void describe(Members<Doubled>& m) { m.member("a", &Doubled::a).member("a", &Doubled::b); }
};

TEST(MemberTableTest, TwoMembersUnderOneKeyAreAConfigurationError) {
    EXPECT_THROW(eng::json::detail::tableOf<Doubled>(), std::logic_error);
}

struct Grand {
    int shared = 1;
    int g = 2;
    virtual ~Grand() = default;
    static void describe(Members<Grand>& m) { m.member("shared", &Grand::shared).member("g", &Grand::g); }
};

struct Parent : Grand {
    int shared = 3;
    int p = 4;
    static void describe(Members<Parent>& m) {
        m.base<Grand>().member("p", &Parent::p).member("shared", &Parent::shared);
    }
};

struct Child : Parent {
    int c = 5;
    static void describe(Members<Child>& m) { m.member("c", &Child::c).base<Parent>(); }
};

TEST(MemberTableTest, BasesListTheirMembersWhereIncludedAndTheNearestDeclarationOwnsAKey) {
    Child child;
    // Grand lists shared before g, but Parent redeclares it, so the key appears once, after p,
    // with Parent's 3.
    EXPECT_EQ(eng::json::toJson(child), R"({"c":5,"g":2,"p":4,"shared":3})");
    ASSERT_TRUE(eng::json::fromJsonOverwrite(R"({"shared":30,"g":20})", child).ok());
    EXPECT_EQ(child.Parent::shared, 30);
    EXPECT_EQ(child.Grand::shared, 1);
    EXPECT_EQ(child.g, 20);
}

TEST(MemberTableTest, KeysAreEscapedOnce) {
    struct Odd {
        int v = 1;
        static void describe(Members<Odd>& m) { m.member("a\"b\\c", &Odd::v); }
    };
    Odd o;
    const std::string text = eng::json::toJson(o);
    EXPECT_EQ(text, R"({"a\"b\\c":1})");
    // Clearing v makes the final check prove that the escaped key was matched on reading.
    o.v = 0;
    ASSERT_TRUE(eng::json::fromJsonOverwrite(text, o).ok());
    EXPECT_EQ(o.v, 1);
}

}  // namespace
