// Theming: a group restyles its images from one theme id; an image takes its own values, its fallback's,
// or its defaults.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <unordered_set>

#include "engine/Content/AssetDatabase.h"
#include "engine/Content/AssetType.h"
#include "engine/Logging/Log.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Sprites/Sprite.h"
#include "engine/UI/Image.h"
#include "platform/UI/Theme.h"
#include "platform/UI/ThemableImage.h"
#include "platform/UI/ThemeGroup.h"
#include "tests/support/EngineTest.h"
#include "tests/support/SpriteContent.h"

namespace {

using VerrinGamePlatform::UI::ThemableImage;
using VerrinGamePlatform::UI::Theme;
using VerrinGamePlatform::UI::ThemeGroup;

namespace themes {

constexpr const char* kAtlas = "Atlas_Themes";
const eng::Color kSpringColour{0.2f, 0.8f, 0.2f, 1.0f};
const eng::Color kDefaultColour{0.5f, 0.5f, 0.5f, 1.0f};

// A null sprite name leaves the sprite reference as constructed, which makes values that carry a
// colour and no sprite.
ThemableImage::SpriteValues values(const char* sprite, eng::Color colour) {
    ThemableImage::SpriteValues made;
    if (sprite) made.Sprite = {kAtlas, sprite};
    made.Color = colour;
    return made;
}

// An image without a sprite gives "(none)", so a failed comparison prints a name instead of
// dereferencing null.
std::string spriteName(const eng::Image& image) { return image.sprite ? image.sprite->name() : "(none)"; }

}  // namespace themes

// The fixture sets up a group "hud" with two themes and an atlas holding the sprites its images
// name. Styling has two stages: SetTheme changes the colour within the call, and the sprite
// follows once its load completes, which is why tests call settle() before they look at sprites.
class ThemeGroupTest : public test::ContentEngineTest {
protected:
    // Declared before `group`, whose initialiser adds a component to it; members are initialised
    // in declaration order.
    eng::SceneObject& root = engine.createObject("themed");
    ThemeGroup& group = root.addComponent<ThemeGroup>();

    ThemeGroupTest() {
        engine.content().addAsset(themes::kAtlas, eng::AssetType::Atlas,
                                  test::atlasText({"spring", "winter", "plain"}));
        group.GroupID = "hud";
        // The images made below hold values for "spring" and "winter" but none for "frost", so
        // "frost" can style them solely through its fallback.
        group.Themes = {Theme{"spring", {}}, Theme{"frost", "winter"}};
    }

    // An image of the group with spring and winter values and plain grey defaults.
    ThemableImage& image(const char* name, std::string groupID = "hud") {
        eng::SceneObject& object = root.createChild(name);
        object.addComponent<eng::Image>();
        auto& themable = object.addComponent<ThemableImage>();
        themable.GroupID = std::move(groupID);
        themable.defaultValues = themes::values("plain", themes::kDefaultColour);
        themable.themes["spring"] = themes::values("spring", themes::kSpringColour);
        themable.themes["winter"] = themes::values("winter", eng::Color{0.8f, 0.8f, 1.0f, 1.0f});
        return themable;
    }
    static eng::Image& shown(const VerrinGamePlatform::UI::ThemableElement& themable) {
        return *themable.sceneObject().getComponent<eng::Image>();
    }

    // Five ticks give a pending sprite load time to finish; no test relies on the exact number of
    // frames.
    void settle() {
        for (int i = 0; i < 5; ++i) engine.tick(0.016);
    }
};

TEST_F(ThemeGroupTest, AKnownThemeRestylesEveryElementColourAtOnceAndSpriteAfterTheLoad) {
    group.elements = {image("a"), image("b")};
    // The colours are checked before any tick and the sprites after settle(), which separates the
    // immediate stage from the loaded one.
    group.SetTheme("spring");
    for (auto& element : group.elements) {
        EXPECT_EQ(shown(*element).color, themes::kSpringColour) << "the colour does not wait for the sprite";
        EXPECT_EQ(element->ThemeID, "spring");
    }
    settle();
    for (auto& element : group.elements) EXPECT_EQ(themes::spriteName(shown(*element)), "spring");
    EXPECT_EQ(group.CurrentTheme, "spring");
    EXPECT_TRUE(log.lines(eng::LogType::Warning).empty());
}

TEST_F(ThemeGroupTest, AMissingThemeWarnsOnceAndEveryImageTakesItsDefaults) {
    group.elements = {image("a"), image("b")};
    group.SetTheme("spring");
    settle();
    // Drops what the first theme logged, so the comparison below sees just the warnings of the
    // missing theme. It compares the whole list, so one warning per element would fail it.
    log.clear();

    group.SetTheme("carnival");
    settle();
    EXPECT_EQ(log.lines(eng::LogType::Warning),
              std::vector<std::string>{"Couldn't find theme carnival, elements will be set to default values."});
    for (auto& element : group.elements) {
        EXPECT_EQ(shown(*element).color, themes::kDefaultColour);
        EXPECT_EQ(themes::spriteName(shown(*element)), "plain");
        EXPECT_EQ(element->ThemeID, "spring") << "a theme that did not apply is not recorded";
    }
    // The group records the id it was asked for even though it found no such theme, while its
    // elements keep the last id that applied.
    EXPECT_EQ(group.CurrentTheme, "carnival");
}

TEST_F(ThemeGroupTest, AFallbackThemesValuesApplyUnderTheThemesOwnId) {
    ThemableImage& themable = image("a");
    group.elements = {themable};
    group.SetTheme("frost");
    settle();
    // The values come from "winter", yet the recorded id is the theme's own and not that of the
    // fallback.
    EXPECT_EQ(themable.ThemeID, "frost");
    EXPECT_EQ(themes::spriteName(shown(themable)), "winter");
}

TEST_F(ThemeGroupTest, AnImageDecidesByOwnIdThenFallbackThenDefaults) {
    struct Case {
        const char* label;
        Theme theme;
        bool applied;
        const char* sprite;
    };
    // Take {"autumn", "winter"}: the image has no "autumn" values, so it uses those of "winter",
    // returns true and records "autumn". With {"autumn", "summer"} neither id is found, so it
    // shows "plain", returns false and records nothing.
    const Case cases[] = {
        {"own id first", Theme{"spring", "winter"}, true, "spring"},
        {"fallback when the own id has none", Theme{"autumn", "winter"}, true, "winter"},
        {"an empty fallback is none", Theme{"autumn", ""}, false, "plain"},
        {"neither id has values", Theme{"autumn", "summer"}, false, "plain"},
        {"the default theme", Theme{}, false, "plain"},
    };
    for (const Case& c : cases) {
        // A new image for each case, so a sprite or id left by the case before cannot satisfy the
        // checks.
        ThemableImage& themable = image(c.label);
        EXPECT_EQ(themable.SetTheme(c.theme), c.applied) << c.label;
        settle();
        EXPECT_EQ(themes::spriteName(shown(themable)), c.sprite) << c.label;
        // The id is dereferenced when the theme applied and not otherwise, because the default
        // theme's id is null.
        EXPECT_EQ(themable.ThemeID, c.applied ? *c.theme.ThemeID : "") << c.label;
    }
}

TEST_F(ThemeGroupTest, DefaultsWithoutASpriteChangeOnlyTheColour) {
    ThemableImage& themable = image("a");
    themable.defaultValues = themes::values(nullptr, themes::kDefaultColour);
    themable.SetTheme(Theme{"spring", {}});
    settle();
    // The default theme selects the default values. These name no sprite, so the "spring" sprite
    // from the first call stays while the colour turns grey.
    themable.SetTheme(Theme{});
    settle();
    EXPECT_EQ(themes::spriteName(shown(themable)), "spring");
    EXPECT_EQ(shown(themable).color, themes::kDefaultColour);
}

TEST_F(ThemeGroupTest, AFailedSpriteLoadDoesNotReachTheCallerAndKeepsTheColour) {
    ThemableImage& themable = image("a");
    // Points the values at an atlas that was never added. SetTheme still returns true, since its
    // result tells whether values were found and not whether the sprite loaded.
    themable.themes["spring"].Sprite.atlasAddress = "Atlas_Missing";
    EXPECT_TRUE(themable.SetTheme(Theme{"spring", {}}));
    settle();
    EXPECT_EQ(shown(themable).color, themes::kSpringColour);
    EXPECT_EQ(themable.ThemeID, "spring");
}

TEST_F(ThemeGroupTest, AnImageFreedBeforeItsSpriteArrivesIsLeftAlone) {
    ThemableImage& themable = image("a");
    group.elements = {themable};
    group.SetTheme("spring");
    // Destroyed after the theme is set and before any tick, while the sprite may still be on its
    // way. `themable` must not be used after this; the group still holds its reference to the
    // freed element.
    themable.sceneObject().destroy();
    settle();
    group.SetTheme("spring");  // the freed element is skipped
    settle();
    SUCCEED();
}

TEST_F(ThemeGroupTest, FindAllElementsGathersTheGroupsOwnIncludingInactiveOnes) {
    ThemableImage& mine = image("mine");
    ThemableImage& hidden = image("hidden");
    // An inactive object must still be found, or it would show an old theme when it is turned on.
    hidden.sceneObject().setActive(false);
    image("other", "shop");
    log.clear();
    group.FindAllElements();
    ASSERT_EQ(group.elements.size(), 2u);
    // The elements come in the order their objects were created, and the "shop" image is left out.
    EXPECT_EQ(group.elements[0].get(), &mine);
    EXPECT_EQ(group.elements[1].get(), &hidden);
    EXPECT_TRUE(log.contains("Found 2 elements with GroupID hud"));
}

TEST_F(ThemeGroupTest, ValidateThemesReportsEachMisfitAndPutsTheCurrentThemeBack) {
    ThemableImage& full = image("full");
    ThemableImage& partial = image("partial");
    // `partial` now has "winter" values alone. It misfits "spring", which has no fallback, but
    // passes "frost" through "winter", so the expected list holds one misfit line, placed between
    // the two "Validating" lines.
    partial.themes.erase("spring");
    group.elements = {full, partial};
    group.SetTheme("spring");
    log.clear();

    group.ValidateThemes();
    const auto warnings = log.lines(eng::LogType::Warning);
    const std::vector<std::string> expected = {
        "Validating 2 themes.",
        "Validating spring. If there are any issues, they'll get logged below.",
        "Theme spring is invalid for an element. Click this to see which one.",
        "Validating frost. If there are any issues, they'll get logged below.",
        "Finished validating themes.",
    };
    EXPECT_EQ(warnings, expected);
    // "frost" is validated last, so without putting the current theme back the image would be left
    // with the "winter" look.
    EXPECT_EQ(full.ThemeID, "spring");
    EXPECT_EQ(shown(full).color, themes::kSpringColour) << "the current theme is applied again";
}

TEST(ThemeValueTest, EqualityAndHashTakeBothIds) {
    const Theme a{"spring", "winter"};
    EXPECT_EQ(a, (Theme{"spring", "winter"}));
    EXPECT_NE(a, (Theme{"spring", {}}));
    EXPECT_NE((Theme{"", {}}), Theme{}) << "an empty id is not a null one";
    EXPECT_NE(a, (Theme{"Spring", "winter"})) << "ordinal comparison";
    // Four themes go in and three stay: the second equals the first, while the pair with its ids
    // swapped is a different theme.
    std::unordered_set<Theme> set{a, Theme{"spring", "winter"}, Theme{"winter", "spring"}, Theme{}};
    EXPECT_EQ(set.size(), 3u);
    EXPECT_TRUE(Theme{}.IsDefault());
}

}  // namespace
