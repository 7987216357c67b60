// The four sprite lookups filled from the content catalogue: labelled atlases under their keys, the
// sprites of the static-sprite atlases under their names, an atlas that does not load left out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Content/AssetType.h"
#include "platform/Installers/VerrinInstaller.h"
#include "platform/Sprites/ContentSpriteLookups.h"
#include "tests/support/ContentTest.h"
#include "tests/support/SpriteContent.h"

namespace {

using VerrinGamePlatform::Sprites::ContentSpriteLookups;

// Collects the keys in stored order and keeps repeats, so comparing the result with a list checks
// order and duplicates as well as membership.
template <class Lookup>
std::vector<std::string> Keys(const Lookup& lookup) {
    std::vector<std::string> keys;
    for (const auto& entry : lookup._assets) keys.push_back(entry.K);
    return keys;
}

class ContentSpriteLookupsTest : public test::ContentTest {
protected:
    // Registers an atlas under exactly one label; the label alone decides which static lookup, if
    // any, takes it in.
    void addAtlas(const std::string& key, const std::vector<std::string>& names, const char* label) {
        content.addAsset(key, eng::AssetType::Atlas, test::atlasText(names), {label});
    }
};

TEST_F(ContentSpriteLookupsTest, LabelledAtlasesFillTheStaticLookupsInCatalogueOrder) {
    addAtlas("SetSymbols", {"S001White", "S001Brown"}, ContentSpriteLookups::StaticAtlasesLabel);
    addAtlas("Broken", {"gone"}, ContentSpriteLookups::StaticAtlasesLabel);
    // The broken atlas lies between two good ones, so the load must go on past it, leaving a log
    // line but no empty entry.
    content.failKey("Broken", "unreadable");
    // A text asset with the atlas label: it must be passed over by its type, since the label alone
    // would let it in.
    content.addTextAsset("Notes", "not an atlas", {ContentSpriteLookups::StaticAtlasesLabel});
    addAtlas("LevelIndicator", {"indicator_Full"}, ContentSpriteLookups::StaticAtlasesLabel);
    addAtlas("Icons", {"HC", "SC"}, ContentSpriteLookups::StaticSpritesLabel);
    // HC appears in both sprite atlases so that the checks below can tell which copy a lookup by
    // name returns.
    addAtlas("MoreIcons", {"HC", "AC"}, ContentSpriteLookups::StaticSpritesLabel);
    // This label belongs to neither static lookup, so the atlas and its sprite must be absent from
    // both.
    addAtlas("Elsewhere", {"Unlisted"}, "Sprites");

    const ContentSpriteLookups lookups = ContentSpriteLookups::Load();

    EXPECT_EQ(Keys(*lookups.staticSpriteAtlases), (std::vector<std::string>{"SetSymbols", "LevelIndicator"}));
    EXPECT_TRUE(log.contains("The always-loaded atlas 'Broken' could not be loaded"));
    ASSERT_NE(lookups.staticSpriteAtlases->GetSprite("SetSymbols", "S001Brown"), nullptr);
    EXPECT_EQ(lookups.staticSpriteAtlases->GetSprite("LevelIndicator", "indicator_Full")->name(),
              "indicator_Full");
    EXPECT_EQ(lookups.staticSpriteAtlases->GetSprite("Elsewhere", "Unlisted"), nullptr);

    // Both HC sprites stay in the list; the duplicate is settled when a name is looked up, not
    // when the lookup is filled.
    EXPECT_EQ(Keys(*lookups.staticSpriteLookup), (std::vector<std::string>{"HC", "SC", "HC", "AC"}));
    const auto hc = lookups.staticSpriteLookup->Item("HC");
    ASSERT_NE(hc, nullptr);
    // Sprites of one atlas share its texture, which shows where HC came from: it matches SC from
    // Icons and differs from AC, which only MoreIcons has.
    EXPECT_EQ(hc->texture(), lookups.staticSpriteLookup->Item("SC")->texture()) << "the first atlas's HC";
    EXPECT_NE(hc->texture(), lookups.staticSpriteLookup->Item("AC")->texture());
    EXPECT_EQ(lookups.staticSpriteLookup->Item("Unlisted"), nullptr);

    // The load handles were given back; the lookups keep what they hold.
    EXPECT_EQ(content.referenceCount("SetSymbols"), 0);
    // The sprites were used above while these counts are zero, so the lookups do not depend on an
    // open load handle.
    EXPECT_EQ(content.referenceCount("Icons"), 0);
}

TEST_F(ContentSpriteLookupsTest, AnEmptyCatalogueGivesFourEmptyLookupsTheGameScenesInstallerTakes) {
    const ContentSpriteLookups lookups = ContentSpriteLookups::Load();
    // An empty catalogue must still give four real objects; a null one would stop the test here,
    // before the pointers are followed.
    ASSERT_TRUE(lookups.addressableSpriteAtlases && lookups.staticSpriteAtlases &&
                lookups.addressableSpriteLookup && lookups.staticSpriteLookup);
    EXPECT_TRUE(lookups.staticSpriteAtlases->_assets.empty());
    EXPECT_TRUE(lookups.staticSpriteLookup->_assets.empty());
    EXPECT_TRUE(lookups.addressableSpriteAtlases->_assets.empty());
    EXPECT_TRUE(lookups.addressableSpriteLookup->_assets.empty());

    VerrinGamePlatform::Installers::VerrinInstaller installer;
    // The installer has to receive the very same lookup objects, so the checks below compare
    // pointers and not contents.
    lookups.SetOn(installer);
    EXPECT_EQ(installer._addressableSpriteAtlases, lookups.addressableSpriteAtlases);
    EXPECT_EQ(installer._staticSpriteAtlases, lookups.staticSpriteAtlases);
    EXPECT_EQ(installer._addressableSpriteLookup, lookups.addressableSpriteLookup);
    EXPECT_EQ(installer._staticSpriteLookup, lookups.staticSpriteLookup);
}

}  // namespace
