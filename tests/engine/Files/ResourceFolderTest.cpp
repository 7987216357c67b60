/*
 * Checks read access to a folder of packaged files by relative name. A name may leave out its
 * extension, and a name that could lead outside the root is refused before it gives any content.
 * The fixture puts one file beside the root, so an escape would find something real to read.
 */
#include "engine/Files/ResourceFolder.h"

#include <gtest/gtest.h>

#include "tests/support/TempFolder.h"

namespace {

class ResourceFolderTest : public ::testing::Test {
protected:
    // The members are constructed before this runs, so the resource folder must look at the disk
    // when asked and not when it is built.
    void SetUp() override {
        folder.put("resources/spriteSizes.json", "{\"sizes\":[]}");
        folder.put("resources/Localisation/Core_English.json", "\xEF\xBB\xBF{\"_dict\":[]}");
        folder.put("resources/Localisation/Core_English.txt", "other");
        folder.put("resources/profanityList", "darn");
        folder.put("resources/Skins/blue.png", "B");
        folder.put("resources/Skins/red.png", "R");
        folder.put("secret.txt", "outside the root");
    }
    // Must stay above resources, whose root is made from this folder's path.
    test::TempFolder folder;
    eng::ResourceFolder resources{folder.path() / "resources"};
};

TEST_F(ResourceFolderTest, ReadsByNameWithOrWithoutTheExtension) {
    EXPECT_EQ(resources.readText("spriteSizes"), "{\"sizes\":[]}");
    EXPECT_EQ(resources.readText("spriteSizes.json"), "{\"sizes\":[]}");
    EXPECT_EQ(resources.readText("profanityList"), "darn");
    // Several files share the stem: the first by name wins, and the text loses its byte-order mark.
    EXPECT_EQ(resources.readText("Localisation/Core_English"), "{\"_dict\":[]}");
    EXPECT_EQ(resources.readText("Localisation/Core_English.txt"), "other");
    EXPECT_EQ(resources.readBytes("Skins/red")->size(), 1u);
    EXPECT_FALSE(resources.readText("Localisation/Core_French"));
    EXPECT_FALSE(resources.readText("Localisation"));  // a folder is not a resource
}

TEST_F(ResourceFolderTest, NamesThatCouldLeaveTheRootAreRefused) {
    const auto secret = (folder.path() / "secret.txt").string();
    // "../secret" names a real file once its extension is added, so an empty result shows a
    // refusal and not just a missing file. The last name has 13 characters with a NUL after
    // "spriteSizes"; cut there, it would match an existing resource.
    for (const std::string& name :
         {std::string("../secret"), std::string("../secret.txt"), std::string("Skins/../../secret"),
          std::string(".."), secret, std::string("Skins\\..\\..\\secret"), std::string(""),
          std::string("spriteSizes\0x", 13)}) {
        EXPECT_FALSE(eng::ResourceFolder::isAllowedName(name)) << name;
        EXPECT_FALSE(resources.readText(name)) << name;
    }
    EXPECT_TRUE(eng::ResourceFolder::isAllowedName("Skins/..blue"));  // ".." inside a name is harmless
    EXPECT_TRUE(resources.list("..").empty());
}

TEST_F(ResourceFolderTest, ListsAFolder) {
    EXPECT_EQ(resources.list("Skins"), (std::vector<std::string>{"blue.png", "red.png"}));
    // Without an argument the root is listed, folders included, with upper-case names before
    // lower-case ones.
    EXPECT_EQ(resources.list(),
              (std::vector<std::string>{"Localisation", "Skins", "profanityList", "spriteSizes.json"}));
}

}  // namespace
