// The engine's field form as static-data records use it: fields the text lacks keep their values,
// nested records are never null, a record's own key hides its base's, and errors name the field.
#include "engine/Json/Json.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using eng::json::Members;

enum class Colour : std::int32_t { Red = 0, Green = 1, Blue = 2 };

struct Leaf {
    std::string name = "default";
    static void describe(Members<Leaf>& m) { m.member("name", &Leaf::name); }
};

struct Plant {
    int id = 0;
    std::string title = "untitled";
    float height = 1.5f;
    double weight = 0;
    bool flowering = false;
    std::uint8_t petals = 0;
    Colour colour = Colour::Red;
    std::vector<int> counts{9, 9};
    std::vector<std::string> tags;
    Leaf leaf;
    std::shared_ptr<Leaf> spare;
    std::vector<Leaf> leaves;
    int filled = 0;

    void OnAfterDeserialize() { ++filled; }

    static void describe(Members<Plant>& m) {
        m.member("id", &Plant::id)
            .member("title", &Plant::title)
            .member("height", &Plant::height)
            .member("weight", &Plant::weight)
            .member("flowering", &Plant::flowering)
            .member("petals", &Plant::petals)
            .member("colour", &Plant::colour)
            .member("counts", &Plant::counts)
            .member("tags", &Plant::tags)
            .member("leaf", &Plant::leaf)
            .member("spare", &Plant::spare)
            .member("leaves", &Plant::leaves);
    }
};

struct Base {
    int shared = 0;
    int baseOnly = 0;
    static void describe(Members<Base>& m) {
        m.member("shared", &Base::shared).member("baseOnly", &Base::baseOnly);
    }
};

struct Derived : Base {
    int mine = 0;
    static void describe(Members<Derived>& m) { m.base<Base>().member("shared", &Derived::mine); }
};

TEST(RecordFieldFormTest, OverwritesWhatTheTextHoldsAndKeepsTheRest) {
    Plant plant;
    auto result = eng::json::fromJsonFieldOverwrite(
        R"({"id": 7, "height": 2, "flowering": true, "colour": 2, "counts": [1, 2, 3],
        "unknown": {"deep": [1]}, "leaves": [{"name": "a"}, {}], "spare": null, "petals": 5})",
        plant);
    EXPECT_TRUE(result.ok()) << result.message();
    EXPECT_EQ(plant.id, 7);
    EXPECT_EQ(plant.title, "untitled");
    EXPECT_FLOAT_EQ(plant.height, 2.0f);
    EXPECT_TRUE(plant.flowering);
    EXPECT_EQ(plant.petals, 5);
    EXPECT_EQ(plant.colour, Colour::Blue);
    EXPECT_EQ(plant.counts, (std::vector<int>{1, 2, 3}));
    ASSERT_EQ(plant.leaves.size(), 2u);
    EXPECT_EQ(plant.leaves[0].name, "a");
    EXPECT_EQ(plant.leaves[1].name, "default");
    ASSERT_NE(plant.spare, nullptr) << "nested records are never null in this form";
    EXPECT_EQ(plant.spare->name, "default");
    EXPECT_EQ(plant.leaf.name, "default");
    EXPECT_EQ(plant.filled, 1);
}

TEST(RecordFieldFormTest, NullClearsTextsAndLists) {
    Plant plant;
    plant.title = "old";
    auto result = eng::json::fromJsonFieldOverwrite(R"({"title": null, "counts": null})", plant);
    EXPECT_TRUE(result.ok()) << result.message();
    EXPECT_EQ(plant.title, "");
    EXPECT_TRUE(plant.counts.empty());
}

TEST(RecordFieldFormTest, ASubclassKeyHidesTheBaseKey) {
    Derived d;
    eng::json::fromJsonFieldOverwrite(R"({"shared": 5, "baseOnly": 6})", d);
    EXPECT_EQ(d.mine, 5);
    EXPECT_EQ(d.shared, 0);
    EXPECT_EQ(d.baseOnly, 6);
}

TEST(RecordFieldFormTest, WrongKindsAndBadTextFailWithThePath) {
    struct Case {
        const char* text;
        const char* fragment;
    };
    const Case cases[] = {
        {R"({"id": "seven"})", "Path 'id',"},
        {R"({"id": 1.5})", "Error converting value 1.5"},
        {R"({"petals": 300})", "Path 'petals',"},
        {R"({"leaves": [{"name": "a"}, {"name": 4}]})", "Path 'leaves[1].name',"},
        {R"({"counts": {"a": 1}})", "Path 'counts',"},
        {R"({"leaf": [1]})", "Path 'leaf',"},
        {R"({"id": 1)", "Unexpected end"},
        {R"([1, 2])", "Cannot deserialize the current JSON array"},
    };
    for (const auto& c : cases) {
        Plant plant;
        eng::json::ReadResult result = eng::json::fromJsonFieldOverwrite(c.text, plant);
        ASSERT_FALSE(result.ok()) << "no error for " << c.text;
        EXPECT_NE(result.message().find(c.fragment), std::string::npos) << result.message();
    }
}

TEST(RecordFieldFormTest, FromJsonMakesANewRecord) {
    auto leaf = eng::json::fromJsonField<Leaf>(R"({"name": "fern"})");
    ASSERT_TRUE(leaf);
    EXPECT_EQ(leaf->name, "fern");
}

}  // namespace
