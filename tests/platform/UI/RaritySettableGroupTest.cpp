// Rarity tints: the shared colours, the tinter and the sprite swapper, and a group applying one rarity.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Runtime/InvalidOperationException.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Sprites/Sprite.h"
#include "engine/Sprites/SpriteAtlas.h"
#include "engine/UI/Image.h"
#include "platform/UI/RarityColours.h"
#include "platform/UI/RarityGraphicTinter.h"
#include "platform/UI/RaritySettableElement.h"
#include "platform/UI/RaritySettableGroup.h"
#include "platform/UI/RaritySpriteSwapper.h"
#include "tests/support/EngineTest.h"
#include "tests/support/SpriteContent.h"

namespace {

using VerrinGamePlatform::Enumerations::Rarity;
using VerrinGamePlatform::UI::RarityColours;
using VerrinGamePlatform::UI::RarityGraphicTinter;
using VerrinGamePlatform::UI::RaritySettableElement;
using VerrinGamePlatform::UI::RaritySettableGroup;
using VerrinGamePlatform::UI::RaritySpriteSwapper;

namespace tints {

// Each rarity has its own grey, so a mixed-up colour is noticed. Legendary alone has an alpha
// other than 1, which shows whether alpha is copied along with the colour.
RarityColours colours() {
    RarityColours made;
    made.common = {0.1f, 0.1f, 0.1f, 1.0f};
    made.uncommon = {0.2f, 0.2f, 0.2f, 1.0f};
    made.rare = {0.3f, 0.3f, 0.3f, 1.0f};
    made.epic = {0.4f, 0.4f, 0.4f, 1.0f};
    made.legendary = {0.5f, 0.5f, 0.5f, 0.9f};
    return made;
}

// Turns the outcome of a call into text that can be compared. Only InvalidOperationException is
// caught; another exception type would leave the helper and fail the test. The marker text stands
// for a call that returned normally.
template <class F>
std::string thrownMessage(F&& call) {
    try {
        call();
    } catch (const eng::InvalidOperationException& error) {
        return error.what();
    }
    return "(nothing thrown)";
}

}  // namespace tints

class RaritySettableGroupTest : public test::EngineTest {
protected:
    // The tints:: prefix is needed because this member hides the function of the same name. The
    // tinters hold a pointer to this object rather than a copy.
    RarityColours colours = tints::colours();
    eng::SceneObject& root = engine.createObject("rarity");

    // Makes a fully wired tinter on its own child of root. The tests for missing references clear
    // one field afterwards, and a group on root can find these children by itself.
    RarityGraphicTinter& tinter(const char* name) {
        eng::SceneObject& object = root.createChild(name);
        auto& made = object.addComponent<RarityGraphicTinter>();
        made.graphic = object.addComponent<eng::Image>();
        made.rarityColors = &colours;
        return made;
    }
    static eng::Color colourOf(const RarityGraphicTinter& made) { return made.graphic.get()->color; }
};

TEST_F(RaritySettableGroupTest, EachRarityHasItsColourAndEveryOtherValueTheCommonOne) {
    // Values 0, 6 and -1 lie outside the five rarities and must fall back to the common colour
    // instead of failing.
    const std::pair<int, eng::Color> cases[] = {
        {1, colours.common}, {2, colours.uncommon}, {3, colours.rare}, {4, colours.epic},
        {5, colours.legendary}, {0, colours.common}, {6, colours.common}, {-1, colours.common},
    };
    for (const auto& [value, colour] : cases)
        EXPECT_EQ(colours.GetColour(static_cast<Rarity>(value)), colour) << "rarity " << value;
}

TEST_F(RaritySettableGroupTest, TheTinterTakesTheRarityColourOrKeepsItsAlphaWhenAsked) {
    RarityGraphicTinter& plain = tinter("plain");
    plain.SetRarity(Rarity::Legendary);
    EXPECT_EQ(colourOf(plain), colours.legendary);

    RarityGraphicTinter& keeping = tinter("keeping");
    keeping.dontSetAlpha = true;
    // With dontSetAlpha on, this 0.5 must outlast every later SetRarity, although the palette
    // holds alphas of 1 and 0.9.
    keeping.SetAlpha(0.5f);
    for (Rarity rarity : {Rarity::Common, Rarity::Rare, Rarity::Legendary, static_cast<Rarity>(0)}) {
        keeping.SetRarity(rarity);
        const eng::Color expected = colours.GetColour(rarity);
        // Red is enough to identify the colour, since red, green and blue are equal in every
        // palette entry.
        EXPECT_EQ(colourOf(keeping).r, expected.r);
        EXPECT_EQ(colourOf(keeping).a, 0.5f);
    }
    // The value is stored as given: 0 is painted as common but not rewritten to Common.
    EXPECT_EQ(keeping.Rarity, static_cast<Rarity>(0));
}

TEST_F(RaritySettableGroupTest, MissingReferencesThrowAfterTheRarityIsStored) {
    RarityGraphicTinter& noGraphic = tinter("no graphic");
    noGraphic.graphic = nullptr;
    EXPECT_EQ(tints::thrownMessage([&] { noGraphic.SetRarity(Rarity::Rare); }),
              "Target image isn't assigned. You might have to jiggle something in the inspector.");
    // The rarity is written before the references are checked, so it is kept even though the call
    // threw.
    EXPECT_EQ(noGraphic.Rarity, Rarity::Rare);

    RarityGraphicTinter& noColours = tinter("no colours");
    noColours.rarityColors = nullptr;
    EXPECT_EQ(tints::thrownMessage([&] { noColours.SetRarity(Rarity::Epic); }),
              "RarityColours ScriptableObject isn't assigned.");
    EXPECT_EQ(noColours.Rarity, Rarity::Epic);

    auto& swapper = root.createChild("no image").addComponent<RaritySpriteSwapper>();
    EXPECT_EQ(tints::thrownMessage([&] { swapper.SetRarity(Rarity::Uncommon); }),
              "Target image isn't assigned. You might have to jiggle something in the inspector.");
    EXPECT_EQ(swapper.Rarity, Rarity::Uncommon);

    // The base element has no way to apply a rarity and throws; only the fact of an
    // InvalidOperationException matters here, not its text.
    auto& base = root.createChild("base").addComponent<RaritySettableElement>();
    EXPECT_NE(tints::thrownMessage([&] { base.SetRarity(Rarity::Common); }), "(nothing thrown)");
}

TEST_F(RaritySettableGroupTest, TheSwapperShowsEachRaritysSpriteAndTheCommonOneOtherwise) {
    std::string error;
    auto atlas = eng::SpriteAtlas::fromText("Rarities", test::atlasText({"c", "u", "r", "e", "l"}), error);
    // Stops the test here with the parser's message, because the lines below dereference the
    // atlas.
    ASSERT_TRUE(atlas) << error;
    eng::SceneObject& object = root.createChild("swapper");
    auto& swapper = object.addComponent<RaritySpriteSwapper>();
    swapper.image = object.addComponent<eng::Image>();
    swapper.common = atlas->getSprite("c");
    swapper.uncommon = atlas->getSprite("u");
    swapper.rare = atlas->getSprite("r");
    swapper.epic = atlas->getSprite("e");
    swapper.legendary = atlas->getSprite("l");
    // The 0 comes straight after legendary, so the fallback has to replace "l" with "c" and cannot
    // pass merely by leaving the image alone.
    const std::pair<int, const char*> cases[] = {{1, "c"}, {2, "u"}, {3, "r"}, {4, "e"}, {5, "l"}, {0, "c"}, {6, "c"}};
    for (const auto& [value, name] : cases) {
        swapper.SetRarity(static_cast<Rarity>(value));
        // Guards the name() call on the next line against an empty sprite.
        ASSERT_TRUE(swapper.image.get()->sprite) << value;
        EXPECT_EQ(swapper.image.get()->sprite->name(), name) << "rarity " << value;
    }
}

TEST_F(RaritySettableGroupTest, TheGroupSkipsElementsExcludedFromGroups) {
    auto& group = root.addComponent<RaritySettableGroup>();
    RarityGraphicTinter& first = tinter("first");
    RarityGraphicTinter& excluded = tinter("excluded");
    excluded.ExcludeFromGroups = true;
    // A direct call still works on an excluded element. It gives the element a known rarity and
    // colour which the group's Epic must not overwrite.
    excluded.SetRarity(Rarity::Common);
    group.raritySettableElements = {first, excluded};

    group.SetRarity(Rarity::Epic);
    EXPECT_EQ(group.rarity, Rarity::Epic);
    EXPECT_EQ(first.Rarity, Rarity::Epic);
    EXPECT_EQ(colourOf(first), colours.epic);
    EXPECT_EQ(excluded.Rarity, Rarity::Common);
    EXPECT_EQ(colourOf(excluded), colours.common);
}

TEST_F(RaritySettableGroupTest, EditTimeHooksFindTheirTargets) {
    auto& group = root.addComponent<RaritySettableGroup>();
    RarityGraphicTinter& shown = tinter("shown");
    RarityGraphicTinter& hidden = tinter("hidden");
    // An inactive child must still be collected and tinted.
    hidden.sceneObject().setActive(false);
    // Only the field is set; the colours change when OnValidate collects the elements under root
    // and applies it.
    group.rarity = Rarity::Rare;
    group.OnValidate();
    EXPECT_EQ(group.raritySettableElements.size(), 2u);
    EXPECT_EQ(colourOf(shown), colours.rare);
    EXPECT_EQ(colourOf(hidden), colours.rare);

    eng::SceneObject& object = root.createChild("self");
    auto& own = object.addComponent<RarityGraphicTinter>();
    own.rarityColors = &colours;
    own.Rarity = Rarity::Uncommon;
    // Added after the tinter and not assigned to it, so OnValidate has to find the image on the
    // same object and then paint it with the stored rarity.
    auto& image = object.addComponent<eng::Image>();
    own.OnValidate();
    EXPECT_EQ(own.graphic.get(), &image);
    EXPECT_EQ(image.color, colours.uncommon);

    auto& swapper = object.addComponent<RaritySpriteSwapper>();
    // The argument tells whether the game is running. If it is, the hook leaves the reference
    // empty; otherwise it fills it from the same object.
    swapper.OnValidate(true);
    EXPECT_EQ(swapper.image.get(), nullptr) << "not while the game runs";
    swapper.OnValidate(false);
    EXPECT_EQ(swapper.image.get(), &image);
}

}  // namespace
