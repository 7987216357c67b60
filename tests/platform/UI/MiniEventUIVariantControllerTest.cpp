// The mini-event variants: once started, each target shows the sprite of the variant and its suffix from
// the "MiniEventDecoration" atlas, hiding its images while that sprite is missing; an empty id keeps the
// variant in use, and before the start there is no sprite.
#include "platform/UI/MiniEventUIVariantController.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/Scene/SceneObject.h"
#include "platform/Managers/IMiniEventManager.h"
#include "tests/support/AssetLoaderFixture.h"

namespace {
namespace variant_test {

using VerrinGamePlatform::UI::MiniEventUIVariantController;

// Stands in for the event manager with a variant that each test sets. An empty variant, its
// initial value, means that no event supplies one, and both set queries answer false for whatever
// id they get.
class VariantEvent : public VerrinGamePlatform::Managers::IMiniEventManager {
public:
    std::string variant;
    bool IsCurrentMiniEventSet(const std::string&) const override { return false; }
    bool IsNextMiniEventSet(const std::string&) const override { return false; }
    std::string GetMiniEventDecorationVariant() const override { return variant; }
};

// Two targets: the banner (two images) and the frame; the "winter" variant lacks its frame.
class MiniEventUIVariantControllerTest : public test::AssetLoaderFixture {
protected:
    MiniEventUIVariantControllerTest() {
        // Sprite names are the variant followed by the target's suffix: "spring" and "_Banner"
        // give "spring_Banner". There is no "winter_Frame", which is the gap the first test relies
        // on. The atlas is added before start() so that it is in place when loading begins.
        staticAtlases.Add("MiniEventDecoration",
                          makeAtlas("MiniEventDecoration", {"spring_Banner", "spring_Frame", "winter_Banner"}));
        start();
        eng::SceneObject& object = engine.createObject("Variants");
        controller = &object.addComponent<MiniEventUIVariantController>();
        banner1 = &object.createChild("Banner1").addComponent<eng::Image>();
        banner2 = &object.createChild("Banner2").addComponent<eng::Image>();
        frame = &object.createChild("Frame").addComponent<eng::Image>();
        controller->_uiVariantTargets = {{"_Banner", {eng::Ref<eng::Image>(*banner1), eng::Ref<eng::Image>(*banner2)}},
                                         {"_Frame", {eng::Ref<eng::Image>(*frame)}}};
    }
    static std::string Shown(const eng::Image& image) {
        return image.enabled() ? nameOf(image.sprite) : "<hidden>";
    }

    MiniEventUIVariantController* controller = nullptr;
    eng::Image* banner1 = nullptr;
    eng::Image* banner2 = nullptr;
    eng::Image* frame = nullptr;
    VariantEvent event;
};

TEST_F(MiniEventUIVariantControllerTest, AMissingSpriteHidesItsImagesUntilAVariantWithItIsApplied) {
    event.variant = "spring";
    // The start takes the variant from the event and applies it at once, with no separate apply
    // call.
    controller->ManualStart(&event, &loader);
    EXPECT_TRUE(controller->_started);
    EXPECT_EQ(Shown(*banner1), "spring_Banner");
    EXPECT_EQ(Shown(*banner2), "spring_Banner");
    EXPECT_EQ(Shown(*frame), "spring_Frame");

    // Each target is looked up by itself, so the missing frame does not stop the banner from
    // changing.
    controller->ApplyThemeVariant("winter");
    EXPECT_EQ(Shown(*banner1), "winter_Banner");
    EXPECT_EQ(Shown(*frame), "<hidden>") << "winter has no frame";

    controller->ApplyThemeVariant("");
    EXPECT_EQ(controller->_currentDecorationVariant, "winter") << "an empty id keeps the variant";
    EXPECT_EQ(Shown(*frame), "<hidden>");

    // The frame's image was disabled under winter, so applying a found sprite must also enable it
    // again.
    controller->ApplyThemeVariant("spring");
    EXPECT_EQ(Shown(*frame), "spring_Frame") << "shown again with the sprite";
    controller->ApplyThemeVariantDebug();
    EXPECT_EQ(Shown(*banner2), "spring_Banner");
}

TEST_F(MiniEventUIVariantControllerTest, BeforeTheStartThereIsNoSpriteAndWithoutAnyVariantNothingChanges) {
    // Both the id and the stored variant are empty, so there is no name to look up and the images
    // are left as they are.
    controller->ApplyThemeVariant("");
    EXPECT_EQ(Shown(*banner1), "<none>") << "no variant: untouched";
    // With a stored variant the empty id falls back to it. The lookup now takes place but finds no
    // sprite, which disables the images instead of leaving them alone.
    controller->_currentDecorationVariant = "spring";
    controller->ApplyThemeVariant("");
    EXPECT_EQ(Shown(*banner1), "<hidden>") << "a preset variant, but no sprites before the start";
    EXPECT_EQ(Shown(*frame), "<hidden>");

    // The event's variant is still empty, so the start must keep the stored "spring" and not
    // overwrite it with nothing.
    controller->ManualStart(&event, &loader);
    EXPECT_EQ(Shown(*frame), "spring_Frame") << "no event runs: the preset variant applies";
}

}  // namespace variant_test
}  // namespace
