// The interface root's status-panel slide, the web shelf that the back key closes first, the
// soft-guidance arrow, the mini-event buttons, the book's actions and the discount colours taken at start.
#include "platform/UI/StaticInterfaceLayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/UI/BottomButtonsLayerTemplate.h"
#include "platform/UI/InterfaceButton.h"
#include "platform/UI/SoftGuidanceArrowTemplate.h"
#include "platform/UI/TopLeftButtonsLayerTemplate.h"
#include "tests/support/StaticInterfaceLayerFixture.h"

namespace {

using VerrinGamePlatform::UI::ShelfPage;
using VerrinGamePlatform::UI::ShelfSceneLauncher;

// Records what the root asks of the web shelf; keeps the shelf's close request.
class RecordingShelf : public ShelfSceneLauncher {
public:
    // Holds the caller's list by reference, so the record can still be read after the root has
    // dropped the launcher it owns.
    explicit RecordingShelf(std::vector<std::string>& calls) : _calls(calls) {}
    void Open(ShelfPage) override { _calls.push_back("open"); }
    void Preload(ShelfPage) override { _calls.push_back("preload"); }
    void Close() override { _calls.push_back("close"); }

private:
    std::vector<std::string>& _calls;
};

// Adds a count of played sounds to the shared fixture, for checking both that a sound came and
// that none did.
class StaticInterfaceLayerServicesTest : public test::StaticInterfaceLayerFixture {
protected:
    // Counts exact matches since the log was last cleared, so a test that repeats a sound has to
    // allow for the earlier ones.
    int Played(const std::string& id) const {
        return static_cast<int>(std::count(audio.played.begin(), audio.played.end(), id));
    }
};

TEST_F(StaticInterfaceLayerServicesTest, AStatusPanelSlidesAHeightFromItsRestingPlaceAndComesBackToIt) {
    // The panel is 400 high and rests at 30; four steps of a quarter of the slide time.
    struct Case {
        // One direction of the slide, with the heights expected right after the call and after a
        // quarter of the time.
        bool slideIn;
        float atStart;
        float afterFirstStep;
        const char* sound;
    };
    // The way in starts at 30 - 400 = -370 and slows down: 1 - 0.75^4 is about 0.684, so the first
    // quarter covers 273.4 and reaches -96.6. The way out speeds up: 0.25^4 is about 0.004, so the
    // first quarter moves it 1.6, to 28.4.
    const Case cases[] = {
        {true, 30 - 400, 30 - 400 + (1 - 0.75f * 0.75f * 0.75f * 0.75f) * 400, "GUI/Panel_SlideIn"},
        {false, 30, 30 - 0.25f * 0.25f * 0.25f * 0.25f * 400, "GUI/Panel_SlideOut"},
    };
    const double step = root->_entityStatusTransitionTime / 4.0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sound);
        // Starts from the opposite of the wanted state, so the final check of activeSelf proves a
        // change.
        panelObject->setActive(!c.slideIn);
        // The x of 12 and z of 5 are there to be cleared: the animation sets both to 0 and keeps
        // the resting height of 30.
        panelObject->transform().setLocalPosition({12, 30, 5});
        int done = 0;
        root->EntityStatusLayerAnimation(*panelObject, [&done] { ++done; }, c.slideIn);
        // Active in both directions: a panel coming in must be switched on before it moves, and
        // one going out stays visible until the end.
        EXPECT_TRUE(panelObject->activeSelf());
        EXPECT_FLOAT_EQ(panelObject->transform().localPosition().y, c.atStart);
        EXPECT_FLOAT_EQ(panelObject->transform().localPosition().x, 0.0f);
        EXPECT_FLOAT_EQ(panelObject->transform().localPosition().z, 0.0f);
        EXPECT_EQ(Played(c.sound), 1);
        engine.tick(step);  // the first step, on the next frame's time
        EXPECT_FLOAT_EQ(panelObject->transform().localPosition().y, c.afterFirstStep);
        // Three of the four steps are now done, so the callback must not have run yet.
        engine.tickFrames(2, step);
        EXPECT_EQ(done, 0);
        engine.tick(step);
        EXPECT_EQ(done, 1);
        EXPECT_EQ(panelObject->activeSelf(), c.slideIn);
        // A panel that slid out is hidden and then put back at 30. Left below, it would take that
        // lower place as its resting height on the next slide.
        EXPECT_FLOAT_EQ(panelObject->transform().localPosition().y, 30.0f);
    }
}

TEST_F(StaticInterfaceLayerServicesTest, AnInstantChangeAndTheBottomBarShowAtOnceWithoutSound) {
    // The flag serves a single change: the call clears it, together with the menu loading lock, so
    // a later panel would slide again.
    root->_animateInInstantly = true;
    menus.MenuLoadingLockActive = true;
    int done = 0;
    root->EntityStatusLayerAnimation(*panelObject, [&done] { ++done; }, true);
    // No frame has run since the call, so the callback came from within it.
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(panelObject->activeSelf());
    EXPECT_FALSE(root->_animateInInstantly);
    EXPECT_FALSE(menus.MenuLoadingLockActive);

    auto& barTemplate = bar->addComponent<VerrinGamePlatform::UI::BottomButtonsLayerTemplate>();
    eng::SceneObject& badge = bar->createChild("ShopBadge");
    barTemplate.ShopAttentionBadge = badge;
    // Unviewed packs are reported while the badge starts hidden, so it can show only if the bar's
    // return recomputes it.
    barTemplate.hooks.IsThereAnyUnviewedPacks = [] { return true; };
    badge.setActive(false);
    // The instant flag is already cleared here; the bar skips the slide because it is the bar.
    root->EntityStatusLayerAnimation(*bar, [&done] { ++done; }, false);
    EXPECT_FALSE(bar->activeSelf());
    root->EntityStatusLayerAnimation(*bar, [&done] { ++done; }, true);
    EXPECT_TRUE(bar->activeSelf());
    EXPECT_TRUE(badge.activeSelf()) << "the shop badge is recomputed";
    EXPECT_EQ(done, 3);
    EXPECT_EQ(Played("GUI/Panel_SlideIn") + Played("GUI/Panel_SlideOut"), 0);
}

TEST_F(StaticInterfaceLayerServicesTest, TheBackKeyClosesAShowingShelfFirstAndNothingElse) {
    std::vector<std::string> calls;
    std::function<void()> requestClose;
    // The root passes a function that makes the host adapter. Keeping the adapter in requestClose
    // lets the test play the shelf's part and ask for a close later.
    root->shelfLauncherFactory = [&calls, &requestClose](Root::ShelfAdapterFactory createAdapter) {
        std::shared_ptr<VerrinGamePlatform::UI::ShelfHostAdapter> adapter = createAdapter();
        requestClose = [adapter] { adapter->RequestClose(); };
        return std::make_unique<RecordingShelf>(calls);
    };
    // A top-left layer with a settings container, so that hiding the chrome has something to
    // switch off besides the bar.
    eng::SceneObject& topLeft = root->sceneObject().createChild("TopLeft");
    auto& icons = topLeft.addComponent<VerrinGamePlatform::UI::TopLeftButtonsLayerTemplate>();
    eng::SceneObject& settings = topLeft.createChild("Settings");
    icons.SettingsContainer = settings;
    root->_topLeftButtonsLayer = topLeft;
    ShelfSceneLauncher* shelf = root->GetShelfLauncher("user-1");
    ASSERT_NE(shelf, nullptr);
    EXPECT_EQ(root->GetShelfLauncher("user-1"), shelf) << "made once";

    // Stands in for the shelf coming up: the bar and the settings go, and the blocker is switched
    // on.
    root->SetShelfChromeHidden(true);
    EXPECT_TRUE(root->ShelfShowing());
    EXPECT_FALSE(bar->activeSelf());
    EXPECT_FALSE(settings.activeSelf());
    EXPECT_TRUE(blocker->sceneObject().activeSelf());
    // The chrome is back as soon as this returns, without waiting for a frame.
    root->HandleBackButtonPressed();
    EXPECT_FALSE(root->ShelfShowing());
    EXPECT_TRUE(bar->activeSelf());
    EXPECT_TRUE(settings.activeSelf());
    EXPECT_EQ(calls, std::vector<std::string>{"close"});
    EXPECT_TRUE(dialogs.opened.empty()) << "no quit question while the shelf closes";
    // Two more frames show that the key press did not also queue a change of layer.
    Frame(2);
    EXPECT_EQ(root->QueuedLayer(), nullptr);

    // The shelf asks to be closed itself; the clean-up closes an open shelf and forgets the launcher.
    root->SetShelfChromeHidden(true);
    // The request travels from the adapter to the root, which then closes the launcher as it does
    // for the back key; this is the second "close".
    requestClose();
    EXPECT_FALSE(root->ShelfShowing());
    root->SetShelfChromeHidden(true);
    root->CleanUp();
    EXPECT_FALSE(root->ShelfShowing());
    EXPECT_EQ(calls, (std::vector<std::string>{"close", "close", "close"}));
    // With the shelf closed and the launcher forgotten, the key no longer reaches the recorder, so
    // the count stays at three.
    root->HandleBackButtonPressed();
    EXPECT_EQ(calls.size(), 3u);
}

TEST_F(StaticInterfaceLayerServicesTest, TheGuidanceArrowStartsTransparentEachTimeItsLayerShows) {
    // Without a layer the call must answer null instead of failing, since the arrow is looked for
    // below that layer.
    EXPECT_EQ(root->ActivateSoftGuidanceArrow(true), nullptr) << "no layer";
    eng::SceneObject& layer = root->sceneObject().createChild("SoftGuidance");
    eng::SceneObject& arrowObject = layer.createChild("Arrow");
    auto& arrow = arrowObject.addComponent<VerrinGamePlatform::UI::SoftGuidanceArrowTemplate>();
    auto& image = arrowObject.addComponent<eng::Image>();
    arrow.ArrowImage = image;
    layer.setActive(false);
    root->_softGuidanceArrowLayer = layer;
    // A visible alpha is set first, so the 0 read below must come from the activation.
    image.color.a = 0.6f;
    EXPECT_EQ(root->ActivateSoftGuidanceArrow(true), &arrow);
    EXPECT_TRUE(layer.activeSelf());
    EXPECT_FLOAT_EQ(image.color.a, 0.0f);
    // Hiding returns the arrow too, so a caller gets the same object in both directions.
    EXPECT_EQ(root->ActivateSoftGuidanceArrow(false), &arrow);
    EXPECT_FALSE(layer.activeSelf());
}

TEST_F(StaticInterfaceLayerServicesTest, AMiniEventButtonRunsItsActionThenTheSoundAndShowsNewsAsItsBadge) {
    using VerrinGamePlatform::UI::InterfaceButton;
    eng::SceneObject& object = engine.createObject("MiniEventButton");
    auto& engineButton = object.addComponent<eng::Button>();
    eng::SceneObject& badge = object.createChild("Badge");
    auto& button = object.addComponent<InterfaceButton>();
    button.attentionContainer = badge;
    int stale = 0;
    // A listener from before the set-up; it must be removed, or one press would run old and new
    // actions together.
    engineButton.onClick.add(eng::Delegate<>([&stale] { ++stale; }));

    std::vector<std::string> order;
    int starts = 0, destroys = 0;
    // The button is set up twice, as when it is reused. One press must then give one entry in
    // order, which shows that the second set-up replaced the first instead of adding to it.
    for (const bool news : {true, false}) {
        // The entry holds the number of sounds played so far. With none before the press it reads
        // "action 0" and the log then grows to 1, which proves that the action ran before the
        // sound.
        root->SetupMiniEventButton(button, news, [this, &order] { order.push_back("action " + std::to_string(audio.played.size())); },
                                   [&starts] { ++starts; }, [&destroys] { ++destroys; });
        EXPECT_EQ(badge.activeSelf(), news);
    }
    const std::size_t soundsBefore = audio.played.size();
    engineButton.invoke();
    EXPECT_EQ(stale, 0) << "the old listeners are gone";
    EXPECT_EQ(order, std::vector<std::string>{"action " + std::to_string(soundsBefore)});
    ASSERT_EQ(audio.played.size(), soundsBefore + 1);
    EXPECT_EQ(audio.played.back(), "GUI/Button_Activate");
    // The start callback comes with a frame, and once in spite of the two set-ups.
    Frame();
    EXPECT_EQ(starts, 1);
    object.destroy();
    // The destroy callback is checked after a frame, when the destruction has been carried out.
    Frame();
    EXPECT_EQ(destroys, 1);
}

TEST_F(StaticInterfaceLayerServicesTest, TheBookActionsAreKeptForTheBook) {
    std::vector<std::string> eggs;
    // The particle action does nothing here; the test checks that it is kept, while the egg action
    // is also run to show that it is the one handed in.
    root->MenuBookSpeciesSectionActions([&eggs](const std::string& species) { eggs.push_back(species); },
                                        [](eng::Transform&, eng::Vector3) {});
    ASSERT_TRUE(root->MenuBookCreateEggAction());
    ASSERT_TRUE(root->MenuBookParticleEffectAction());
    root->MenuBookCreateEggAction()("Monarch");
    EXPECT_EQ(eggs, std::vector<std::string>{"Monarch"});
}

TEST_F(StaticInterfaceLayerServicesTest, TheDiscountStyleTakesThePanelsOwnColoursAtStart) {
    // The blue parts are 0.3, 0.6 and 1.0, so comparing blue alone tells the three colours apart.
    const eng::Color currency{0.1f, 0.2f, 0.3f, 1.0f};
    const eng::Color missionTime{0.4f, 0.5f, 0.6f, 1.0f};
    const eng::Color unset{1.0f, 1.0f, 1.0f, 1.0f};
    panel->currencyLabel = panelObject->createChild("Currency").addComponent<eng::RichLabel>();
    panel->currencyLabel.get()->color = currency;
    eng::SceneObject& missionObject = engine.createObject("EntityStatusMission");
    // The panel sits on a child, while the root is given the parent, so the root has to search
    // below the layer object to find the label.
    auto& missionPanel = missionObject.createChild("Template").addComponent<Panel>();
    missionPanel.missionTimeLabel = missionObject.createChild("MissionTime").addComponent<eng::RichLabel>();
    missionPanel.missionTimeLabel.get()->color = missionTime;
    for (const bool styled : {true, false}) {
        SCOPED_TRACE(styled);
        eng::SceneObject& canvas = engine.createObject("AnotherRoot");
        auto& started = canvas.addComponent<Root>();
        // The style and both layers must be set before Init, because the colours are taken during
        // the start that follows.
        started._useItalicDiscountStyle = styled;
        started._entityStatusMoth = *panelObject;
        started._entityStatusMission = missionObject;
        started.Init(nullptr, nullptr, &menus, &texts, nullptr, nullptr, nullptr, &audio, nullptr, &dialogs);
        ASSERT_TRUE(FramesUntil([&started] { return started.Started(); }, 10));
        const eng::Color expectedCurrency = styled ? currency : unset;
        const eng::Color expectedMission = styled ? missionTime : unset;
        EXPECT_FLOAT_EQ(started._initialCurrencyColor.b, expectedCurrency.b);
        EXPECT_FLOAT_EQ(started._initialMissionTimeTextColor.b, expectedMission.b);
        // The frame completes the destruction, so the second case does not run beside the first
        // root.
        canvas.destroy();
        Frame();
    }
}

}  // namespace
