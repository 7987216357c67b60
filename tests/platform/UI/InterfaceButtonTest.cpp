// The standard button: its looks, its labels, the cancel countdown that guards a spend, and the
// video-hurry mode.
#include "platform/UI/InterfaceButton.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Groundwell/Core/TimeManager.h"
#include "Groundwell/Data/FoundationUserData.h"
#include "engine/Content/FontAsset.h"
#include "engine/Input/Input.h"
#include "engine/Sprites/Sprite.h"
#include "engine/Sprites/Texture.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/EventSystem/PointerEventData.h"
#include "platform/Data/VerrinLocalSettingsData.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"
#include "platform/UI/IconTextSpacer.h"
#include "platform/UI/SpinnerUI.h"
#include "tests/support/EngineTest.h"
#include "tests/support/StubPlatformServer.h"

namespace {

using VerrinGamePlatform::UI::InterfaceButton;
using VerrinGamePlatform::Managers::AdPlacement;
using VerrinGamePlatform::Managers::MessageIDs;
using VerrinGamePlatform::Managers::MessagePost;

// A server whose connection the test controls. It records who subscribes, so a test can call
// GoOnline or GoOffline on a button itself; changing the flag tells nobody. Unsubscribe leaves the
// list as it is, so an entry may be used only while its button lives.
class OnlineServer : public test::StubPlatformServer {
public:
    bool online = false;
    std::vector<IOfflineSubscribable*> subscribers;
    bool IsDeviceConnectedToANetwork() const override { return online; }
    bool IsOnline() const override { return online; }
    void Subscribe(IOfflineSubscribable* subscriber) override { subscribers.push_back(subscriber); }
    void Unsubscribe(IOfflineSubscribable*) override {}
};

// Stands in for the video service. It keeps the two callbacks instead of running them, so the test
// decides when a video ends and how. They are empty until TryPlayVideo has been called.
class FakeVideos : public VerrinGamePlatform::Managers::IRewardVideoManager {
public:
    Action success, failure;
    std::vector<std::string> watchedContexts;
    int entityHurries = 0;
    bool HasValidAdTokens() const override { return false; }
    // The watch action runs at once and the second action is dropped, so a press goes straight on
    // within the same call.
    void CheckAdTokenWatch(Action onWatch, Action, const std::string& context) override {
        watchedContexts.push_back(context);
        onWatch();
    }
    VideoActions TryPlayVideo(Action onSuccess, Action onFail, AdPlacement) override {
        success = std::move(onSuccess);
        failure = std::move(onFail);
        return {};
    }
    void ClearUIActions() override {}
    void HandleEntityHurryVideoWatched() override { ++entityHurries; }
    void HandleMiniEventPrimaryHurryVideoWatched() override {}
    void HandleMiniEventSecondaryHurryVideoWatched() override {}
};

class InterfaceButtonTest : public test::EngineTest {
protected:
    InterfaceButtonTest() : userData(true), settings(true) {}

    InterfaceButton& MakeButton(bool video = false) {
        eng::SceneObject& object = engine.createObject("HurryButton");
        // Remembered for TearDown; a button made without this would outlive the services it was
        // given.
        buttons.push_back(&object);
        object.addComponent<eng::Button>();
        eng::SceneObject& back = object.createChild("Background");
        // A position off the origin and, below, four different paddings, so the press test can
        // tell an exact return from a reset and would notice two swapped sides.
        back.transform().setLocalPosition({10, 20, 0});
        auto& backImage = back.addComponent<eng::Image>();
        backImage.raycastPadding = {1, 2, 3, 4};
        eng::SceneObject& shade = object.createChild("Shadow");
        auto& shadowImage = shade.addComponent<eng::Image>();
        eng::SceneObject& cancel = object.createChild("Cancel");
        // The cancel container starts hidden, so finding it active after a tap shows that a
        // countdown has started.
        cancel.setActive(false);
        auto& fill = cancel.addComponent<eng::Image>();
        eng::SceneObject& cost = object.createChild("Cost");
        auto& costText = cost.addComponent<eng::RichLabel>();
        eng::SceneObject& effects = object.createChild("Effects");
        auto* made = &object.addComponent<InterfaceButton>();
        made->background = backImage;
        made->shadow = shadowImage;
        made->_cancelContainer = cancel;
        made->_cancelFill = fill;
        made->costLabel = costText;
        made->_hcSpendParticleParent = effects;
        // The effect is an empty object, as only the number of copies made under the parent
        // matters here.
        made->_hcSpendParticleTemplate = {"SpendEffect", [](eng::SceneObject&) {}};
        made->isVideoHurryButton = video;
        // No popup factory is passed here; the tests of the tap-again form call Init a second time
        // to add one.
        made->Init(&time, &userData, nullptr, &server, &settings);
        engine.tick(1.0 / 60.0);
        return *made;
    }

    // The buttons go before the services they were given.
    void TearDown() override {
        // The services are members of this fixture, so C++ destroys them before the base class.
        // Buttons left until then would still hold pointers to them. The frame after destroy()
        // lets the engine finish while the services exist.
        for (eng::SceneObject* object : buttons) object->destroy();
        engine.tick(1.0 / 60.0);
    }

    eng::SceneObject& Catcher() {
        // Made on first use and then shared by every button in the test. It starts inactive, so an
        // active catcher means that a countdown has raised it.
        if (catcher == nullptr) {
            catcher = &engine.createObject("SpendProtection");
            catcher->addComponent<eng::Button>();
            catcher->setActive(false);
        }
        return *catcher;
    }

    void Protect(InterfaceButton& button, int price) {
        // HandleSpendProtection takes no price, so the label's price has to be set for it to
        // compare with the currency held.
        button.SetCostLabel(price);
        // The currency is passed as a function and not as a number, so the button can ask for the
        // amount of the moment when it is tapped.
        button.HandleSpendProtection([this] { ++spends; }, *Catcher().getComponent<eng::Button>(), {},
                                     [this] { return hc; });
        button.AddOnProtectionEndAction([this] { ++protectionEnds; });
    }

    void PressBack() {
        // The key press is queued as one scripted input frame, and the tick after it lets the
        // button see it.
        eng::InputFrame frame;
        frame.escape = true;
        eng::input().script().push(frame);
        engine.tick(1.0 / 60.0);
    }

    static std::size_t Effects(InterfaceButton& button) {
        // The parent starts without children, so this is the number of spend effects made.
        return button._hcSpendParticleParent.get()->childCount();
    }

    Quorrel::Groundwell::Managers::TimeManager time;
    Quorrel::Groundwell::Data::FoundationUserData userData;
    VerrinGamePlatform::Data::VerrinLocalSettingsData settings;
    OnlineServer server;
    FakeVideos videos;
    eng::SceneObject* catcher = nullptr;
    std::vector<eng::SceneObject*> buttons;
    // Well above the price of 100 used here, so a tap is guarded unless a test lowers the amount.
    std::int64_t hc = 1000;
    int spends = 0;
    int protectionEnds = 0;
};

TEST_F(InterfaceButtonTest, DisabledIsHalfAlphaWithoutShadowAndVisualOnlyStillClicks) {
    InterfaceButton& button = MakeButton();
    int clicks = 0;
    // The listener sits on the engine's button, so it counts the clicks that really get through
    // and not the look.
    button.Button()->onClick.add(eng::Delegate<>([&clicks] { ++clicks; }));
    button.SetInteractable(false);
    EXPECT_FLOAT_EQ(button.background.get()->color.a, 0.5f);
    EXPECT_FLOAT_EQ(button.costLabel.get()->color.a, 0.5f);
    EXPECT_FLOAT_EQ(button.shadow.get()->color.a, 0.0f);
    button.Button()->invoke();
    EXPECT_EQ(clicks, 0);
    // Back to full strength first, so that the alpha of 0.5 checked next comes from the
    // visual-only call.
    button.SetInteractable(true);
    // The second argument limits the change to the look: the alpha drops as before, but the click
    // counts.
    button.SetInteractable(false, true);
    EXPECT_FLOAT_EQ(button.background.get()->color.a, 0.5f);
    button.Button()->invoke();
    EXPECT_EQ(clicks, 1);
    button.SetInteractable(true);
    EXPECT_FLOAT_EQ(button.background.get()->color.a, 1.0f);
    EXPECT_FLOAT_EQ(button.shadow.get()->color.a, 1.0f);
}

TEST_F(InterfaceButtonTest, APressMovesTheBackgroundByItsOffsetAndReleaseBringsItExactlyBack) {
    InterfaceButton& button = MakeButton();
    eng::Image& back = *button.background.get();
    button.onPointerDown({});
    // Moved by 5 to the right and 5 down, from (10, 20) to (15, 15).
    EXPECT_EQ(back.sceneObject().transform().localPosition(), (eng::Vector3{15, 15, 0}));
    // Only the first and third paddings follow the sideways move: 1 - 5 = -4 and 3 + 5 = 8. The
    // second and fourth stay as they are, and the release has to restore all four.
    EXPECT_EQ(back.raycastPadding, (eng::Vector4{-4, 2, 8, 4}));
    button.onPointerUp({});
    EXPECT_EQ(back.sceneObject().transform().localPosition(), (eng::Vector3{10, 20, 0}));
    EXPECT_EQ(back.raycastPadding, (eng::Vector4{1, 2, 3, 4}));

    int refused = 0;
    button.NotInteractableAction = [&refused] { ++refused; };
    button.SetInteractable(false);
    // The refusal is reported on the press itself, without waiting for a release, and the
    // background doesn't move.
    button.onPointerDown({});
    EXPECT_EQ(refused, 1);
    EXPECT_EQ(back.sceneObject().transform().localPosition(), (eng::Vector3{10, 20, 0}));
}

TEST_F(InterfaceButtonTest, CostLabelShowsPlainBoostedAndShortenedDiscountPrices) {
    // An original price of -1 means there is none to compare with.
    struct Case {
        int buffed, original;
        bool italic;
        const char* shown;
    };
    // With a higher original price, the plain style strikes the old price out before the new one,
    // while the italic style shows only the new one, in red. Shortening belongs to the italic
    // discount: 1500 from 2000 reads 1.5K, but 1500 with an equal original is no discount and
    // reads 1500.
    const Case cases[] = {
        {120, -1, false, "120"},
        {90, 120, false, "<s>120</s> 90"},
        {90, 120, true, "<i><color=#FF0000FF>90</color></i>"},
        {1500, 2000, true, "<i><color=#FF0000FF>1.5K</color></i>"},
        {1500, 1500, true, "1500"},
    };
    InterfaceButton& button = MakeButton();
    for (const Case& c : cases) {
        // The style has to be chosen before the price is set, as the text is built in that call.
        button._useItalicDiscountStyle = c.italic;
        button.SetCostLabel(c.buffed, c.original);
        EXPECT_EQ(button.costLabel.get()->text, c.shown) << c.buffed << " / " << c.original;
        // PriceValue gives the reduced price as a full number, 1500, even where the label reads
        // 1.5K.
        EXPECT_EQ(button.PriceValue(), c.buffed);
    }
}

TEST_F(InterfaceButtonTest, TimeLeftShowsMinutesAndSecondsAndEndsOnceUnderASecond) {
    InterfaceButton& button = MakeButton();
    time.set_Epoch(10000);
    const std::int64_t now = time.GetCurrentTimestamp();
    eng::RichLabel& label = *button.costLabel.get();
    int ended = 0;
    // Started now with 75 seconds to run: 75 is 1 minute and 15 seconds, and the end action isn't
    // called.
    button.UpdateTimeLeft(&label, static_cast<int>(now), 75, [&ended] { ++ended; });
    EXPECT_EQ(label.text, "01:15");
    EXPECT_EQ(ended, 0);
    // Started 75 seconds ago, so nothing is left. The end action runs inside this call, once.
    button.UpdateTimeLeft(&label, static_cast<int>(now) - 75, 75, [&ended] { ++ended; });
    EXPECT_EQ(label.text, "00:00");
    EXPECT_EQ(ended, 1);
}

TEST_F(InterfaceButtonTest, WithoutCancelTimeTheFirstTapSpendsAndEndsTheProtection) {
    // Zero seconds leaves no time in which to cancel, so no countdown is started.
    userData.CancelSeconds.SetValue(0.0f);
    InterfaceButton& button = MakeButton();
    Protect(button, 100);
    button.Button()->invoke();
    EXPECT_EQ(spends, 1);
    // The protection counts as ended here because the spend went through it. Compare the shortage
    // test, where the spend action runs and this stays 0.
    EXPECT_EQ(protectionEnds, 1);
    EXPECT_EQ(Effects(button), 1u);
    EXPECT_FALSE(Catcher().activeSelf());
}

TEST_F(InterfaceButtonTest, ASecondTapOrATapElsewhereCancelsTheCountdown) {
    InterfaceButton& button = MakeButton();
    // Both ways run on one button, so the second round also shows that a cancelled countdown
    // leaves it ready to be set up and used again.
    for (const char* how : {"second tap", "catcher"}) {
        SCOPED_TRACE(how);
        Protect(button, 100);
        button.Button()->invoke();
        EXPECT_TRUE(button.IsFirstPress());
        EXPECT_TRUE(Catcher().activeSelf());
        EXPECT_TRUE(button._cancelContainer.get()->activeSelf());
        // Half-way through the countdown of one second, so it is still open to cancelling.
        engine.tickSeconds(0.5);
        // Wrapped in a string because comparing two char pointers would compare addresses and not
        // text.
        if (std::string(how) == "catcher")
            Catcher().getComponent<eng::Button>()->invoke();
        else
            button.Button()->invoke();
        EXPECT_FALSE(button.IsFirstPress());
        EXPECT_FALSE(Catcher().activeSelf());
        // Long past the end of the countdown, so one that was hidden but still running would have
        // spent by now.
        engine.tickSeconds(2.0);
        EXPECT_EQ(spends, 0);
        EXPECT_EQ(Effects(button), 0u);
    }
}

TEST_F(InterfaceButtonTest, AnUntouchedCountdownSpendsAfterASecondWithItsEffect) {
    InterfaceButton& button = MakeButton();
    Protect(button, 100);
    button.Button()->invoke();
    // The test leaves CancelSeconds at its default, so these times depend on it: nothing at 0.9
    // seconds, spent by 1.1.
    engine.tickSeconds(0.9);
    EXPECT_EQ(spends, 0);
    // The ring fills as time passes, so at 0.9 of the second it is more than 0.8 full.
    EXPECT_GT(button._cancelFill.get()->fillAmount(), 0.8f);
    engine.tickSeconds(0.2);
    EXPECT_EQ(spends, 1);
    EXPECT_EQ(protectionEnds, 1);
    EXPECT_EQ(Effects(button), 1u);
    // The spend must clear everything the first tap raised: the pressed state, the catcher and the
    // cancel container. A catcher left active would still be there to take later taps.
    EXPECT_FALSE(button.IsFirstPress());
    EXPECT_FALSE(Catcher().activeSelf());
    EXPECT_FALSE(button._cancelContainer.get()->activeSelf());
}

TEST_F(InterfaceButtonTest, TooLittleCurrencySpendsAtOnceSoTheOwnerShowsTheShortage) {
    InterfaceButton& button = MakeButton();
    // 50 held against a price of 100. A countdown would only delay the news, so the spend action
    // runs on the first tap.
    hc = 50;
    Protect(button, 100);
    button.Button()->invoke();
    EXPECT_EQ(spends, 1);
    // The protection never began, so its end action isn't called.
    EXPECT_EQ(protectionEnds, 0);
    EXPECT_FALSE(button.IsFirstPress());
}

TEST_F(InterfaceButtonTest, TheBackKeyCancelsOnlyARunningCountdown) {
    InterfaceButton& button = MakeButton();
    // Set up again and again, as a status panel does each time it opens.
    for (int i = 0; i < 3; ++i) Protect(button, 100);
    // Back is pressed with no countdown running. It must change nothing, even after three set-ups.
    PressBack();
    EXPECT_FALSE(button.IsFirstPress());
    // The next tap is still a first tap: it starts the countdown, which spends once.
    button.Button()->invoke();
    EXPECT_TRUE(button.IsFirstPress());
    PressBack();
    EXPECT_FALSE(button.IsFirstPress());
    // A tap after the cancel starts a new countdown, which runs out within the 1.2 seconds. A
    // single spend shows that the repeated set-ups replace each other and don't add up.
    button.Button()->invoke();
    engine.tickSeconds(1.2);
    EXPECT_EQ(spends, 1);
}

TEST_F(InterfaceButtonTest, AVideoButtonIsEnabledOnlyOnlineAndAFailedVideoLeavesItDisabled) {
    InterfaceButton& button = MakeButton(true);
    int watched = 0;
    // The server starts offline, so the button comes out of its set-up disabled and waits to be
    // told of a connection.
    button.SetUpVideoHurryButton([&watched] { ++watched; }, &videos, nullptr, 0, AdPlacement::HURRY_EGG, {});
    EXPECT_FALSE(button.Interactable());
    // This has to stop the test on failure, since front() on an empty list is undefined.
    ASSERT_EQ(server.subscribers.size(), 1u);
    // The server's own flag stays false, so it is this call that enables the button.
    server.subscribers.front()->GoOnline();
    EXPECT_TRUE(button.Interactable());
    int hidden = 0;
    // Kept in a named variable because the same delegate is needed again to stop listening.
    const eng::Delegate<> onHidden([&hidden] { ++hidden; });
    MessagePost<>::Instance().Listen(MessageIDs::HurryButtonHidden, onHidden);

    auto& spinner = engine.createObject("spinner").addComponent<VerrinGamePlatform::UI::SpinnerUI>();
    button._spinner = spinner;
    button.Button()->invoke();
    // The context passed on is the name of the ad placement.
    EXPECT_EQ(videos.watchedContexts, (std::vector<std::string>{"HURRY_EGG"}));
    EXPECT_FALSE(button.Interactable());
    EXPECT_TRUE(spinner._isSpinning && spinner.sceneObject().activeSelf()) << "the spinner waits with the video";
    // Ends the video without success: the hidden message goes out, the spinner stops, and the
    // button stays disabled until it is set up again.
    videos.failure();
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(button.Interactable());
    EXPECT_EQ(watched, 0);
    EXPECT_FALSE(spinner._isSpinning || spinner.sceneObject().activeSelf());

    button.SetUpVideoHurryButton([&watched] { ++watched; }, &videos, nullptr, 0, AdPlacement::HURRY_EGG, {});
    button.Button()->invoke();
    videos.success();
    EXPECT_EQ(watched, 1);
    EXPECT_EQ(videos.entityHurries, 1);
    server.subscribers.front()->GoOffline();
    EXPECT_FALSE(button.Interactable());
    // The message post is shared through Instance() and the delegate refers to a local counter, so
    // it must be removed before the test returns.
    MessagePost<>::Instance().Unlisten(MessageIDs::HurryButtonHidden, onHidden);
}

TEST_F(InterfaceButtonTest, TheStyleGivesEveryPartItsSpriteAndEveryLabelItsFontSizesAndStyle) {
    // The checks compare sprites by pointer or by null, so a tiny made-up texture is enough.
    const auto sprite = [](const char* name) {
        eng::SpriteDefinition definition;
        definition.name = name;
        definition.rect = {0, 0, 8, 8};
        return std::make_shared<eng::Sprite>(definition, std::make_shared<eng::Texture>("Atlas", 8, 8));
    };
    auto style = std::make_shared<VerrinGamePlatform::UI::InterfaceButtonConfig>();
    style->backgroundSprite = sprite("Back");
    style->shadowSprite = sprite("Shade");
    style->cancelCircleSprite = sprite("Circle");
    const auto font = [](const char* name) { return std::make_shared<eng::FontAsset>(name, eng::FontMetrics{}); };
    style->internalFontAsset = font("Inside");
    style->internalFontMat = "Inside Outline";
    style->internalFontMin = 20;
    style->internalFontMax = 40;
    style->internalFontStyle = eng::FontStyles::Bold;
    style->costFontAsset = font("Digits");
    style->costFontMat = "Digits Material";
    style->costFontMin = 10;
    style->costFontMax = 30;
    style->costFontStyle = eng::FontStyles::Italic;
    // Sizes and a style for the cancel label but no font or material, to test that a gap in the
    // style leaves the label's own values alone.
    style->cancelFontMin = 12;
    style->cancelFontMax = 24;
    style->cancelFontStyle = eng::FontStyles::UpperCase;

    struct Made {
        InterfaceButton* button;
        eng::RichLabel *internal, *cancel;
    };
    // Builds a button without calling Init: the style is applied on the first frame and needs none
    // of the services. The style and ignoreConfig must therefore be set before the tick.
    const auto make = [this, &style](bool ignore) {
        eng::SceneObject& object = engine.createObject("StyledButton");
        buttons.push_back(&object);
        object.addComponent<eng::Button>();
        auto& back = object.createChild("Background").addComponent<eng::Image>();
        auto& shade = object.createChild("Shadow").addComponent<eng::Image>();
        auto& fill = object.createChild("Fill").addComponent<eng::Image>();
        auto& internal = object.createChild("Text").addComponent<eng::RichLabel>();
        auto& cost = object.createChild("Cost").addComponent<eng::RichLabel>();
        auto& cancel = object.createChild("Cancel").addComponent<eng::RichLabel>();
        // A font of its own, which the style must not clear. The expected "Timer Material" below
        // is the material that comes with it.
        cancel.setFont(std::make_shared<eng::FontAsset>("Timer", eng::FontMetrics{}));
        auto& made = object.addComponent<InterfaceButton>();
        made.background = back;
        made.shadow = shade;
        made._cancelFill = fill;
        made.internalLabel = internal;
        made.costLabel = cost;
        made.cancelLabel = cancel;
        made.Config = style;
        made.ignoreConfig = ignore;
        engine.tick(1.0 / 60.0);
        return Made{&made, &internal, &cancel};
    };

    const Made styled = make(false);
    EXPECT_EQ(styled.button->background.get()->sprite, style->backgroundSprite);
    EXPECT_EQ(styled.button->shadow.get()->sprite, style->shadowSprite);
    EXPECT_EQ(styled.button->_cancelFill.get()->sprite, style->cancelCircleSprite);
    struct Role {
        const eng::RichLabel* label;
        const char* font;
        const char* material;
        float min, max;
        eng::FontStyles fontStyle;
    };
    const Role roles[] = {
        {styled.internal, "Inside", "Inside Outline", 20, 40, eng::FontStyles::Bold},
        {styled.button->costLabel.get(), "Digits", "Digits Material", 10, 30, eng::FontStyles::Italic},
        // No font or material for the cancel label in the style: it keeps its own.
        {styled.cancel, "Timer", "Timer Material", 12, 24, eng::FontStyles::UpperCase},
    };
    for (const Role& role : roles) {
        SCOPED_TRACE(role.font);
        // Stops here on a missing font, as the next line reads its name.
        ASSERT_NE(role.label->font, nullptr);
        EXPECT_EQ(role.label->font->name(), role.font);
        EXPECT_EQ(role.label->sharedMaterial, role.material);
        EXPECT_FLOAT_EQ(role.label->fontSizeMin, role.min);
        EXPECT_FLOAT_EQ(role.label->fontSizeMax, role.max);
        EXPECT_EQ(role.label->fontStyle, role.fontStyle);
    }

    // The same style with ignoreConfig set: neither the sprites nor the label fonts are touched.
    const Made own = make(true);
    EXPECT_EQ(own.button->background.get()->sprite, nullptr) << "a button that keeps its look";
    EXPECT_EQ(own.internal->font, nullptr);
}

// The form follows the button's setting, which starts as the platform's switch (off in this game).
TEST_F(InterfaceButtonTest, SpendProtectionTakesTheTapAgainFormOnlyWhereTheButtonIsSetToIt) {
    const VerrinGamePlatform::UI::TapAgainToConfirmPopup::Factory popups(
        {"Popup", [](eng::SceneObject& copy) { copy.addComponent<VerrinGamePlatform::UI::TapAgainToConfirmPopup>(); }});
    auto* factory = const_cast<VerrinGamePlatform::UI::TapAgainToConfirmPopup::Factory*>(&popups);
    InterfaceButton& countdown = MakeButton();
    EXPECT_FALSE(countdown.UseTapAgainSpendProtection);
    // A second Init on the same button, now with the popup factory. The countdown form must not
    // use it even though it is there.
    countdown.Init(&time, &userData, nullptr, &server, &settings, factory);
    Protect(countdown, 100);
    countdown.Button()->invoke();
    EXPECT_TRUE(countdown.IsFirstPress()) << "the cancel countdown runs";
    // No popup has been made, since that form never asks the factory for one.
    EXPECT_EQ(countdown.TapAgainPopup(), nullptr);
    countdown.Button()->invoke();
    EXPECT_FALSE(countdown.IsFirstPress()) << "a second tap cancels the countdown";

    InterfaceButton& tapAgain = MakeButton();
    // The setting has to be made before Protect, which is where the form is chosen.
    tapAgain.UseTapAgainSpendProtection = true;
    tapAgain.Init(&time, &userData, nullptr, &server, &settings, factory);
    Protect(tapAgain, 100);
    tapAgain.Button()->invoke();
    // This state belongs to the countdown, so the tap-again form leaves it off and counts taps
    // instead.
    EXPECT_FALSE(tapAgain.IsFirstPress());
    ASSERT_NE(tapAgain.TapAgainPopup(), nullptr);
    EXPECT_EQ(tapAgain.TapCount(), 1);
    // Left alone, the window closes 2.5 s after the first tap.
    engine.tickSeconds(2.4);
    EXPECT_EQ(tapAgain.TapCount(), 1);
    // That makes 2.6 seconds since the tap, just past the 2.5, and the count falls back to 0.
    engine.tickSeconds(0.2);
    EXPECT_EQ(tapAgain.TapCount(), 0);
    EXPECT_FALSE(tapAgain.TapAgainPopup()->sceneObject().activeSelf());
    // Two taps 1 s apart spend once and stop the popup at once.
    tapAgain.Button()->invoke();
    engine.tickSeconds(1.0);
    tapAgain.Button()->invoke();
    EXPECT_EQ(spends, 1);
    // The popup is stopped by the spend itself, without waiting for the rest of its time.
    EXPECT_FALSE(tapAgain.TapAgainPopup()->SequenceRunning());
    EXPECT_FALSE(tapAgain.TapAgainPopup()->sceneObject().activeSelf());
}

TEST_F(InterfaceButtonTest, TapAgainSpendsOnTheSecondTapWhileThePopupShowsAndStartsOverWhenItCloses) {
    const VerrinGamePlatform::UI::TapAgainToConfirmPopup::Factory popups(
        {"Popup", [](eng::SceneObject& copy) { copy.addComponent<VerrinGamePlatform::UI::TapAgainToConfirmPopup>(); }});
    InterfaceButton& button = MakeButton();
    button.Init(&time, &userData, nullptr, &server, &settings,
                const_cast<VerrinGamePlatform::UI::TapAgainToConfirmPopup::Factory*>(&popups));
    button.SetCostLabel(100);
    // Sets the tap-again form up directly, so the button's own setting plays no part. It takes no
    // catcher, because an unanswered first tap runs out by itself.
    button.HandleSpendProtectionTapAgain([this] { ++spends; }, {}, [this] { return hc; });

    button.Button()->invoke();
    ASSERT_NE(button.TapAgainPopup(), nullptr);
    // The popup is made under the button that was tapped. Comparing the addresses of the
    // transforms shows it is the very same object.
    EXPECT_EQ(&button.TapAgainPopup()->sceneObject().parent()->transform(), &button.sceneObject().transform());
    EXPECT_TRUE(button.TapAgainPopup()->sceneObject().activeSelf());
    EXPECT_EQ(button.TapCount(), 1);
    EXPECT_EQ(spends, 0);
    engine.tickSeconds(1.0);
    button.Button()->invoke();
    EXPECT_EQ(spends, 1);
    // The count goes back to 0 with the spend, so a third tap is a first tap and can't spend by
    // itself.
    EXPECT_EQ(button.TapCount(), 0);
    EXPECT_FALSE(button.TapAgainPopup()->sceneObject().activeSelf()) << "stopped and reset";

    // Left alone, the popup closes by itself and the next tap is a first tap again.
    button.Button()->invoke();
    EXPECT_EQ(button.TapCount(), 1);
    engine.tickSeconds(2.7);
    EXPECT_EQ(button.TapCount(), 0);
    // This tap comes after the popup has closed, so it only opens a new one: the total stays at 1.
    button.Button()->invoke();
    EXPECT_EQ(spends, 1);

    struct Case {
        std::int64_t hc;
        bool protection;
        const char* why;
    };
    const Case spendsAtOnce[] = {{50, true, "too little currency"}, {1000, false, "protection switched off"}};
    for (const Case& c : spendsAtOnce) {
        // The tap above left the count at 1. Without this reset, the first case would spend as a
        // second tap and prove nothing.
        button.ResetTapCount();
        // Changed after the set-up and still effective, as the amount is asked for when the button
        // is tapped. The second case goes back to 1000, so only the switched-off protection can
        // explain its spend.
        hc = c.hc;
        settings.HCSpendProtection.SetValue(c.protection);
        const int before = spends;
        button.Button()->invoke();
        EXPECT_EQ(spends, before + 1) << c.why;
    }
}

TEST_F(InterfaceButtonTest, ANewPriceLaysTheCostIconAndTextOutAgain) {
    InterfaceButton& button = MakeButton();
    eng::SceneObject& cost = button.costLabel.get()->sceneObject();
    // The label starts with a width of 0, so any width found later was set by the spacer.
    cost.addComponent<eng::UiRect>().setSizeDelta({0, 30});
    eng::FontMetrics digits;
    digits.pointSize = 36;
    digits.advance = 20;
    button.costLabel.get()->setFont(std::make_shared<eng::FontAsset>("Digits", digits));
    eng::SceneObject& container = button.sceneObject().createChild("CostContainer");
    container.addComponent<eng::UiRect>().setSizeDelta({300, 40});
    auto& spacer = container.addComponent<VerrinGamePlatform::UI::IconTextSpacer>();
    spacer.rectTransform = *container.getComponent<eng::UiRect>();
    spacer.text = *button.costLabel.get();
    button._costIconSpacer = spacer;
    // Nobody calls the spacer here: setting the price is what makes it lay out again, which is
    // needed because the text's width changes with the price.
    button.SetCostLabel(120);
    EXPECT_FLOAT_EQ(cost.getComponent<eng::UiRect>()->sizeDelta().x, 300) << "no icon: the whole width";
    eng::SceneObject& iconObject = container.createChild("Icon");
    iconObject.addComponent<eng::UiRect>().setSizeDelta({40, 40});
    spacer.iconImage = iconObject.addComponent<eng::Image>();
    // The icon joined after the first layout and is only taken into account at this next price.
    // With the spacing left at its default, the text gets 300 - 40 = 260.
    button.SetCostLabel(1500);
    EXPECT_FLOAT_EQ(cost.getComponent<eng::UiRect>()->sizeDelta().x, 300 - 40) << "beside the icon: what it leaves";
}

}  // namespace
