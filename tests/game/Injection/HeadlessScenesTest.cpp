// The headless game's main scenes as a run shows them: the start-up scene's splash view is up while the
// login runs and gone in the game scene, and the game scene's loading curtain lays its leaf grid for the
// screen, swings its leaves while closed and, once opened, sends each one 2500 units straight out from
// the anchor, where it hides; the run still ends in the game scene, whose container holds the game's
// effects.
#include "game/Injection/HeadlessScenes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Groundwell/Camera/TouchManager.h"
#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "engine/Http/CurlHttpClient.h"
#include "engine/Http/HttpClient.h"
#include "engine/Injection/Container.h"
#include "engine/Particles/ParticleSystem.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneDirector.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Sprites/Sprite.h"
#include "engine/UI/Display.h"
#include "engine/UI/EventSystem/GraphicRaycaster.h"
#include "engine/UI/EventSystem/ScreenRects.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "engine/UI/RichLabel.h"
#include "game/Effects/GemParticle.h"
#include "game/Effects/GenericSparkle.h"
#include "game/Injection/GameSceneContext.h"
#include "game/Injection/HeadlessGame.h"
#include "game/Managers/GameParticleManager.h"
#include "platform/Managers/ExpansionManager.h"
#include "platform/Managers/MapManager.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Managers/RoomManager.h"
#include "platform/SceneManagement/LoadingTransitionController.h"
#include "platform/SceneManagement/VerrinSplashSceneView.h"
#include "platform/UI/BottomButtonsLayerTemplate.h"
#include "platform/UI/InterfaceButton.h"
#include "platform/UI/MenuSceneController.h"
#include "platform/UI/StaticInterfaceLayer.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace {

using VerrinGamePlatform::SceneManagement::LoadingTransitionController;
using VerrinGamePlatform::SceneManagement::VerrinSplashSceneView;

struct LeafState {
    eng::Vector3 position;
    float turn = 0.0f;  // degrees about the depth axis
    bool shown = false;
    bool pictured = false;  // its image shows a leaf picture
};

float turnOf(const eng::SceneObject& leaf) {
    const eng::Quaternion q = leaf.transform().localRotation();
    return 2.0f * std::atan2(q.z, q.w) * 57.29578f;
}

std::vector<LeafState> leavesOf(const LoadingTransitionController& curtain) {
    std::vector<LeafState> out;
    for (const auto& handle : curtain._leaves) {
        const eng::SceneObject* leaf = handle.get();
        if (leaf == nullptr) {
            out.emplace_back();
            continue;
        }
        const auto* image = leaf->getComponent<eng::Image>();
        out.push_back({leaf->transform().localPosition(), turnOf(*leaf), leaf->activeSelf(),
                       image != nullptr && image->sprite != nullptr});
    }
    return out;
}

// What the run showed at the moments it reported.
struct Seen {
    std::vector<std::string> steps;
    bool splashUp = false;
    bool splashInStartUpScene = false;
    std::string feedbackText = "unset";
    bool blockerShownWhileClosed = false;
    std::vector<LeafState> closed, opening;
    eng::Vector3 anchor;
};

class HeadlessScenesTest : public ::testing::Test {
protected:
    test::TempFolder data;
    eng::Engine engine{[this] {
        eng::Engine::Options options = test::engineOptions();
        options.dataFolder = data.path() / "game";
        options.contentFolder = GLISSOM_CONTENT_DIR;
        return options;
    }()};
    test::LogCapture log;

    static LoadingTransitionController* curtain() {
        return eng::engine().sceneDirector().findFirstActiveComponent<LoadingTransitionController>();
    }

    // What the run's report lines find in the engine when they are made.
    void look(Seen& seen, const std::string& line) {
        seen.steps.push_back(line);
        auto& director = engine.sceneDirector();
        if (line == "Splash screen up") {
            seen.splashUp = true;
            auto* view = director.findFirstActiveComponent<VerrinSplashSceneView>();
            const eng::Scene* startUp = director.findScene("SplashScene");
            seen.splashInStartUpScene = view != nullptr && startUp != nullptr &&
                                        view->sceneObject().scene() == startUp &&
                                        &director.activeScene() == startUp;
            if (view != nullptr)
                if (const auto* label = view->sceneObject().getComponentInChildren<eng::Label>())
                    seen.feedbackText = label->text;
        } else if (line.rfind("Loading curtain closed", 0) == 0) {
            if (LoadingTransitionController* c = curtain()) {
                seen.closed = leavesOf(*c);
                seen.blockerShownWhileClosed = c->_touchBlocker.get() && c->_touchBlocker.get()->activeSelf();
            }
        } else if (line == "Loading curtain opening") {
            if (LoadingTransitionController* c = curtain()) {
                seen.opening = leavesOf(*c);
                seen.anchor = c->_anchorPoint.get()->transform().localPosition();
            }
        }
    }

    // Runs a game whose player leaves the garden alone to its game scene; the scene's container, or null
    // (a failure) when the run did not get there.
    eng::Container* RunToGameScene(Glissom::Injection::HeadlessGame& game) {
        eng::setHttpClient(std::make_unique<eng::CurlHttpClient>());
        if (!game.Build() || !game.RunToGameScene(60.0)) {
            ADD_FAILURE() << "the run did not reach the game scene";
            return nullptr;
        }
        auto* context =
            engine.sceneDirector().findFirstActiveComponent<Glissom::Injection::GameSceneContext>();
        if (context == nullptr || context->SceneContainer() == nullptr) {
            ADD_FAILURE() << "the game scene has no container";
            return nullptr;
        }
        return context->SceneContainer();
    }

    int index(const Seen& seen, const std::string& prefix) const {
        for (std::size_t i = 0; i < seen.steps.size(); ++i)
            if (seen.steps[i].rfind(prefix, 0) == 0) return static_cast<int>(i);
        return -1;
    }
};

TEST_F(HeadlessScenesTest, TheSplashShowsAndGoesAndTheCurtainOpensOverTheGameScene) {
    eng::setHttpClient(std::make_unique<eng::CurlHttpClient>());
    Seen seen;
    Glissom::Injection::HeadlessGame game({{}, [this, &seen](const std::string& line) { look(seen, line); }});
    ASSERT_TRUE(game.Build());
    ASSERT_TRUE(game.RunToGameScene(60.0));

    // The splash was up in the start-up scene, its feedback line cleared, and is gone with that scene.
    EXPECT_TRUE(seen.splashUp);
    EXPECT_TRUE(seen.splashInStartUpScene);
    EXPECT_EQ(seen.feedbackText, "");
    auto& director = engine.sceneDirector();
    EXPECT_EQ(director.findFirstActiveComponent<VerrinSplashSceneView>(), nullptr);
    EXPECT_EQ(director.findScene("SplashScene"), nullptr);
    EXPECT_EQ(&director.activeScene(), director.findScene("GameScene"));

    // The curtain closed, opened and was open, in that order, after the splash; the run waited for it.
    const int splash = index(seen, "Splash screen up");
    const int closed = index(seen, "Loading curtain closed over the game scene: 240 leaves");
    const int opening = index(seen, "Loading curtain opening");
    const int open = index(seen, "Loading curtain open: the garden shows");
    ASSERT_GE(splash, 0);
    EXPECT_LT(splash, closed);
    EXPECT_LT(closed, opening);
    EXPECT_LT(opening, open);
    EXPECT_LT(index(seen, "Save loop started"), open);

    // A 1080 x 1920 screen with the shipped 200 x 200 leaves: 12 columns by 20 rows, each leaf shown and
    // touch blocked while closed.
    ASSERT_EQ(eng::display().width(), 1080);
    ASSERT_EQ(eng::display().height(), 1920);
    const auto entries = log.entries();
    EXPECT_NE(std::find_if(entries.begin(), entries.end(),
                           [](const auto& entry) { return entry.text == "transitional leaves: 240"; }),
              entries.end());
    ASSERT_EQ(seen.closed.size(), 240u);
    ASSERT_EQ(seen.opening.size(), 240u);
    EXPECT_TRUE(seen.blockerShownWhileClosed);
    for (const LeafState& leaf : seen.closed) {
        EXPECT_TRUE(leaf.shown);
        EXPECT_TRUE(leaf.pictured);
    }

    // Opened, every leaf flew 2500 units out along the line from the anchor and hid there; touch is free.
    LoadingTransitionController* c = curtain();
    ASSERT_NE(c, nullptr);
    EXPECT_FALSE(c->_touchBlocker.get()->activeSelf());
    const std::vector<LeafState> end = leavesOf(*c);
    ASSERT_EQ(end.size(), 240u);
    int turned = 0;
    for (std::size_t i = 0; i < end.size(); ++i) {
        SCOPED_TRACE("leaf " + std::to_string(i));
        const eng::Vector3 from = seen.opening[i].position;
        const float angle = std::atan2(from.y - seen.anchor.y, from.x - seen.anchor.x);
        EXPECT_FALSE(end[i].shown);
        EXPECT_NEAR(end[i].position.x, from.x + 2500.0f * std::cos(angle), 0.05f);
        EXPECT_NEAR(end[i].position.y, from.y + 2500.0f * std::sin(angle), 0.05f);
        // The leaves swing while they fly (by random amounts, some near nothing).
        turned += std::abs(end[i].turn) > 0.1f;
    }
    EXPECT_GT(turned, 200);
}

// The game's installer goes in beside the platform's: the particle manager and the effects' factories.
TEST_F(HeadlessScenesTest, TheGameScenesContainerHoldsTheParticleManagerAndTheEffectsFactories) {
    eng::setHttpClient(std::make_unique<eng::CurlHttpClient>());
    Glissom::Injection::HeadlessGame game({{}, {}});
    ASSERT_TRUE(game.Build());
    ASSERT_TRUE(game.RunToGameScene(60.0));
    auto* context = engine.sceneDirector().findFirstActiveComponent<Glissom::Injection::GameSceneContext>();
    ASSERT_NE(context, nullptr);
    eng::Container* container = context->SceneContainer();
    ASSERT_NE(container, nullptr);
    EXPECT_TRUE(container->isBound<Glissom::Managers::GameParticleManager>());
    EXPECT_TRUE(container->isBound<Glissom::Effects::GemParticle::Factory>())
        << "bound though nothing makes one";
    // The effects run in the scene as it is; the manager itself needs the garden's map.
    auto& sparkle = container->resolve<Glissom::Effects::GenericSparkle::Factory>().Create();
    const eng::Ref<eng::SceneObject> held(sparkle.sceneObject());
    engine.tick(0.02);
    sparkle.sceneObject().getComponent<eng::ParticleSystem>()->stop();
    engine.tick(0.02);
    EXPECT_TRUE(held.isMissing()) << "gone when its system stopped";
}

// The game scene's map root carries the manager over the shipped map: its markers make the rooms and
// their slots and the expansions by their order markers, each in the room nearest it, with the foliage
// behind the blocks as fillers; the particle manager finds its effects layer there.
TEST_F(HeadlessScenesTest, TheGameScenesMapMakesTheRoomsAndExpansionsFromTheShippedMarkers) {
    using namespace VerrinGamePlatform::Managers;
    Glissom::Injection::HeadlessGame game({{}, {}, nullptr, false});
    eng::Container* scene = RunToGameScene(game);
    ASSERT_NE(scene, nullptr);
    eng::Container& container = *scene;
    eng::SceneObject* root = engine.sceneDirector().findActiveObject("Map");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getComponent<MapManager>(), &container.resolve<MapManager>());

    const auto& rooms = container.resolve<RoomManager>();
    std::vector<std::string> ids;
    for (const auto& room : rooms.GetRoomMap()) ids.push_back(room->RoomID);
    EXPECT_EQ(ids, (std::vector<std::string>{"g56", "g65", "g71", "g77", "g83", "g89", "g95", "g102"}));

    struct Case {
        int set;
        int order;
        const char* room;
        bool behindFoliage;  // the map has foliage behind its block
    };
    const auto& expansions = container.resolve<ExpansionManager>();
    const Case cases[] = {
        {1, 1, "g56", false}, {1, 2, "g95", true}, {1, 3, "g71", true}, {2, 1, "g65", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.room);
        EXPECT_EQ(expansions.GetRoomIDsForExpansionOrderSet(c.set, c.order),
                  std::vector<std::string>{c.room});
        EXPECT_TRUE(expansions.GetIsExpansionClosed(c.room));
        const auto* fillers = expansions.GetExpansionFillersForRoomID(c.room);
        EXPECT_EQ(fillers != nullptr && !fillers->empty(), c.behindFoliage);
    }
    EXPECT_EQ(expansions.GetActiveRoomIDs(), std::vector<std::string>{"g56"});
    EXPECT_NO_THROW(container.resolve<Glissom::Managers::GameParticleManager>());
}

// The interface root's home layer is the bottom bar, started by the game: it shows when nothing else
// does, its six buttons side by side along the screen's bottom edge (the garden above them stays free),
// and a menu that closes goes back to it.
TEST_F(HeadlessScenesTest, TheBottomBarIsTheRootsHomeLayerAndAClosedMenuGoesBackToIt) {
    using VerrinGamePlatform::UI::BottomButtonsLayerTemplate;
    using VerrinGamePlatform::UI::StaticInterfaceLayer;
    Glissom::Injection::HeadlessGame game({{}, {}, nullptr, false});
    eng::Container* scene = RunToGameScene(game);
    ASSERT_NE(scene, nullptr);
    eng::Container& container = *scene;
    auto& root = container.resolve<StaticInterfaceLayer>();
    eng::SceneObject* barObject = root._bottomButtonsLayer.get();
    ASSERT_NE(barObject, nullptr);
    auto* bar = barObject->getComponent<BottomButtonsLayerTemplate>();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(&container.resolve<BottomButtonsLayerTemplate>(), bar);
    auto frames = [this](const std::function<bool()>& until) {
        for (int i = 0; i < 600 && !until(); ++i) engine.tick(1.0 / 60.0);
        return until();
    };
    ASSERT_TRUE(frames([&] { return root.CurrentLayer() == barObject && barObject->activeInHierarchy(); }));
    EXPECT_TRUE(root.NoLayerShowing());
    // Started by the game: the book shows the player's score.
    const auto& inventory = container.resolve<VerrinGamePlatform::Managers::PlayerInventory>();
    ASSERT_NE(bar->BookScoreLabel.get(), nullptr);
    EXPECT_EQ(bar->BookScoreLabel->text, std::to_string(inventory.GetPlayerScore()));

    const eng::Ref<VerrinGamePlatform::UI::InterfaceButton>* buttons[] = {
        &bar->BookButton,    &bar->ShopButton,     &bar->FriendsButton,
        &bar->StorageButton, &bar->CalendarButton, &bar->DecorationButton};
    float lastLeft = -1.0f;
    for (const auto* button : buttons) {
        ASSERT_NE(button->get(), nullptr);
        const eng::UiRect* rect = button->get()->sceneObject().getComponent<eng::UiRect>();
        ASSERT_NE(rect, nullptr);
        const eng::Rect area = eng::ScreenRects::screenRectOf(*rect);
        SCOPED_TRACE(button->get()->sceneObject().name());
        EXPECT_GE(area.y, 0.0f);
        EXPECT_LE(area.y + area.height, 200.0f) << "along the bottom edge";
        EXPECT_GT(area.x, lastLeft) << "left to right, apart";
        EXPECT_LE(area.x + area.width, static_cast<float>(eng::display().width()));
        lastLeft = area.x + area.width;
    }

    // A menu comes in over the bar, which goes; closed, the bar is back as the current layer.
    root.OpenVideoMenu();
    auto& menus = container.resolve<VerrinGamePlatform::UI::MenuSceneController>();
    ASSERT_TRUE(frames([&] {
        return !root.NoMenuShowing() && root.QueuedLayer() == nullptr && !menus.MenuLoadingLockActive;
    }));
    EXPECT_NE(root.CurrentLayer(), barObject);
    EXPECT_FALSE(barObject->activeSelf());
    root.BlockerPressed();
    ASSERT_TRUE(frames([&] { return root.CurrentLayer() == barObject && root.QueuedLayer() == nullptr; }));
    EXPECT_TRUE(barObject->activeInHierarchy());
    EXPECT_TRUE(root.NoMenuShowing());
    EXPECT_TRUE(root.NoLayerShowing());
}

// The heads-up layers keep to the screen's edges and corners: with the bare interface up, a touch anywhere
// in the garden's middle reaches the world, never an interface graphic (a creature waiting there is tapped).
TEST_F(HeadlessScenesTest, WithTheBareInterfaceUpTheGardensMiddleTakesTheTouches) {
    Glissom::Injection::HeadlessGame game({{}, {}, nullptr, false});
    eng::Container* scene = RunToGameScene(game);
    ASSERT_NE(scene, nullptr);
    auto& root = scene->resolve<VerrinGamePlatform::UI::StaticInterfaceLayer>();
    auto* touchManager = engine.sceneDirector().findFirstActiveComponent<Quorrel::Groundwell::TouchManager>();
    ASSERT_NE(touchManager, nullptr);
    Quorrel::Groundwell::TouchManager& touches = *touchManager;
    for (int i = 0; i < 120 && root.CurrentLayer() != root._bottomButtonsLayer.get(); ++i)
        engine.tick(1.0 / 60.0);
    ASSERT_EQ(root.CurrentLayer(), root._bottomButtonsLayer.get());
    // As the played run has it: the event system reaches the interface root by its ray caster.
    if (root.sceneObject().getComponent<eng::GraphicRaycaster>() == nullptr)
        root.sceneObject().addComponent<eng::GraphicRaycaster>();
    touches.FindGraphicRaycasters();
    ASSERT_GT(touches.GraphicRaycasterCount(), 0u);
    const float width = static_cast<float>(eng::display().width());
    const float height = static_cast<float>(eng::display().height());
    const eng::Vector2 points[] = {{width / 2, height / 2},
                                   {width / 4, height / 2},
                                   {width * 3 / 4, height / 2},
                                   {width / 2, height / 4},
                                   {width / 2, height * 3 / 4}};
    for (const eng::Vector2 point : points) {
        SCOPED_TRACE(std::to_string(point.x) + ", " + std::to_string(point.y));
        EXPECT_FALSE(touches.RaycastHitUI(point));
    }
    // The bar itself takes a touch on its buttons.
    const auto* bar =
        root._bottomButtonsLayer.get()->getComponent<VerrinGamePlatform::UI::BottomButtonsLayerTemplate>();
    const eng::Rect book =
        eng::ScreenRects::screenRectOf(*bar->BookButton->sceneObject().getComponent<eng::UiRect>());
    EXPECT_TRUE(touches.RaycastHitUI({book.x + book.width / 2, book.y + book.height / 2}));
}

TEST_F(HeadlessScenesTest, TheShippedLeafAtlasGivesThreeLeavesOfTheGridsSize) {
    const auto sprites = Glissom::Injection::HeadlessScenes::LoadLeafSprites();
    ASSERT_EQ(sprites.size(), 3u);
    for (const auto& sprite : sprites) {
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->pixelSize().x, 200.0f);
        EXPECT_EQ(sprite->pixelSize().y, 200.0f);
    }
}


// Asks the project's texts in its last hooks, as a panel that closes as it goes tells a tutorial step
// that shows its banner.
class AsksTheTextsAsItGoes : public eng::Component {
public:
    Quorrel::Groundwell::Localisation::ILocalisationProvider* texts = nullptr;
    std::vector<std::string>* asked = nullptr;
    void onDisable() override { asked->push_back("disabled: " + texts->GetString("missing key")); }
    void onDestroy() override { asked->push_back("destroyed: " + texts->GetString("missing key")); }
};

// The game's end tears its scenes down while the project's services are still there, so the objects'
// last hooks reach them, and the engine is left with an empty scene of its own to go on with.
TEST_F(HeadlessScenesTest, TheScenesObjectsLastHooksStillReachTheProjectsServicesAsTheGameGoes) {
    std::vector<std::string> asked;
    {
        Glissom::Injection::HeadlessGame game({{}, {}, nullptr, false});
        ASSERT_NE(RunToGameScene(game), nullptr);
        eng::SceneObject* map = engine.sceneDirector().findActiveObject("Map");
        ASSERT_NE(map, nullptr);
        auto& asks = map->addComponent<AsksTheTextsAsItGoes>();
        asks.texts = &game.Project().resolve<Quorrel::Groundwell::Localisation::ILocalisationProvider>();
        asks.asked = &asked;
    }
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_TRUE(asked[0].starts_with("disabled: ")) << asked[0];
    EXPECT_TRUE(asked[1].starts_with("destroyed: ")) << asked[1];
    EXPECT_EQ(engine.scenes().size(), 1u);
    EXPECT_TRUE(engine.activeScene().rootObjects().empty());
    EXPECT_EQ(engine.createObject("after the game").scene(), &engine.activeScene());
}

}  // namespace
