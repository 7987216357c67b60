// The buff panel: the buff's icon from the buff atlas, its name and text; a buff without an icon, or
// whose picture does not come, keeps the picture shown before.
#include <gtest/gtest.h>

#include <string>

#include "engine/UI/Image.h"
#include "engine/UI/RichLabel.h"
#include "platform/Data/BuffItem.h"
#include "platform/UI/MenuBuff/MenuBuffView.h"
#include "tests/support/AssetLoaderFixture.h"
#include "tests/support/FakeLocalisationProvider.h"

namespace {
namespace buff_panel_test {

using VerrinGamePlatform::Data::BuffItem;
using VerrinGamePlatform::UI::MenuBuffView;

// Runs the panel against a loader whose buff atlas holds one picture, so any other icon name is a
// load that yields nothing.
class MenuBuffViewTest : public test::AssetLoaderFixture {
protected:
    // The atlas is registered before the loader starts, and the view gets its texts and loader
    // before a test hands it a buff.
    void SetUp() override {
        addAtlas(address("buffAtlasPath"), {"Icon_SC_Boost"});
        start();
        texts.texts = {{"BUFF_SC_NAME", "Coin rush"}, {"BUFF_SC_DESC", "Twice the coins"}};
        view = &MenuBuffView::BuildScene(engine.activeScene());
        view->Init(&texts, &loader);
    }
    // Name and description are localisation keys, not display text; the panel looks them up.
    static BuffItem Buff(const std::string& icon, const std::string& name, const std::string& desc) {
        BuffItem buff;
        buff.id = "B_" + name;
        buff.iconName = icon;
        buff.name = name;
        buff.desc = desc;
        return buff;
    }
    // An empty result covers both a missing image and an image without a sprite, so a lost picture
    // fails the comparison rather than crashing.
    std::string Shown() const {
        const eng::Image* image = view->buffImage.get();
        return image != nullptr && image->sprite ? nameOf(image->sprite) : std::string();
    }

    test::FakeLocalisationProvider texts;
    MenuBuffView* view = nullptr;
};

// The good buff comes first because the later cases need a picture to keep.
TEST_F(MenuBuffViewTest, ABuffShowsItsIconNameAndTextAndOneWithoutAnIconKeepsThePicture) {
    view->SetUp(Buff("Icon_SC_Boost", "BUFF_SC_NAME", "BUFF_SC_DESC"));
    // The icon is loaded over frames, so it is checked only after a few have passed.
    engine.tickFrames(3, 1.0 / 60.0);
    EXPECT_EQ(Shown(), "Icon_SC_Boost");
    EXPECT_EQ(view->buffTitleLabel->text, "Coin rush");
    EXPECT_EQ(view->buffTextLabel->text, "Twice the coins");

    struct Case {
        const char* icon;
        const char* why;
    };
    for (const Case c : {Case{"", "no icon name"}, Case{"Icon_Missing", "no such picture"}}) {
        // The description changes even though the picture stays: "Twice the coins" from the first
        // buff must give way to empty text.
        view->SetUp(Buff(c.icon, "BUFF_SC_NAME", ""));
        engine.tickFrames(3, 1.0 / 60.0);
        EXPECT_EQ(Shown(), "Icon_SC_Boost") << c.why;
        EXPECT_EQ(view->buffTextLabel->text, "") << "an empty key reads as empty text";
    }
}

}  // namespace buff_panel_test
}  // namespace
