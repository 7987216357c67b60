// The shop's dialog scene as the game builds it, opened through the dialog manager.
#include <gtest/gtest.h>

#include "engine/Scene/Scene.h"
#include "engine/Tasks/Task.h"
#include "engine/UI/Button.h"
#include "engine/UI/RichLabel.h"
#include "engine/UI/Slider.h"
#include "platform/UI/HC2SCDialog.h"
#include "platform/UI/Shop/ShopDialog.h"
#include "tests/platform/UI/DialogManagerFixture.h"

namespace {
namespace shop_dialog_scene_test {

using VerrinGamePlatform::UI::HC2SCDialog;
using VerrinGamePlatform::UI::ShopDialog;

// The built dialog through the dialog manager: the blocker fades in with the frame and out with it, and
// the exchange's buy button is pressable exactly while the slider buys some hard currency.
class ShopDialogSceneTest : public test::DialogManagerFixture {
protected:
    ShopDialogSceneTest() {
        engine.sceneDirector().registerScene(ShopDialog::SceneName,
                                             [](eng::Scene& scene) { ShopDialog::BuildScene(scene); });
    }
};

TEST_F(ShopDialogSceneTest, TheExchangeButtonStaysDisabledAtZeroAndTheBlockerFadesWithTheFrame) {
    manager.OpenHC2SCDialog([](int, int) {}, 20, 100);
    auto* view = Shown<ShopDialog>("SHOP_DIALOG");
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->blocker->sceneObject().activeSelf());
    EXPECT_LT(view->blocker->color.a, view->_initialBlockerAlpha) << "fading in";
    Frame(60);
    EXPECT_GT(view->_initialBlockerAlpha, 0.0f);
    EXPECT_FLOAT_EQ(view->blocker->color.a, view->_initialBlockerAlpha) << "faded back in";
    HC2SCDialog& panel = *view->HC2SC.get();
    EXPECT_TRUE(Visible(&panel));
    EXPECT_FALSE(Visible(view->Glowbug.get()));
    EXPECT_FALSE(panel.BuyButton->interactable);
    struct Case {
        float value;
        bool buys;
        const char* hc;
        const char* sc;
        int picture;
    };
    for (const Case c : {Case{0.5f, true, "50", "1,000", 2}, Case{1.0f, true, "100", "2,000", 3},
                         Case{0.0f, false, "0", "0", 0}}) {
        panel.ExchangeSlide->setValue(c.value);
        EXPECT_EQ(panel.BuyButton->interactable, c.buys) << c.value;
        EXPECT_EQ(panel.HCLabel->text, c.hc);
        EXPECT_EQ(panel.SCLabel->text, c.sc);
        EXPECT_EQ(panel.CurrencyImage->sprite, panel.CurrencyImages[c.picture]);
    }
    eng::Task<> out = view->CleanupSelf();
    Frame(60);
    EXPECT_TRUE(out.isCompletedSuccessfully());
    EXPECT_FALSE(view->blocker->sceneObject().activeSelf()) << "hidden once faded out";
}

}  // namespace shop_dialog_scene_test
}  // namespace
