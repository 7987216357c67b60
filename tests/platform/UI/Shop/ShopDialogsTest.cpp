/*
 * Builds shop panels in a test engine's scene, drives them through their public methods and reads
 * back the public widgets. The hire panel gets fake texts and a switchable server, from which it
 * must have unsubscribed before that server is destroyed. The currency panel gets generated
 * pictures, each of its own size, so that the chosen one can be told by sprite and by width.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Sprites/Sprite.h"
#include "engine/Sprites/Texture.h"
#include "engine/UI/Button.h"
#include "engine/UI/RichLabel.h"
#include "engine/UI/Slider.h"
#include "engine/UI/UiRect.h"
#include "platform/Managers/ShopViewItemDetail.h"
#include "platform/UI/HC2SCDialog.h"
#include "platform/UI/Shop/MenuHCEntityView.h"
#include "platform/UI/Shop/ShopDialog.h"
#include "tests/support/EngineTest.h"
#include "tests/support/FakeLocalisationProvider.h"
#include "tests/support/StubPlatformServer.h"

namespace {
namespace shop_dialogs_test {

using VerrinGamePlatform::Managers::ShopViewItemDetail;
using VerrinGamePlatform::UI::HC2SCDialog;
using VerrinGamePlatform::UI::MenuHCEntityView;
using VerrinGamePlatform::UI::ShopDialog;

// A server client whose connection the test sets, and which tells its subscribers of a change.
class SwitchableServer : public test::StubPlatformServer {
public:
    bool connected = true, online = true;
    // Raw pointers that own nothing, so an entry must unsubscribe before it dies. Changing the
    // flags above calls nobody: a test announces a change by calling GoOffline or GoOnline on an
    // entry.
    std::vector<Stagehold::IOfflineSubscribable*> subscribers;
    bool IsDeviceConnectedToANetwork() const override { return connected; }
    bool IsOnline() const override { return online; }
    void Subscribe(Stagehold::IOfflineSubscribable* subscriber) override {
        subscribers.push_back(subscriber);
    }
    void Unsubscribe(Stagehold::IOfflineSubscribable* subscriber) override {
        // Erases each equal entry and does nothing for an unknown one, so a second Unsubscribe
        // from the same panel is harmless.
        std::erase(subscribers, subscriber);
    }
};

std::shared_ptr<ShopViewItemDetail> Glowbug(float price, bool showValue = false) {
    auto record = std::make_shared<ShopViewItemDetail>();
    record->RealLocalCurrency = price;
    record->ValueLocalCurrency = price * 2.0f;
    record->LocalCurrencySymbol = "$";
    record->ShowValueText = showValue;
    return record;
}

TEST(MenuHCEntityViewPercentTest, TheDiscountIsAWholePercentWithHalvesToEven) {
    struct Case {
        float discounted, full;
        int percent;
    };
    // 0.875 and 0.625 are exact in binary, so 12.5 and 37.5 are true ties and go to the even 12
    // and 38. 6.99 of 9.99 is 30.03 off, hence 30. A full price of zero gives 0 rather than a
    // division by zero.
    for (const Case c : {Case{6.99f, 9.99f, 30}, Case{0.5f, 1.0f, 50}, Case{0.875f, 1.0f, 12},
                         Case{0.625f, 1.0f, 38}, Case{9.99f, 9.99f, 0}, Case{1.0f, 0.0f, 0}})
        EXPECT_EQ(MenuHCEntityView::PercentOff(c.discounted, c.full), c.percent)
            << c.discounted << " of " << c.full;
}

class MenuHCEntityViewTest : public test::EngineTest {
protected:
    MenuHCEntityView& Panel() {
        MenuHCEntityView& view = MenuHCEntityView::BuildScene(engine.activeScene());
        // Init hands over the texts and the server before the first frame runs, so the panel has
        // both when it is ticked.
        view.Init(&texts, &server);
        engine.tickFrames(1, 1.0 / 60.0);
        made.emplace_back(&view);
        return view;
    }
    // The panels let go of the server before it goes, as the scene's container would have them.
    ~MenuHCEntityViewTest() override {
        // The destructor body runs while the members still exist; afterwards the server, declared
        // last, is the first to go. A panel that a test has destroyed already yields null here and
        // is skipped.
        for (const eng::Ref<MenuHCEntityView>& view : made)
            if (MenuHCEntityView* left = view.get()) left->Dispose();
    }
    std::vector<eng::Ref<MenuHCEntityView>> made;
    test::FakeLocalisationProvider texts;
    SwitchableServer server;
};

TEST_F(MenuHCEntityViewTest, TheHireButtonFollowsTheConnectionForAsLongAsThePanelLives) {
    struct Case {
        bool connected, online, hirable;
    };
    // Either flag being false is enough to switch the button off.
    for (const Case c : {Case{true, true, true}, Case{false, true, false}, Case{true, false, false}}) {
        server.connected = c.connected;
        server.online = c.online;
        MenuHCEntityView& view = Panel();
        EXPECT_EQ(view.HireButton->interactable, c.hirable) << c.connected << c.online;
        // Exactly one entry in each round also shows that the previous round's panel has left the
        // list. The assertion stops the test before front() is called on an empty vector.
        ASSERT_EQ(server.subscribers.size(), 1u);
        server.subscribers.front()->GoOffline();
        EXPECT_FALSE(view.HireButton->interactable);
        // The button comes on even in the rounds where the server's flags still say disconnected,
        // so the panel must go by the call itself.
        server.subscribers.front()->GoOnline();
        EXPECT_TRUE(view.HireButton->interactable);
        view.sceneObject().destroy();
        engine.tickFrames(1, 1.0 / 60.0);
        EXPECT_TRUE(server.subscribers.empty()) << "unsubscribed as it goes";
    }
}

TEST_F(MenuHCEntityViewTest, TheDiscountPageShowsBothPricesThePercentageAndHiresOnceWithTheLatestAction) {
    // HCENT_INFO_TITLE has no entry, and the fake answers such a key with a question mark before
    // it, which the last check relies on.
    texts.texts = {
        {"PERCENT_OFF", "{0}% off"}, {"BUNDLE_VALUE", "Worth {0}"}, {"HCENT_DISCOUNT_HEADER", "Hire"}};
    MenuHCEntityView& view = Panel();
    struct Case {
        bool showValue;
        bool crossedOut;
    };
    for (const Case c : {Case{false, true}, Case{true, false}}) {
        const auto discount = Glowbug(6.99f);
        const auto original = Glowbug(9.99f, c.showValue);
        // The callbacks hold references to these locals, so the button may be invoked only in the
        // round that set it up.
        int first = 0, second = 0;
        view.SetUpDiscount(discount, original, [&] { ++first; });
        view.SetUpDiscount(discount, original, [&] { ++second; });
        EXPECT_EQ(view.Header->text, "Hire");
        EXPECT_EQ(view.PercentLabel->text, "30% off");
        EXPECT_EQ(view.RealPriceLabel->text, discount->GetTagFormattedRealPrice());
        EXPECT_EQ(view.FullPriceCrossOut->activeSelf(), c.crossedOut);
        // With the value text on, the label shows the original's value price as its worth and
        // nothing is crossed out. Otherwise it shows the original's real price, crossed out.
        EXPECT_EQ(view.FullPriceLabel->text, c.showValue ? "Worth " + original->GetFormattedValuePrice()
                                                         : original->GetTagFormattedRealPrice());
        EXPECT_TRUE(view.DiscountBlock->activeSelf());
        EXPECT_FALSE(view.InfoBlock->activeSelf());
        view.HireButton->invoke();
        EXPECT_EQ(first, 0) << "the listener of the earlier page was replaced";
        EXPECT_EQ(second, 1);
    }
    // The same panel goes from the discount page to the info page, so the switch must hide one
    // block as well as show the other.
    view.SetUpInfo();
    EXPECT_TRUE(view.InfoBlock->activeSelf());
    EXPECT_FALSE(view.DiscountBlock->activeSelf());
    EXPECT_EQ(view.InfoTitle->text, "?HCENT_INFO_TITLE");
}

class HC2SCPictureTest : public test::EngineTest {
protected:
    HC2SCDialog& Panel(int pictures) {
        eng::SceneObject& object = engine.createObject("HC2SC");
        auto& panel = object.addComponent<HC2SCDialog>();
        eng::SceneObject& image = object.createChild("Pile");
        image.addComponent<eng::UiRect>();
        panel.CurrencyImage = image.addComponent<eng::Image>();
        for (int i = 0; i < pictures; ++i) {
            eng::SpriteDefinition definition;
            definition.name = "pile" + std::to_string(i);
            // Picture i is a square with sides of 10 * (i + 1), so a width of 30 can mean only
            // picture 2.
            definition.rect = {0, 0, 10.0f * static_cast<float>(i + 1), 10.0f * static_cast<float>(i + 1)};
            panel.CurrencyImages.push_back(
                std::make_shared<eng::Sprite>(definition, std::make_shared<eng::Texture>("Piles", 40, 40)));
        }
        return panel;
    }
};

TEST_F(HC2SCPictureTest, TheSliderPicksEachPileUpToTheLastAndTheImageTakesItsSize) {
    struct Case {
        int pictures;
        float value;
        int picture;
    };
    // The expected pictures fit a whole-number step of 100 / pictures, at least 1, with the result
    // held at the last picture. Four pictures give a step of 25, so 30 % is picture 1, while 100 %
    // would be 4 and becomes 3. Three give 33, so 65 % is picture 1 and 66 % is picture 2.
    const std::vector<Case> cases = {
        {4, 0.10f, 0},
        {4, 0.30f, 1},
        {4, 0.60f, 2},
        {4, 0.99f, 3},
        {4, 0.0f, 0},
        {4, 1.0f, 3},
        {4, 0.30f, 1},
        // Three do not divide a hundred: 99 % would name a fourth pile, and shows the last.
        {3, 0.99f, 2},
        {3, 0.66f, 2},
        {3, 0.65f, 1},
        // More pictures than percents still take a step each.
        {120, 0.5f, 50},
        {1, 0.5f, 0}};
    for (const Case& c : cases) {
        HC2SCDialog& panel = Panel(c.pictures);
        // Gives the panel a picture to change from: with four pictures 0.5 shows picture 2, so
        // 0.10 must move it back to 0 and 0.60 must keep it.
        panel.CheckToUpdateCurrencyImage(0.5f);
        panel.CheckToUpdateCurrencyImage(c.value);
        EXPECT_EQ(panel.CurrencyImage->sprite, panel.CurrencyImages[c.picture])
            << c.pictures << " at " << c.value;
        EXPECT_EQ(panel.CurrencyImage->sceneObject().getComponent<eng::UiRect>()->sizeDelta().x,
                  10.0f * static_cast<float>(c.picture + 1));
        panel.sceneObject().destroy();
    }
}

// Back into a share after the first or last picture showed, the share's picture shows again.
TEST_F(HC2SCPictureTest, ASlideBackIntoAShareShowsItsPictureAgain) {
    HC2SCDialog& panel = Panel(4);
    struct Step {
        float value;
        int picture;
    };
    // One panel takes all the steps, so what it remembers carries over. Each return to 0.30
    // follows a different picture and must redraw picture 1 instead of passing for no change.
    for (const Step step : {Step{0.30f, 1}, Step{0.10f, 0}, Step{0.30f, 1}, Step{1.0f, 3}, Step{0.80f, 3},
                            Step{0.0f, 0}, Step{0.30f, 1}}) {
        panel.CheckToUpdateCurrencyImage(step.value);
        EXPECT_EQ(panel.CurrencyImage->sprite, panel.CurrencyImages[step.picture]) << step.value;
    }
}

TEST_F(HC2SCPictureTest, APanelWithoutPicturesOrImageIsLeftAlone) {
    HC2SCDialog& none = Panel(0);
    // An empty list has no share to work out and no last picture to fall back on, so the sprite
    // must stay null.
    none.CheckToUpdateCurrencyImage(0.5f);
    EXPECT_EQ(none.CurrencyImage->sprite, nullptr);
    HC2SCDialog& blind = Panel(2);
    blind.CurrencyImage = {};
    blind.CheckToUpdateCurrencyImage(0.5f);
    // Half of two pictures would be picture 1, so an index still at -1 shows that no choice was
    // recorded without an image to draw it on.
    EXPECT_EQ(blind._currentIntIndex, -1);
}

}  // namespace shop_dialogs_test
}  // namespace
