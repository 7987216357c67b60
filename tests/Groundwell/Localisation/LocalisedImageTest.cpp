// A localised image takes its language's replacement sprite once when it starts, at once or after a
// short delay, and keeps its own sprite when there is no replacement or no provider.
#include "Groundwell/Localisation/LocalisedImage.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Content/AssetDatabase.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Sprites/Sprite.h"
#include "engine/Sprites/Texture.h"
#include "engine/UI/Image.h"
#include "tests/Groundwell/Localisation/LocalisationFixture.h"

namespace {

// Only the name matters to these tests; the 1 x 1 rectangle fits the 1 x 1 texture that the
// original sprite is built on.
eng::SpriteDefinition named(const std::string& name) {
    eng::SpriteDefinition definition;
    definition.name = name;
    definition.rect = {0, 0, 1, 1};
    return definition;
}

using eng::SystemLanguage;
using Quorrel::Groundwell::Localisation::LocalisedImage;
using Set = Quorrel::Groundwell::Localisation::LocalisationConfiguration::LanguageLookupSet;

class LocalisedImageTest : public test::LocalisationTest {
protected:
    LocalisedImageTest() {
        config.SupportedLanguages = {SystemLanguage::English, SystemLanguage::Japanese};
        // The row is keyed by the component's sourceImageName, not by the name of the sprite on
        // show, which is "Logo".
        config.LanguageLookupSets = {
            Set{SystemLanguage::Japanese, "", {{"Reedwick-Logo", "Sprite_LogoJa", true}}}};
        engine.content().addAsset("Sprite_LogoJa", eng::AssetType::Sprite,
                                  R"({"texture": {"width": 8, "height": 4, "fill": [200, 0, 0, 255]}})");
        image.sprite = original;
    }

    // Call make first, because Init is given whatever provider exists at that moment.
    LocalisedImage& localised(bool withProvider = true) {
        auto& component = object.addComponent<LocalisedImage>();
        if (withProvider) component.Init(provider.get());
        return component;
    }

    // These three are initialised in the order they are declared and before the constructor body
    // runs. So image can be added to object here, and the body can already assign original to
    // image.sprite.
    std::shared_ptr<eng::Sprite> original =
        std::make_shared<eng::Sprite>(named("Logo"), std::make_shared<eng::Texture>("T", 1, 1));
    eng::SceneObject& object = engine.createObject("logo");
    eng::Image& image = object.addComponent<eng::Image>();
};

TEST_F(LocalisedImageTest, TheLanguagesSpriteReplacesTheImagesWhenItStarts) {
    make(SystemLanguage::Japanese);
    LocalisedImage& component = localised();
    // The default source name and the image beside the component are both available before the
    // first tick.
    EXPECT_EQ(component.sourceImageName, "Reedwick-Logo");
    EXPECT_EQ(component.Image(), &image);
    engine.tickFrames(3);
    ASSERT_NE(image.sprite, nullptr);
    EXPECT_EQ(image.sprite->name(), "Sprite_LogoJa");
    // The load's reference has been given back, yet the image goes on showing the sprite.
    EXPECT_EQ(engine.content().referenceCount("Sprite_LogoJa"), 0) << "loaded with release on";
}

TEST_F(LocalisedImageTest, WithDelayTheSwapWaitsATenthOfASecondOfGameTime) {
    make(SystemLanguage::Japanese);
    LocalisedImage& component = localised();
    component.delay = true;
    engine.tick(0.05);  // starts here: the wait counts from this frame's time
    engine.tick(0.09);
    // Frames of zero length let pending work run without moving game time. The clock stands at
    // 0.09 s after the start, short of 0.1 s; the next tick of 0.02 s brings it to 0.11 s and the
    // swap goes ahead.
    engine.tickFrames(3, 0.0);
    EXPECT_EQ(image.sprite, original) << "0.09 s after the start, and frames without time: not yet";
    engine.tick(0.02);
    engine.tickFrames(3, 0.0);
    ASSERT_NE(image.sprite, nullptr);
    EXPECT_EQ(image.sprite->name(), "Sprite_LogoJa");
}

TEST_F(LocalisedImageTest, WithoutAReplacementOrAProviderTheImageKeepsItsSprite) {
    struct Case {
        SystemLanguage language;
        std::string source;
        bool provider;
    };
    // One case for each way to find nothing: a language without a lookup set, a source name
    // without a row, and a component that never had Init called.
    const Case cases[] = {{SystemLanguage::English, "Reedwick-Logo", true},
                          {SystemLanguage::Japanese, "Other-Logo", true},
                          {SystemLanguage::Japanese, "Reedwick-Logo", false}};
    for (const auto& c : cases) {
        make(c.language);
        // Each case gets its own object and image, so a sprite changed in one case could not hide
        // or cause a failure in the next.
        eng::SceneObject& holder = engine.createObject("holder");
        auto& picture = holder.addComponent<eng::Image>();
        picture.sprite = original;
        auto& component = holder.addComponent<LocalisedImage>();
        component.sourceImageName = c.source;
        if (c.provider) component.Init(provider.get());
        engine.tickFrames(3);
        EXPECT_EQ(picture.sprite, original) << c.source << " " << c.provider;
    }
}

}  // namespace
