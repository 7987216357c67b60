// The picture of an item string, one naming rule per category; the fire-and-forget forms and the eggs.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/Rendering/SpriteRenderer.h"
#include "engine/Tasks/CancelToken.h"
#include "engine/UI/Image.h"
#include "platform/Data/BuffItem.h"
#include "platform/Managers/IBuffManager.h"
#include "tests/support/AssetLoaderFixture.h"
#include "tests/support/NeutralBuffManager.h"

namespace {

// Knows a single buff, B_SCBoost, and its icon name. Any other id goes to the base interface's own
// GetBuffDetail through a qualified call, which is how B_Missing comes to raise invalid_argument.
class FakeBuffs : public test::NeutralBuffManager {
public:
    std::shared_ptr<VerrinGamePlatform::Data::BuffItem> GetBuffDetail(
        const std::string& buffID) const override {
        if (buffID != "B_SCBoost") return IBuffManager::GetBuffDetail(buffID);
        auto buff = std::make_shared<VerrinGamePlatform::Data::BuffItem>();
        buff->id = buffID;
        buff->iconName = "Icon_SC_Boost";
        return buff;
    }
};

class ItemSpritesTest : public test::AssetLoaderFixture {
protected:
    FakeBuffs buffs;

    void SetUp() override {
        // Each static sprite carries its own key as its name, so the expected names in the tests
        // show directly which key was looked up.
        for (const char* name : {"HC", "SC", "AC", "Ability", "CarpenterBee", "BumbleBee", "GlowBug", "Score",
                                 "Question", "FrogRays", "FlyFat01", "FlyThin01", "EXPDRESC_B", "egg_Rare"})
            staticSprites.Add(name, makeSprite(name));
        addAtlas(address("miniEventAtlasPath"),
                 {"SeedBag_Basic_Closed", "SeedBag_Premium_Closed", "WispNets", "Fertiliser"});
        addAtlas(address("miniEventPlantAtlasPath"), {"MiniGame_SeedGlow_Blue"});
        addAtlas(address("buffAtlasPath"), {"Icon_SC_Boost"});
        addAtlas(setAtlasAddress("Meadow"), {"012", "012-caterpillar", "104-caterpillar"});
        // The fake buffs are passed in at start-up because B_ items take their icon name from the
        // buff manager.
        start(&buffs);
    }

    std::string itemName(const std::string& item) { return nameOf(spriteOf(loader.GetItemSprite(item))); }
};

TEST_F(ItemSpritesTest, EachCategoryShowsItsPicture) {
    struct Case {
        const char* item;
        const char* expected;
    };
    // Many items carry an amount that plays no part in the picture: HC_50 shows HC and adult_012_3
    // shows 012. Names starting with egg_ split in two: egg_012 shows the species' caterpillar,
    // while egg_Rare is a sprite of its own.
    const Case cases[] = {
        {"HC", "HC"},
        {"HC_50", "HC"},
        {"FB_5", "HC"},
        {"SC", "SC"},
        {"HD_20", "SC"},
        {"FlyFat", "FlyFat01"},
        {"FlyFat_7", "FlyFat01"},
        {"seedPackA", "SeedBag_Basic_Closed"},
        {"seedPackA_3", "SeedBag_Basic_Closed"},
        {"seedPackB", "SeedBag_Premium_Closed"},
        {"rare_seed", "MiniGame_SeedGlow_Blue"},
        {"WispNets_5", "WispNets"},
        {"egg_012", "012-caterpillar"},
        {"adult_012_3", "012"},
        {"glowbug", "GlowBug"},
        {"egg_Rare", "egg_Rare"},
        {"B_SCBoost", "Icon_SC_Boost"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        EXPECT_EQ(itemName(c.item), c.expected);
    }
}

TEST_F(ItemSpritesTest, AnItemWithoutAPictureGivesNothingAndTheErrorLine) {
    EXPECT_EQ(itemName("no_such_thing_here"), "<none>");
    EXPECT_TRUE(
        log.contains("Couldn't get sprite for itemID: no_such_thing_here. Either there is no case for its "
                     "type, or the asset couldn't be found."));
}

TEST_F(ItemSpritesTest, AnErrorInsideARuleEndsTheRequestWithoutTheErrorLine) {
    // The task is ticked by hand because the exception is expected from its result, which itemName
    // would read straight away.
    auto buff = loader.GetItemSprite("B_Missing");
    ASSERT_TRUE(test::tickUntilDone(engine, buff));
    EXPECT_THROW(buff.result(), std::invalid_argument) << "a buff id the table lacks";
    EXPECT_FALSE(log.contains("Couldn't get sprite for itemID: B_Missing"));
}

TEST_F(ItemSpritesTest, EggsShowTheirRaritySprite) {
    // Meadow's atlas also holds 104-caterpillar, so this shows that the egg getters go by the
    // species' rarity and not by its caterpillar.
    EXPECT_EQ(nameOf(spriteOf(loader.GetEggSprite("104"))), "egg_Rare");
    EXPECT_EQ(nameOf(spriteOf(loader.GetMiniEventEggSprite("104"))), "egg_Rare") << "this game's branch";
}

TEST_F(ItemSpritesTest, SetItemSpriteBlanksOnAMissingPictureAndLeavesACancelledTargetAlone) {
    eng::SceneObject& holder = engine.createObject("Icon");
    auto& image = holder.addComponent<eng::Image>();
    auto& renderer = holder.addComponent<eng::SpriteRenderer>();
    const auto previous = makeSprite("Previous");

    // The target starts with a picture, because from an empty one a blanked target and an
    // untouched one would look the same.
    image.sprite = previous;
    loader.SetItemSprite(eng::Ref<eng::Image>(image), "HC", {});
    // SetItemSprite gives back nothing to wait on, so the test lets a fixed number of frames pass
    // instead.
    engine.tickFrames(2, 0.016);
    EXPECT_EQ(nameOf(image.sprite), "HC");

    image.sprite = previous;
    loader.SetItemSprite(eng::Ref<eng::Image>(image), "no_such_thing_here", {});
    engine.tickFrames(2, 0.016);
    EXPECT_EQ(image.sprite, nullptr) << "an item without a picture blanks the target";

    eng::CancelSource cancelled;
    // The token is cancelled before the request is made; HC does have a picture, so only the
    // cancellation can keep the old one in place.
    cancelled.cancel();
    renderer.sprite = previous;
    loader.SetItemSprite(eng::Ref<eng::SpriteRenderer>(renderer), "HC", cancelled.token());
    engine.tickFrames(2, 0.016);
    EXPECT_EQ(renderer.sprite, previous);
}

}  // namespace
