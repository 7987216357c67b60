/*
 * Tests a set that ties enum members to scene references and answers from two places. Lookups by
 * member read the live map, while lookups by name read the stored lists, which change only with a
 * load or a store. The first test therefore depends on its order of load, edit and store.
 */
#include "extensions/Extensions/EnumSceneSet.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "engine/Json/Json.h"

namespace {

enum class Area : unsigned { None = 0, Garden = 1, Pond = 2 };

}  // namespace

template <>
struct eng::json::EnumNames<Area> {
    static constexpr std::pair<Area, std::string_view> names[] = {
        {Area::None, "None"}, {Area::Garden, "Garden"}, {Area::Pond, "Pond"}};
};

namespace {

using namespace VerrinGamePlatform::Extensions;

std::shared_ptr<SceneNameReference> scene(const char* name) {
    return std::make_shared<SceneNameReference>(name);
}

TEST(EnumSceneSet, NamesComeFromTheMapAndLookUpByNameFromTheStoredLists) {
    EnumSceneSet<Area> set;
    ASSERT_TRUE(
        eng::json::fromJsonFieldOverwrite(
            R"({"_keys":[1,2],"_values":[{"sceneName":"GardenScene"},{"sceneName":"PondScene"}]})", set)
            .ok());
    EXPECT_EQ(set.GetName(Area::Garden), "GardenScene");
    // A member without a pair is not an error: its name is empty and its reference is null.
    EXPECT_EQ(set.GetName(Area::None), "");
    EXPECT_EQ(set.Get(Area::None), nullptr);
    EXPECT_EQ(set.GetEnumValueForName("PondScene"), Area::Pond);
    EXPECT_EQ(set.GetEnumValueForName("pondscene"), Area::None);  // exact match only
    EXPECT_EQ(set.GetEnumValueForName("Nowhere"), Area::None);

    set.Set(Area::None, scene("Lobby"));
    EXPECT_EQ(set.GetName(Area::None), "Lobby");
    EXPECT_EQ(set.GetEnumValueForName("Lobby"), Area::None);  // the lists still hold the last load
    set.Set(Area::Garden, nullptr);                           // an absent reference has no name
    EXPECT_EQ(set.GetName(Area::Garden), "");

    const std::string text = eng::json::toJsonField(set);
    // The loaded keys 1 and 2 keep their places and None, set later, comes last. The null
    // reference of Garden is written as an object with an empty name.
    EXPECT_EQ(
        text,
        R"({"_keys":[1,2,0],"_values":[{"sceneName":""},{"sceneName":"PondScene"},{"sceneName":"Lobby"}]})");
    // None is the member stored for Lobby and also the answer for an unknown name.
    EXPECT_EQ(set.GetEnumValueForName("Lobby"), Area::None);
    EXPECT_EQ(set.GetEnumValueForName("PondScene"), Area::Pond);
}

TEST(EnumSceneSet, MissingMembersGetAnEmptyReferenceOfTheirOwn) {
    EnumSceneSet<Area> set;
    set.EnsureAllKeys();
    ASSERT_NE(set.Get(Area::Garden), nullptr);
    // The references are compared as pointers: if two members shared one object, changing the
    // scene of one would change the other.
    EXPECT_NE(set.Get(Area::Garden), set.Get(Area::Pond));
    EXPECT_EQ(set.GetName(Area::Garden), "");
    EXPECT_EQ(SceneNameReference::ToString(nullptr), "");
    EXPECT_EQ(SceneNameReference("Main").Name(), "Main");
}

}  // namespace
