// The interface root's layer machine: the frames of a change, deferred requests, owners, the
// spend-protection catcher, menus sliding in and out, and the idle root before the game scene loads.
#include "platform/UI/StaticInterfaceLayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/Entities/GameEntity.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"
#include "tests/support/StaticInterfaceLayerFixture.h"

namespace {

// Steps the interface root frame by frame and checks its state, current layer, queued layer and
// panel owner along the way. A request is accepted into a queue during the call, and the frames
// that follow carry it through AnimatingOut, NoLayerVisible and AnimatingIn back to LayerVisible.
// The tests share the fixture's bar, panel, menus, blocker and catcher, and they wait on Settled
// as well as on the current layer, because a layer becomes current one frame before the state
// returns to LayerVisible. The last test calls the slide methods directly to pin their positions.
class StaticInterfaceLayerTest : public test::StaticInterfaceLayerFixture {
protected:
    // Notes each panel message on the bus as "on <id>" or "off <id>".
    static void HearPanelMessages(std::vector<std::string>& told) {
        // The listeners keep a reference to the caller's list, so told must outlive the last panel
        // message sent in the test.
        auto& bus = VerrinGamePlatform::Managers::MessagePost<std::string>::Instance();
        bus.Listen(VerrinGamePlatform::Managers::MessageIDs::OnStatusPanelEnabled,
                   eng::Delegate<const std::string&>(
                       [&told](const std::string& id) { told.push_back("on " + id); }));
        bus.Listen(VerrinGamePlatform::Managers::MessageIDs::OnStatusPanelDisabled,
                   eng::Delegate<const std::string&>(
                       [&told](const std::string& id) { told.push_back("off " + id); }));
    }
};

TEST_F(StaticInterfaceLayerTest, AStatusPanelReplacesTheBottomBarFrameByFrame) {
    ASSERT_TRUE(root->Started());
    EXPECT_EQ(root->CurrentLayer(), bar);
    EXPECT_FALSE(buttons->activeSelf());
    std::vector<bool> opening;
    eng::Connection heard = root->OnAnyUIOpening.connect([&opening](bool ui) { opening.push_back(ui); });
    auto& owner = Entity("g1");
    root->SetQueuedLayer(panelObject, std::nullopt, &owner);
    // The call has queued the panel and nothing more; the state moves with the first frame.
    EXPECT_EQ(root->CurrentState(), "LayerVisible");

    // The bar goes in a single frame: it is already inactive, with no layer current, while the
    // state still reads AnimatingOut.
    Frame();
    EXPECT_EQ(root->CurrentState(), "AnimatingOut");
    EXPECT_FALSE(bar->activeSelf());
    EXPECT_EQ(root->CurrentLayer(), nullptr);
    Frame();
    EXPECT_EQ(root->CurrentState(), "NoLayerVisible");
    // The third frame activates the panel and starts its slide. Until that slide ends the panel is
    // not the current layer.
    Frame();
    EXPECT_EQ(root->CurrentState(), "AnimatingIn");
    EXPECT_TRUE(panelObject->activeSelf());
    EXPECT_TRUE(root->Animating());
    // The change has passed through three states by now and signalled once, so a listener may
    // treat each true as one opening.
    EXPECT_EQ(opening, (std::vector<bool>{true}));

    // The limit of 60 frames makes a slide that does not end fail the test here.
    ASSERT_TRUE(FramesUntil([this] { return !root->Animating(); }, 60));
    EXPECT_EQ(root->CurrentLayer(), panelObject);
    // The panel becomes current when its slide ends, yet the state follows one frame later. Code
    // that waits on Animating alone therefore stops a frame too early.
    EXPECT_EQ(root->CurrentState(), "AnimatingIn");
    Frame();
    EXPECT_EQ(root->CurrentState(), "LayerVisible");
    EXPECT_FALSE(root->ChangingLayer());
    EXPECT_FLOAT_EQ(panelObject->transform().localPosition().y, 0.0f);
    // The owner is held in two places, on the panel and as the entity the root listens to, and
    // both must name the same entity.
    EXPECT_EQ(panel->owner(), &owner);
    EXPECT_EQ(root->CurrentListeningGameEntity(), &owner);
}

TEST_F(StaticInterfaceLayerTest, OfTwoRequestsDuringAnAnimationOnlyTheLaterSurvives) {
    auto& first = Entity("g1");
    root->SetQueuedLayer(panelObject, std::nullopt, &first);
    // As in the test above, three frames reach AnimatingIn, so the requests below arrive in the
    // middle of a slide and are deferred.
    Frame(3);
    ASSERT_TRUE(root->Animating());
    root->OpenBottomButtons();                                    // earlier: dropped
    root->SetQueuedLayer(panelObject, std::nullopt, nullptr);     // later: the current layer once it is in
    root->OpenBottomButtons();                                    // the last: survives
    ASSERT_TRUE(FramesUntil([this] { return root->CurrentLayer() == panelObject; }));
    // The deferred request runs as the panel arrives, and a second change follows.
    EXPECT_EQ(root->QueuedLayer(), bar);
    // Both conditions are needed: the bar must be the current layer and the machine must be at
    // rest before the panel's state is checked.
    ASSERT_TRUE(FramesUntil([this] { return root->CurrentLayer() == bar && Settled(); }));
    // The spare frames give a request that should have been dropped time to show itself as another
    // queued layer.
    Frame(5);
    EXPECT_EQ(root->QueuedLayer(), nullptr);
    EXPECT_EQ(root->CurrentLayer(), bar);
    EXPECT_TRUE(bar->activeSelf());
    EXPECT_FALSE(panelObject->activeSelf());
    // The panel going out for another layer lost its owner.
    EXPECT_EQ(panel->owner(), nullptr);
}

TEST_F(StaticInterfaceLayerTest, ANewOwnerQueuesTheShownPanelAgainAndTheSameOwnerDoesNot) {
    auto& first = Entity("g1");
    auto& second = Entity("g2");
    std::vector<std::string> told;
    HearPanelMessages(told);

    root->SetQueuedLayer(panelObject, std::nullopt, &first);
    ASSERT_TRUE(FramesUntil([this] { return root->CurrentLayer() == panelObject && Settled(); }));
    // The panel is shown for this owner already, so there is nothing to change and the queue stays
    // empty.
    root->SetQueuedLayer(panelObject, std::nullopt, &first);
    EXPECT_EQ(root->QueuedLayer(), nullptr);
    root->SetQueuedLayer(panelObject, std::nullopt, &second);
    EXPECT_EQ(root->QueuedLayer(), panelObject);
    // No frame has run since the new owner was given, so the messages are sent inside the call.
    // The old owner's "off" comes before the new owner's "on".
    EXPECT_EQ(told, (std::vector<std::string>{"on g1", "off g1", "on g2"}));
    // The panel is current both before and after this change, so waiting for it as the current
    // layer could succeed at once. The wait looks at the queue instead.
    ASSERT_TRUE(FramesUntil([this] { return root->QueuedLayer() == nullptr && Settled(); }));
    EXPECT_EQ(root->CurrentLayer(), panelObject);
    EXPECT_EQ(panel->owner(), &second);
}

// An entity that notes each spotlight call in the same list the bus messages go to.
class SpotlitEntity : public VerrinGamePlatform::Entities::GameEntity {
public:
    // Must be set before the panel shows the entity, since the spotlight call uses it without a
    // check.
    std::vector<std::string>* told = nullptr;
    void OnStatusPanelSpotlight(bool hasSpotlight) override {
        told->push_back(std::string(hasSpotlight ? "lit " : "unlit ") + data.GUID.value_or(""));
    }
};

TEST_F(StaticInterfaceLayerTest, ThePanelSpotlightsTheEntityItStartsShowingAndUnlightsTheOneItStops) {
    std::vector<std::string> told;
    // The component is created by addComponent without arguments, so the id and the shared list
    // are filled in afterwards.
    auto made = [&](const std::string& id) -> SpotlitEntity& {
        auto& entity = engine.createObject("Entity" + id).addComponent<SpotlitEntity>();
        entity.data.GUID = id;
        entity.told = &told;
        return entity;
    };
    SpotlitEntity& first = made("g1");
    SpotlitEntity& second = made("g2");
    HearPanelMessages(told);

    root->SetQueuedLayer(panelObject, std::nullopt, &first);
    ASSERT_TRUE(FramesUntil([this] { return root->CurrentLayer() == panelObject && Settled(); }));
    root->SetQueuedLayer(panelObject, std::nullopt, &first);
    EXPECT_EQ(told, (std::vector<std::string>{"lit g1", "on g1"})) << "the same owner is not lit again";
    root->SetQueuedLayer(panelObject, std::nullopt, &second);
    ASSERT_TRUE(FramesUntil([this] { return root->QueuedLayer() == nullptr && Settled(); }));
    // One shared list pins the order between two channels: the entity hears of the spotlight
    // before the bus does, and the old entity is finished with before the new one starts.
    EXPECT_EQ(told, (std::vector<std::string>{"lit g1", "on g1", "unlit g1", "off g1", "lit g2", "on g2"}));

    // The panel going out for the bottom bar stops showing its entity.
    told.clear();
    root->OpenBottomButtons();
    ASSERT_TRUE(FramesUntil([this] { return root->CurrentLayer() == bar && Settled(); }));
    EXPECT_EQ(told, (std::vector<std::string>{"unlit g2", "off g2"}));
    EXPECT_EQ(panel->owner(), nullptr);

    // An owner that has gone is told nothing.
    panel->SetOwner(&first);
    // The frame after destroy lets the entity go while the panel still has it as owner. The list
    // is then cleared, so an "unlit g1" or "off g1" from the next SetOwner would show.
    first.sceneObject().destroy();
    Frame();
    told.clear();
    panel->SetOwner(&second);
    EXPECT_EQ(told, (std::vector<std::string>{"lit g2", "on g2"}));
}

TEST_F(StaticInterfaceLayerTest, TheSpendProtectionCatcherBlocksEveryChange) {
    // Even the forced request is refused while the catcher is active. A refusal leaves no trace:
    // nothing is queued and the panel gets no owner, so nothing starts later when frames run.
    catcher->setActive(true);
    auto& owner = Entity("g1");
    root->SetQueuedLayer(panelObject, eng::Vector3{1, 2, 3}, &owner);
    root->ForceOpenBottomButtons();
    EXPECT_EQ(root->QueuedLayer(), nullptr);
    EXPECT_EQ(panel->owner(), nullptr);
    Frame(5);
    EXPECT_EQ(root->CurrentState(), "LayerVisible");
    EXPECT_EQ(root->CurrentLayer(), bar);
}

TEST_F(StaticInterfaceLayerTest, NothingMovesBeforeTheGameSceneHasLoaded) {
    // The request is still accepted and stays queued; only the frames ignore it. Once the flag is
    // set, the next frame starts the change without a new request.
    root->GameSceneLoaded = false;
    root->SetQueuedLayer(panelObject);
    Frame(10);
    EXPECT_EQ(root->CurrentState(), "LayerVisible");
    EXPECT_EQ(root->QueuedLayer(), panelObject);
    EXPECT_TRUE(bar->activeSelf());
    root->GameSceneLoaded = true;
    Frame();
    EXPECT_EQ(root->CurrentState(), "AnimatingOut");
}

TEST_F(StaticInterfaceLayerTest, MenusSlideFromTheirSideWithTheBlockerAndSayWhenTheyHaveGone) {
    struct Case {
        const char* key;
        float side;  // the sign of the start place
    };
    std::vector<bool> menuOpen;
    eng::Connection heard = root->OnMenuOpen.connect([&menuOpen](bool open) { menuOpen.push_back(open); });
    // The second menu runs on what the first left behind, so each round must end with the bar
    // current and the blocker hidden.
    for (const Case& c : {Case{"SHOP", 1.0f}, Case{"BOOK", -1.0f}}) {
        SCOPED_TRACE(c.key);
        menuOpen.clear();
        eng::SceneObject* menu = OpenMenu(c.key);
        ASSERT_NE(menu, nullptr);
        // Stops in the frame where the slide begins, while the container is still away from its
        // rest place.
        ASSERT_TRUE(FramesUntil([this] { return root->CurrentState() == "AnimatingIn"; }));
        auto* container = menu->getComponent<View>()->rootContainer.get()->getComponent<eng::UiRect>();
        // Multiplying by the side folds both directions into one check: for BOOK a negative x
        // times -1 is positive.
        EXPECT_GT(container->anchoredPosition().x * c.side, 0.0f);
        EXPECT_TRUE(blocker->sceneObject().activeSelf());
        ASSERT_TRUE(FramesUntil([this, menu] { return root->CurrentLayer() == menu && Settled(); }));
        EXPECT_FLOAT_EQ(container->anchoredPosition().x, 0.0f);
        EXPECT_FALSE(root->NoMenuShowing());
        Frame(2);
        EXPECT_FALSE(menus.MenuLoadingLockActive);
        EXPECT_NEAR(blocker->color.a, 0.5f, 1e-5f);

        root->OpenBottomButtons();
        ASSERT_TRUE(FramesUntil([this] { return root->CurrentLayer() == bar && Settled(); }));
        EXPECT_FALSE(menu->activeSelf());
        EXPECT_TRUE(root->NoMenuShowing());
        // The blocker is not tied to the menu's own slide and gets 30 more frames to be hidden.
        Frame(30);
        EXPECT_FALSE(blocker->sceneObject().activeSelf());
        EXPECT_EQ(menuOpen, (std::vector<bool>{true, false}));
    }
    // The played list is not cleared between rounds, so two means one slide-in sound for each
    // menu's whole round trip.
    EXPECT_EQ(std::count(audio.played.begin(), audio.played.end(), "GUI/Panel_SlideIn"), 2);
}

TEST_F(StaticInterfaceLayerTest, AMenuAskedToComeInInstantlyIsShownAtOnce) {
    root->_animateInInstantly = true;
    eng::SceneObject* menu = OpenMenu("SHOP");
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(FramesUntil([this] { return root->CurrentState() == "AnimatingIn"; }));
    // One frame after AnimatingIn begins the menu is already current, the loading lock is released
    // and no sound was played.
    Frame();
    EXPECT_EQ(root->CurrentLayer(), menu);
    EXPECT_FALSE(menus.MenuLoadingLockActive);
    EXPECT_TRUE(audio.played.empty());
}

// The menu slide and the status panel's slide at 0.0625 s frames, a quarter of their 0.25 s: the call
// leaves the layer where it starts, each following frame takes one step on its own time, and the fourth
// ends the slide. A 1000-wide menu and the fixture's 400-high panel.
TEST_F(StaticInterfaceLayerTest, SlidesStartWhereTheyAreAndTakeOneStepEachFollowingFrame) {
    // The rect's width of 1000 is the distance the menu travels, while the content child set as
    // rootContainer is what moves.
    eng::SceneObject& menuObject = engine.createObject("SlidingMenu");
    menuObject.addComponent<eng::UiRect>().setSizeDelta({1000, 1920});
    auto& view = menuObject.addComponent<View>();
    eng::SceneObject& content = menuObject.createChild("Content");
    eng::UiRect& container = content.addComponent<eng::UiRect>();
    view.rootContainer = content;

    struct Case {
        const char* name;
        bool menu;
        bool slideIn;
        std::vector<float> places;  // at the call, then after each frame until the slide has ended
    };
    // The places follow a fourth power of time. Sliding in, the offset left after a quarter of the
    // time is 0.75^4 = 0.31640625, giving 316.40625 of 1000 and -126.5625 of -400; at half time it
    // is 0.0625. Sliding out runs the same curve backwards. The panel's last place going out is 0
    // and not -400, because it is hidden and put back to its rest place.
    const std::vector<Case> cases = {
        {"menu in", true, true, {1000.0f, 316.40625f, 62.5f, 3.90625f, 0.0f}},
        {"menu out", true, false, {0.0f, 3.90625f, 62.5f, 316.40625f, 1000.0f}},
        {"panel in", false, true, {-400.0f, -126.5625f, -25.0f, -1.5625f, 0.0f}},
        {"panel out", false, false, {0.0f, -1.5625f, -25.0f, -126.5625f, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        container.setAnchoredPosition({0.0f, 0.0f});
        // Starts in the opposite of the expected end state, so the check after the slide proves
        // that the slide itself switched the panel on or off.
        panelObject->setActive(!c.slideIn);
        panelObject->transform().setLocalPosition({0.0f, 0.0f, 0.0f});
        // -1 stands for "not completed"; the callbacks store the frame number they ran in.
        int completedAt = -1;
        int frame = 0;
        auto place = [&] {
            return c.menu ? container.anchoredPosition().x : panelObject->transform().localPosition().y;
        };
        if (c.menu)
            root->SceneMenuAnimation(
                view, [&] { completedAt = frame; }, c.slideIn);
        else
            root->EntityStatusLayerAnimation(
                *panelObject, [&] { completedAt = frame; }, c.slideIn);
        // Round 0 is checked before any tick: the call alone must have put an incoming layer at
        // its start, since both were reset to 0 above.
        for (std::size_t i = 0; i < c.places.size(); ++i) {
            if (i > 0) {
                frame = static_cast<int>(i);
                // 0.0625 is exact in binary, so four steps add up to exactly 0.25 and rounding
                // cannot push the end into a fifth frame.
                engine.tickFrames(1, 0.0625);
            }
            EXPECT_NEAR(place(), c.places[i], 1e-3f) << "frame " << i;
            if (i + 1 < c.places.size()) {
                EXPECT_EQ(completedAt, -1) << "frame " << i;
            }
        }
        EXPECT_EQ(completedAt, 4);
        if (!c.menu) {
            EXPECT_EQ(panelObject->activeSelf(), c.slideIn);
        }
        // Lets whatever the slide started run out before the next case resets the same objects.
        Frame(30);
    }
}

}  // namespace
