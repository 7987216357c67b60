// The platform's two composition roots: their steps in the fixed order, what each present step binds and
// how long it lives, and the game scene's singles made anew for each container while the project-wide
// ones stay.
#include "platform/Installers/VerrinInstaller.h"
#include "platform/UI/TapAgainToConfirmPopup.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Groundwell/Camera/CameraManager.h"
#include "Groundwell/Camera/TouchManager.h"
#include "Groundwell/Utilities/CoroutineUtility.h"
#include "engine/Injection/InjectionException.h"
#include "engine/Scene/SceneDirector.h"
#include "engine/UI/Canvas.h"
#include "platform/Data/Reference.h"
#include "platform/Data/VerrinGameSaveData.h"
#include "platform/Data/VerrinLocalSettingsData.h"
#include "platform/Effects/DragTrailTemplate.h"
#include "platform/Effects/EffectManager.h"
#include "platform/Effects/ReticleTemplate.h"
#include "platform/Installers/VerrinGlobalInstaller.h"
#include "platform/Managers/EntityManager.h"
#include "platform/Managers/ExpansionManager.h"
#include "platform/Managers/LightingManager.h"
#include "platform/Managers/RoomManager.h"
#include "platform/Managers/RemarkableManager.h"
#include "platform/Managers/VisitingEntityManager.h"
#include "platform/Managers/MiscManager.h"
#include "platform/Managers/OfflineModeController.h"
#include "platform/Managers/OrientationHandler.h"
#include "platform/SceneManagement/VerrinErrorDialogController.h"
#include "platform/SceneManagement/VerrinErrorDialogView.h"
#include "platform/SceneManagement/VerrinGameCore.h"
#include "platform/Sprites/AddressableSpriteAtlasLookup.h"
#include "platform/Sprites/AddressableSpriteLookup.h"
#include "platform/Sprites/AssetLoader.h"
#include "platform/Sprites/ContentSpriteLookups.h"
#include "platform/Managers/GameLayer.h"
#include "platform/Managers/MapItem.h"
#include "platform/Managers/MapManager.h"
#include "platform/Sprites/StaticSpriteAtlasLookup.h"
#include "platform/Sprites/StaticSpriteLookup.h"
#include "platform/UI/BasicDialogView.h"
#include "platform/UI/BottomButtonsLayerTemplate.h"
#include "platform/UI/GridMenuButton.h"
#include "platform/UI/OfflineHUDTemplate.h"
#include "platform/UI/DialogManager.h"
#include "platform/UI/StaticInterfaceLayer.h"
#include "platform/UI/ReticleUITemplate.h"
#include "platform/UI/RewardIconTemplate.h"
#include "platform/UI/SpeechBubble.h"
#include "platform/UI/ToastTemplate.h"
#include "platform/Data/BuffItem.h"
#include "platform/UI/ActivedBuffItem.h"
#include "platform/UI/ToolTip.h"
#include "platform/UI/CreatureContainerTemplate.h"
#include "platform/UI/TopLeftButtonsLayerTemplate.h"
#include "platform/UI/TopRightItemsContainer.h"
#include "tests/support/FakeRecordTables.h"
#include "tests/support/ScriptedStartUp.h"
#include "tests/support/StubPlatformServer.h"

namespace {

using VerrinGamePlatform::Installers::VerrinGlobalInstaller;
using VerrinGamePlatform::Installers::VerrinInstaller;

// Lists the type names of a step table, whatever container type the table uses. The tests in this
// file work at two levels: the first two read the installers' static step tables without building
// a container, and the others build a game scene's container below the project container of the
// fixture and resolve from it. Resolving matters as much as building, since several checks concern
// objects that are completed, or found missing, at that point.
template <class Steps>
std::vector<std::string> Names(const Steps& steps) {
    std::vector<std::string> names;
    for (const auto& step : steps) names.emplace_back(step.type);
    return names;
}

// Keeps just the steps that carry an install function. A step without one still holds its name and
// number in the table, so comparing this list with the full one shows which places are reserved
// and bind nothing.
template <class Steps>
std::vector<std::string> Present(const Steps& steps) {
    std::vector<std::string> names;
    for (const auto& step : steps)
        if (step.install != nullptr) names.emplace_back(step.type);
    return names;
}

// Step numbers count from 1 while the index counts from 0: Reference at index 0 must carry 1, and
// RoomManager at index 2 must carry 3. A step inserted in the middle therefore needs every later
// number raised. EXPECT lets the loop go on, so one run names each misnumbered step.
template <class Steps>
void ExpectNumberedInOrder(const Steps& steps) {
    for (std::size_t i = 0; i < steps.size(); ++i)
        EXPECT_EQ(steps[i].step, static_cast<int>(i) + 1) << steps[i].type;
}

// Checks one table three ways: the full order of names, the numbering, and the steps that can be
// installed. A change to the table usually touches more than one of these lists.
TEST(VerrinInstallerStepsTest, TheGameScenesStepsKeepTheirOrderWithTheLaterOnesInTheirPlaces) {
    // All 91 places are written out, including those that install nothing, so moving, adding or
    // dropping a step fails here even when the bindings would still work.
    const std::vector<std::string> order = {"Reference",
                                            "EntityManager",
                                            "RoomManager",
                                            "SummonManager",
                                            "EventManager",
                                            "CollectionManager",
                                            "DecorationManager",
                                            "MissionManager",
                                            "CreatureManager",
                                            "EnvironmentThemingManager",
                                            "MapSpriteThemeStrategy",
                                            "GoalsManager",
                                            "WeatherManager",
                                            "LunarPhaseManager",
                                            "ZodiacPhaseManager",
                                            "MenuSceneController",
                                            "PlayerInventory",
                                            "VerrinLocalSettingsData",
                                            "AbilityManager",
                                            "EffectManager",
                                            "BuffManager",
                                            "DialogManager",
                                            "StorageManager",
                                            "AssetLoader",
                                            "ExpansionManager",
                                            "PollenManager",
                                            "EntitySpawnManager",
                                            "SoftGuidanceManager",
                                            "ZendeskGameConfig",
                                            "ZendeskManager",
                                            "NotificationManager",
                                            "TutorialManager",
                                            "GuidanceTargetManager",
                                            "ShopManager",
                                            "ShopOfferManager",
                                            "ShopPurchaseManager",
                                            "IAPManager",
                                            "IAPListener",
                                            "IQuorrelStorefront",
                                            "RewardVideoManager",
                                            "MiniEventManager",
                                            "MiniEventGardenSubmanager",
                                            "MiniEventWispSubmanager",
                                            "MiniEventEntityGardenController",
                                            "MiniEventEntityWispController",
                                            "AppRatingManager",
                                            "NotificationPromptManager",
                                            "NewsManager",
                                            "SocialPointsManager",
                                            "ATTManager",
                                            "RemarkableManager",
                                            "RandomManager",
                                            "LeaderboardManager",
                                            "OfflineModeController",
                                            "LightingManager",
                                            "StatsManager",
                                            "VisitingEntityManager",
                                            "AddressableSpriteAtlasLookup",
                                            "StaticSpriteAtlasLookup",
                                            "AddressableSpriteLookup",
                                            "StaticSpriteLookup",
                                            "MapManager",
                                            "TutorialSelector",
                                            "GuidancePanel",
                                            "OrientationHandler",
                                            "StaticInterfaceLayer",
                                            "TopLeftButtonsLayerTemplate",
                                            "TopRightItemsContainer",
                                            "OfflineHUDTemplate",
                                            "BottomButtonsLayerTemplate",
                                            "MapItem",
                                            "GameLayer",
                                            "SpeechBubble",
                                            "ToastTemplate",
                                            "ReticleTemplate",
                                            "ReticleUITemplate",
                                            "RewardIconTemplate",
                                            "RewardIconUITemplate",
                                            "CreatureContainerTemplate",
                                            "DragTrailTemplate",
                                            "UIParticles",
                                            "GridMenuButton",
                                            "LevelIndicatorTemplate",
                                            "GuidanceTargetInScene",
                                            "GuidanceTargetInUI",
                                            "ActivedBuffItem",
                                            "ToolTip",
                                            "ChopContainer",
                                            "FacebookManager",
                                            "SummoningPool",
                                            "TapAgainToConfirmPopup"};
    EXPECT_EQ(Names(VerrinInstaller::Steps()), order);
    ExpectNumberedInOrder(VerrinInstaller::Steps());
    // Six of the 91 names are absent from this list: MiniEventManager, AppRatingManager,
    // GuidanceTargetInScene, GuidanceTargetInUI, ChopContainer and FacebookManager. The other 85
    // keep their relative order. Giving one of the six an install function means adding its name
    // here at the matching place, while the full list above stays as it is.
    EXPECT_EQ(
        Present(VerrinInstaller::Steps()),
        (std::vector<std::string>{"Reference", "EntityManager", "RoomManager", "SummonManager", "EventManager", "CollectionManager",
                                  "DecorationManager", "MissionManager", "CreatureManager", "EnvironmentThemingManager",
                                  "MapSpriteThemeStrategy", "GoalsManager", "WeatherManager", "LunarPhaseManager",
                                  "ZodiacPhaseManager", "MenuSceneController", "PlayerInventory",
                                  "VerrinLocalSettingsData", "AbilityManager",
                                  "EffectManager", "BuffManager", "DialogManager", "StorageManager", "AssetLoader",
                                  "ExpansionManager", "PollenManager", "EntitySpawnManager", "SoftGuidanceManager", "ZendeskGameConfig", "ZendeskManager", "NotificationManager", "TutorialManager", "GuidanceTargetManager", "ShopManager", "ShopOfferManager", "ShopPurchaseManager", "IAPManager", "IAPListener", "IQuorrelStorefront", "RewardVideoManager", "MiniEventGardenSubmanager", "MiniEventWispSubmanager", "MiniEventEntityGardenController", "MiniEventEntityWispController", "NotificationPromptManager", "NewsManager", "SocialPointsManager", "ATTManager", "RemarkableManager", "RandomManager",
                                  "LeaderboardManager", "OfflineModeController", "LightingManager", "StatsManager",
                                  "VisitingEntityManager",
                                  "AddressableSpriteAtlasLookup", "StaticSpriteAtlasLookup",
                                  "AddressableSpriteLookup", "StaticSpriteLookup", "MapManager", "TutorialSelector", "GuidancePanel",
                                  "OrientationHandler",
                                  "StaticInterfaceLayer", "TopLeftButtonsLayerTemplate", "TopRightItemsContainer",
                                  "OfflineHUDTemplate", "BottomButtonsLayerTemplate", "MapItem", "GameLayer", "SpeechBubble",
                                  "ToastTemplate", "ReticleTemplate", "ReticleUITemplate", "RewardIconTemplate",
                                  "RewardIconUITemplate", "CreatureContainerTemplate", "DragTrailTemplate", "UIParticles", "GridMenuButton",
                                  "LevelIndicatorTemplate", "ActivedBuffItem", "ToolTip", "SummoningPool",
                                  "TapAgainToConfirmPopup"}));
}

TEST(VerrinInstallerStepsTest, TheProjectWideStepsKeepTheirOrder) {
    // The project-wide table has 13 places and is numbered from 1 on its own, independently of the
    // game scene's table.
    const std::vector<std::string> order = {"VerrinErrorDialogController",
                                            "VerrinGameCore",
                                            "PlatformSocialInitializer",
                                            "PlatformAchievementManager",
                                            "PlatformLeaderboardManager",
                                            "AppleAccessPointController",
                                            "GoogleGameStatsController",
                                            "MiscManager",
                                            "CoroutineUtility",
                                            "TouchManager",
                                            "CameraManager",
                                            "TargetFrameRate",
                                            "AudioUIListener"};
    EXPECT_EQ(Names(VerrinGlobalInstaller::Steps()), order);
    ExpectNumberedInOrder(VerrinGlobalInstaller::Steps());
    // AudioUIListener, the last place, is the one step here without an install function, so 12 of
    // the 13 names remain.
    EXPECT_EQ(Present(VerrinGlobalInstaller::Steps()),
              (std::vector<std::string>{"VerrinErrorDialogController", "VerrinGameCore", "PlatformSocialInitializer",
                                        "PlatformAchievementManager", "PlatformLeaderboardManager",
                                        "AppleAccessPointController", "GoogleGameStatsController", "MiscManager", "CoroutineUtility",
                                        "TouchManager", "CameraManager", "TargetFrameRate"}));
}

// The project container as the game fills it, with the platform's installer, and a game scene's container.
class VerrinInstallerTest : public test::ScriptedStartUpTest {
protected:
    // The project container is filled and built in the constructor, so each test starts with the
    // project-wide bindings in place and adds just its own scene container. The member objects
    // bound here are declared below but already exist, because members are constructed before the
    // constructor's body runs. Names such as loginCore, errorLogging and blocker come from the
    // base fixture.
    VerrinInstallerTest() {
        project.bindInstance<Gatewise::LoginCore>(loginCore);
        project.bindInstance<Gatewise::MasterCancellation>(masterCancellation);
        project.bindInstance<Gatewise::ErrorLoggingManager>(errorLogging);
        project.bindInstance<Gatewise::ErrorLoggingBlocker>(blocker);
        project.bindInstance<Stagehold::IPlatformServer>(server);
        // The fakes are bound under the table types that MiscManager names, not under their own
        // fake type, since a look-up goes by the type it asks for.
        project.bindInstance<VerrinGamePlatform::Managers::MiscManager::MiscTable>(misc);
        project.bindInstance<VerrinGamePlatform::Managers::MiscManager::MiscDictionaryTable>(
            miscDictionaries);
        project.bindInstance<VerrinGamePlatform::Data::VerrinGameSaveData>(save);
        // The installer joins after the instances and before the build, so everything its steps
        // may ask for is already bound when they run.
        project.addInstaller(global);
        project.build();
    }

    VerrinGlobalInstaller global;
    test::StubPlatformServer server;
    test::FakeDatabaseTable<VerrinGamePlatform::Data::MiscItem> misc;
    test::FakeDatabaseTable<VerrinGamePlatform::Data::MiscDictionaries> miscDictionaries;
    VerrinGamePlatform::Data::VerrinGameSaveData save{true};
    // Last, so it goes before everything it was given.
    eng::Container project{root};
};

TEST_F(VerrinInstallerTest, TheProjectWideBindingsLiveOnPersistentObjectsAndSetTheFrameRate) {
    // The test body has set nothing up. The frame rate and the registered dialog scene are already
    // effects of the build in the fixture.
    EXPECT_EQ(engine.time().targetFrameRate, 60);
    EXPECT_TRUE(engine.sceneDirector().isRegistered(
        VerrinGamePlatform::SceneManagement::VerrinErrorDialogView::SceneName));
    auto& core = project.resolve<VerrinGamePlatform::SceneManagement::VerrinGameCore>();
    // Being resolvable does not mean being started: the core comes out of the container before its
    // initialisation has run.
    EXPECT_FALSE(core.IsInitialised());
    // The three classes share a table through their common base, eng::Component, which is enough
    // to reach the scene object each one sits on.
    struct Case {
        const char* name;
        eng::Component* component;
    };
    const Case cases[] = {
        {"CoroutineUtility", &project.resolve<Quorrel::Groundwell::Utilities::CoroutineUtility>()},
        {"TouchManager", &project.resolve<Quorrel::Groundwell::TouchManager>()},
        {"CameraManager", &project.resolve<Quorrel::Groundwell::CameraManager>()},
    };
    for (const Case& c : cases) {
        // The same two expectations run for each row, so the trace adds the row's name to a
        // failure.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.component->sceneObject().name(), c.name);
        // The address is compared with the director's persistent scene, so a component placed in
        // an ordinary scene fails even if its object has the right name.
        EXPECT_EQ(c.component->sceneObject().scene(), &engine.sceneDirector().persistentScene());
    }
}

TEST_F(VerrinInstallerTest, EachGameSceneContainerMakesItsSinglesAnewWhileTheProjectsStay) {
    // The holder is made once, outside the loop, because the handler belongs to the scene and not
    // to a container. Both passes must resolve this same component.
    eng::SceneObject& holder = engine.createObject("OrientationHandler");
    auto& handler = holder.addComponent<VerrinGamePlatform::Managers::OrientationHandler>();
    std::vector<void*> references;
    for (int pass = 0; pass < 2; ++pass) {
        // The installer is declared before the container in each pass and so is destroyed after
        // it. Keep that order: the container is handed the installer and must not outlive it.
        VerrinInstaller scene;
        // The field takes the scene object, not the component. The container has to find the
        // OrientationHandler on it, which the address check further down confirms.
        scene.orientationHandler = holder;
        // The sprite look-ups are set on the installer before it is added and built. The content
        // is empty, but the look-up objects exist, and the asset loader and the interface are
        // resolved in scenes prepared this way.
        VerrinGamePlatform::Sprites::ContentSpriteLookups::Empty().SetOn(scene);
        eng::Container container(project);
        container.addInstaller(scene);
        container.build();
        references.push_back(&container.resolve<VerrinGamePlatform::Data::Reference>());
        // tryResolve answers with a pointer, so a missing binding shows as null and the remaining
        // checks in the pass still run.
        EXPECT_NE(container.tryResolve<VerrinGamePlatform::Data::VerrinLocalSettingsData>(), nullptr);
        auto& loader = container.resolve<VerrinGamePlatform::Sprites::AssetLoader>();
        // The container must hand out the very look-up object the installer holds. A fresh one of
        // the same class would lack whatever content was set on the installer.
        EXPECT_EQ(&container.resolve<VerrinGamePlatform::Sprites::StaticSpriteAtlasLookup>(),
                  scene._staticSpriteAtlases.get());
        EXPECT_FALSE(loader.HasSkeletonScaleLookup()) << "this game binds no scale lookup";
        EXPECT_NE(container.tryResolve<VerrinGamePlatform::Managers::OfflineModeController>(), nullptr);
        EXPECT_EQ(&container.resolve<VerrinGamePlatform::Managers::OrientationHandler>(), &handler);
        // MiscManager has no step in the game scene's table, so the request passes up to the
        // project container. Equal addresses show that the scene shares that object and does not
        // make a second one.
        EXPECT_EQ(&container.resolve<VerrinGamePlatform::Managers::MiscManager>(),
                  &project.resolve<VerrinGamePlatform::Managers::MiscManager>());
    }
    EXPECT_NE(references[0], references[1]);
}

// The registry reaches the rooms and the collection manager at first use; over an empty garden it
// answers as one.
TEST_F(VerrinInstallerTest, TheGameScenesRegistryAnswersAnEmptyGardenAsEmpty) {
    // None of the installer's scene fields is set, and the build must still succeed. The bindings
    // that need a scene object matter only once something resolves them.
    VerrinInstaller scene;
    eng::Container container(project);
    container.addInstaller(scene);
    container.build();
    auto& registry = container.resolve<VerrinGamePlatform::Managers::EntityManager>();
    // Asking twice must give the same object, since other services keep state in the registry and
    // would otherwise each see their own.
    EXPECT_EQ(&container.resolve<VerrinGamePlatform::Managers::EntityManager>(), &registry);
    EXPECT_EQ(registry.GetNewGUID(), "g1");
    // No match is reported as -1, so a caller can tell it from a real level and must check for it
    // before using the number.
    EXPECT_EQ(registry.GetHighestLevelForestEntityWithSpeciesID("001"), -1);
    // There is nothing to compare here: the call passes by returning. With no entity of type egg
    // in the garden it has to finish without throwing.
    registry.ResetEntityPositionsOfType("egg", VerrinGamePlatform::Data::SlotType::egg);
}

// The rooms are resolved first here and the registry first in the test above, so the pair is
// entered from both ends. Should either one start asking for the other while it is being made, one
// of the two tests would meet the cycle.
TEST_F(VerrinInstallerTest, TheGameScenesRoomsAreOneManagerUnderTheirClassAndTheirInterface) {
    VerrinInstaller scene;
    eng::Container container(project);
    container.addInstaller(scene);
    container.build();
    auto& rooms = container.resolve<VerrinGamePlatform::Managers::RoomManager>();
    // Comparing the two pointers converts the class pointer to the interface type first, so the
    // result is right even where the interface part lies at another offset in the object. Two
    // separate managers, one for each name, would split the room state between callers.
    EXPECT_EQ(&container.resolve<VerrinGamePlatform::Managers::IRoomManager>(), &rooms);
    EXPECT_TRUE(rooms.GetRoomMap().empty());
    // The rooms take the registry, which looks the rooms up at first use: no cycle either way.
    auto& registry = container.resolve<VerrinGamePlatform::Managers::EntityManager>();
    EXPECT_EQ(registry.GetRoomIDsContainingEntityOfType("egg").size(), 0u);
}

// Resolving must be enough to get both managers, and neither may need a start call before it
// answers simple questions. Nothing in the body starts them, so the answers checked are those of a
// freshly made object.
TEST_F(VerrinInstallerTest, TheGameScenesExpansionsAndLightingAreSinglesAndTheLightingIsNeverStarted) {
    VerrinInstaller scene;
    eng::Container container(project);
    container.addInstaller(scene);
    container.build();
    auto& expansions = container.resolve<VerrinGamePlatform::Managers::ExpansionManager>();
    EXPECT_EQ(&container.resolve<VerrinGamePlatform::Managers::ExpansionManager>(), &expansions);
    EXPECT_TRUE(expansions.GetOpenRoomIDs().empty());
    // Open and active rooms are asked for separately, and both lists have to be empty at this
    // stage, not just the first.
    EXPECT_TRUE(expansions.GetActiveRoomIDs().empty()) << "nothing is choppable before the map is sorted";
    auto& lighting = container.resolve<VerrinGamePlatform::Managers::LightingManager>();
    EXPECT_EQ(&container.resolve<VerrinGamePlatform::Managers::LightingManager>(), &lighting);
    // A room without an overlay gives a null pointer and not an exception, so callers have to test
    // the result before drawing on it.
    EXPECT_EQ(lighting.GetRoomOverlay(1), nullptr) << "bound and never started: no overlay is made";
    EXPECT_FALSE(lighting.RoomsAlwaysLitActive());
}

// Both managers are in the container so that code asking for them gets an object, and that object
// must answer sensibly while its feature is off.
TEST_F(VerrinInstallerTest, TheRemarkablesAndTheVisitorsAreBoundSinglesThatThisGameLeavesOff) {
    VerrinInstaller scene;
    eng::Container container(project);
    container.addInstaller(scene);
    container.build();
    auto& remarkables = container.resolve<VerrinGamePlatform::Managers::RemarkableManager>();
    EXPECT_EQ(&container.resolve<VerrinGamePlatform::Managers::IRemarkableManager>(), &remarkables);
    EXPECT_FALSE(remarkables.ShowRemarkable());
    auto& visitors = container.resolve<VerrinGamePlatform::Managers::VisitingEntityManager>();
    EXPECT_EQ(&container.resolve<VerrinGamePlatform::Managers::VisitingEntityManager>(), &visitors);
    EXPECT_FALSE(visitors.IsVisitingEntityActive()) << "never started: no visitor is restored or queued";
    // Opening the offer with no visitor present has to be harmless. The time left is read
    // afterwards, so a visitor created by this call would show as a value other than 0.
    visitors.OpenVisitorOfferMenu();
    EXPECT_EQ(visitors.GetTimeLeftOnCurrentVisitor(), 0);
}

TEST_F(VerrinInstallerTest, TheDialogManagerIsOneUnderItsClassAndItsInterfaceAndReachesTheRootLazily) {
    // The object and its component are made before the container is used, because the binding
    // finds an existing component and does not create one.
    eng::SceneObject& layer = engine.createObject("StaticInterfaceLayer");
    layer.addComponent<VerrinGamePlatform::UI::StaticInterfaceLayer>();
    VerrinInstaller scene;
    scene.staticInterfaceLayer = layer;
    VerrinGamePlatform::Sprites::ContentSpriteLookups::Empty().SetOn(scene);
    eng::Container container(project);
    container.addInstaller(scene);
    container.build();
    // The root is given the manager as it is made, and the manager looks the root up at first use.
    container.resolve<VerrinGamePlatform::UI::StaticInterfaceLayer>();
    auto& dialogs = container.resolve<VerrinGamePlatform::UI::DialogManager>();
    EXPECT_EQ(&container.resolve<VerrinGamePlatform::UI::IDialogManager>(), &dialogs);
    // A service that cannot be given to the root is reported in the log and does not throw, so the
    // absence of the line is the evidence. The text must match the log's wording exactly, or this
    // check would pass without proving anything. The interface root test further down expects the
    // same wording to be present, which guards it.
    EXPECT_FALSE(log.contains("goes without VerrinGamePlatform::UI::IDialogManager"));
}

TEST_F(VerrinInstallerTest, TheMapRootIsGivenItsFactoriesAndTheCameraAndItsItemsComeFromTheTemplates) {
    // The map and the interface root are built by hand as a scene would hold them, each a
    // component on its own object, and are then named on the installer before the build.
    eng::SceneObject& root = engine.createObject("Map");
    auto& map = root.addComponent<VerrinGamePlatform::Managers::MapManager>();
    eng::SceneObject& interfaceRoot = engine.createObject("StaticInterfaceLayer");
    interfaceRoot.addComponent<VerrinGamePlatform::UI::StaticInterfaceLayer>();
    VerrinInstaller scene;
    scene.mapManager = root;
    scene.staticInterfaceLayer = interfaceRoot;
    VerrinGamePlatform::Sprites::ContentSpriteLookups::Empty().SetOn(scene);
    eng::Container container(project);
    container.addInstaller(scene);
    container.build();
    EXPECT_EQ(&container.resolve<VerrinGamePlatform::Managers::MapManager>(), &map);
    // The camera is taken from the project container, while the map belongs to the scene's.
    // Finding the map's root on this camera shows that the map was given the project-wide camera
    // and not one of its own.
    auto& camera = project.resolve<Quorrel::Groundwell::CameraManager>();
    // No line in the test sets the touch object. It is an effect of the map being bound and
    // resolved, so this check has to stay after the resolve above.
    EXPECT_EQ(camera.GetCameraTouchObject(), &root) << "touches on the map pan the camera";

    // Nothing for the item template is set on the installer by this test, so the renderer has to
    // come with the template the installer itself supplies.
    auto& item = container.resolve<VerrinGamePlatform::Managers::MapItem::Factory>().Create();
    EXPECT_NE(item.spriteRenderer(), nullptr) << "the item template carries its renderer";
    EXPECT_TRUE(item.attachedToObject);
    auto& layer = container.resolve<VerrinGamePlatform::Managers::GameLayer::Factory>().Create();
    // The two components have different types, so their scene objects are compared instead. Each
    // factory must make an object of its own.
    EXPECT_NE(&layer.sceneObject(), &item.sceneObject());
}

// The effects are one manager under its class and its interface; reticles and drag trails come from the
// platform's templates, whole.
TEST_F(VerrinInstallerTest, TheEffectsManagerAndItsTemplatesAreBound) {
    VerrinInstaller scene;
    eng::Container container(project);
    container.addInstaller(scene);
    container.build();
    auto& effects = container.resolve<VerrinGamePlatform::Effects::EffectManager>();
    EXPECT_EQ(&container.resolve<VerrinGamePlatform::Managers::IEffectManager>(), &effects);
    eng::SceneObject& dragged = engine.createObject("dragged");
    // Three different coordinates, none of them zero, so a trail left at the origin or one with
    // swapped axes fails the comparison below.
    dragged.transform().setPosition({3, 4, 5});
    auto& trail = effects.CreateDragTrail(dragged);
    // ASSERT ends the test here on null, because the next line goes through this reference.
    ASSERT_NE(trail.ps.get(), nullptr);
    EXPECT_EQ(trail.ps->sceneObject().transform().position(), (eng::Vector3{3, 4, 5}));
    // The factory is bound for the interface, so callers see IReticleTemplate alone. The cast down
    // to ReticleTemplate is for the test, which needs the fields behind it.
    auto& reticle = container.resolve<VerrinGamePlatform::Effects::IReticleTemplate::Factory>().Create();
    auto* made = dynamic_cast<VerrinGamePlatform::Effects::ReticleTemplate*>(&reticle);
    // The cast gives null if the factory makes some other implementation, and that has to stop the
    // test before the circles are read.
    ASSERT_NE(made, nullptr);
    EXPECT_NE(made->innerCircle.get(), nullptr);
    EXPECT_NE(made->outerCircle.get(), nullptr);
    EXPECT_NE(made->targetCircle.get(), nullptr);
}

// Whole means that the references inside a widget are already filled when Create returns. A
// template that loses a part, or no longer connects it, would still produce a widget, so the parts
// are checked one by one.
TEST_F(VerrinInstallerTest, TheFeedbackWidgetsComeWholeFromTheShippedTemplates) {
    VerrinInstaller scene;
    VerrinGamePlatform::Sprites::ContentSpriteLookups::Empty().SetOn(scene);
    eng::Container container(project);
    container.addInstaller(scene);
    container.build();
    auto& toast = container.resolve<VerrinGamePlatform::UI::ToastTemplate::Factory>().Create();
    EXPECT_NE(toast.label.get(), nullptr);
    EXPECT_NE(toast.progressbar.get(), nullptr) << "every toast carries a bar";
    auto& bubble = container.resolve<VerrinGamePlatform::UI::SpeechBubble::Factory>().Create();
    // The two names checked end in H and V. One reference from each is tested, so a bubble with
    // just one of the two sets filled does not pass.
    EXPECT_NE(bubble.containerH.get(), nullptr);
    EXPECT_NE(bubble.speechLabelV.get(), nullptr);
    auto& icon = container.resolve<VerrinGamePlatform::UI::RewardIconTemplate::Factory>().Create();
    EXPECT_NE(icon.rays.get(), nullptr);
    // Create returns the widget's component and not the root of the copy. Code that moves or
    // removes the whole icon has to go one parent up.
    EXPECT_EQ(icon.sceneObject().parent()->name(), "RewardIcon") << "the widget sits below its root";
    int pressed = 0;
    // This factory takes an argument, the action to run on a press. The lambda captures the local
    // counter by reference, which is sound because the reticle is pressed within the same scope.
    auto& reticle = container.resolve<VerrinGamePlatform::UI::ReticleUITemplate::Factory>().Create([&] { ++pressed; });
    reticle.OnReticlePressed();
    // One press takes the counter from 0 to 1. A callback that was dropped would leave 0, and one
    // connected twice would give 2.
    EXPECT_EQ(pressed, 1);
}

// The standard button's tap-again notice: the button takes the factory when it is bound, and each popup
// comes with the group it fades.
TEST_F(VerrinInstallerTest, TheTapAgainPopupComesFromItsTemplateWithItsGroup) {
    VerrinInstaller scene;
    eng::Container container(project);
    container.addInstaller(scene);
    container.build();
    // Resolving by pointer and asserting it makes a lost binding fail with a plain message, before
    // the factory is used.
    auto* popups = container.tryResolve<VerrinGamePlatform::UI::TapAgainToConfirmPopup::Factory>();
    ASSERT_NE(popups, nullptr);
    auto& popup = popups->Create();
    EXPECT_NE(popup._canvasGroup.get(), nullptr);
    // Here the component sits on the template's root itself, so its own object carries the
    // template's name. The reward icon differs: there the name is found on the parent.
    EXPECT_EQ(popup.sceneObject().name(), "TapAgainToConfirmPopup");
}

TEST_F(VerrinInstallerTest, TheHeadsUpIconsComeWholeFromTheirTemplatesAndTheLayersFromTheirObjects) {
    VerrinInstaller scene;
    // The sprite look-ups are the only fields set. The icons below come from templates and need no
    // scene object, while the two layers at the end are bound to scene objects this installer
    // lacks.
    VerrinGamePlatform::Sprites::ContentSpriteLookups::Empty().SetOn(scene);
    eng::Container container(project);
    container.addInstaller(scene);
    container.build();
    auto& creature = container.resolve<VerrinGamePlatform::UI::CreatureContainerTemplate::Factory>().Create();
    EXPECT_NE(creature.icon.get(), nullptr);
    EXPECT_NE(creature.button.get(), nullptr);
    EXPECT_NE(creature.GetLabel(), nullptr);
    eng::SceneObject& column = engine.createObject("Column");
    // The buff is passed as a shared pointer, so the item can hold on to it for as long as it
    // needs, whatever the caller does with its own copy.
    auto buff = std::make_shared<VerrinGamePlatform::Data::BuffItem>();
    buff->id = "B_TEST";
    // This factory takes the parent along with the data. The item must hang directly below the
    // column, with no template root in between, for the column to lay it out.
    auto& item = container.resolve<VerrinGamePlatform::UI::ActivedBuffItem::Factory>().Create(column, buff);
    EXPECT_EQ(item.sceneObject().parent(), &column);
    EXPECT_NE(item.CountDownLabel.get(), nullptr);
    // activeSelf reads the object's own flag, so the description has to be switched off itself and
    // not merely hidden by an inactive parent.
    EXPECT_FALSE(item.DescObject.get()->activeSelf()) << "the description shows only while pressed";
    // Both layers have an install function in the step table, so the failure is not a missing
    // step. It comes from asking for a component whose scene object was not set on the installer.
    EXPECT_THROW(container.resolve<VerrinGamePlatform::UI::TopLeftButtonsLayerTemplate>(), eng::InjectionException);
    EXPECT_THROW(container.resolve<VerrinGamePlatform::UI::TopRightItemsContainer>(), eng::InjectionException);
}

TEST_F(VerrinInstallerTest, AComponentBindingFailsWhenItsSceneObjectIsMissing) {
    VerrinInstaller scene;
    eng::Container container(project);
    container.addInstaller(scene);
    // The build must pass with the scene objects unset, and the failure belongs to the resolve. A
    // scene that does without the map or the orientation handler can therefore still use the rest
    // of the container.
    container.build();
    EXPECT_THROW(container.resolve<VerrinGamePlatform::Managers::OrientationHandler>(),
                 eng::InjectionException);
    EXPECT_THROW(container.resolve<VerrinGamePlatform::Managers::MapManager>(), eng::InjectionException);
}

// Shows the difference between asking for a binding and being given one. Resolving an absent
// component directly throws, as in the test above, but a service that the interface root merely
// receives may be missing: the root logs it and carries on.
TEST_F(VerrinInstallerTest, TheInterfaceRootIsGivenEvenWhenSomeOfItsServicesCannotBe) {
    eng::SceneObject& layer = engine.createObject("StaticInterfaceLayer");
    auto& interfaceRoot = layer.addComponent<VerrinGamePlatform::UI::StaticInterfaceLayer>();
    VerrinInstaller scene;
    scene.staticInterfaceLayer = layer;
    VerrinGamePlatform::Sprites::ContentSpriteLookups::Empty().SetOn(scene);
    eng::Container container(project);
    container.addInstaller(scene);
    container.build();
    // This scene has no orientation handler, and its menu controller cannot be built (the player
    // inventory lacks the garden's managers): the root goes without both, says so, and is still given.
    EXPECT_EQ(&container.resolve<VerrinGamePlatform::UI::StaticInterfaceLayer>(), &interfaceRoot);
    // The menu controller that could not be given reads as a null pointer, so users of the root
    // have to allow for its absence.
    EXPECT_EQ(interfaceRoot.MenuScenes(), nullptr);
    // The two log lines stand for two kinds of failure: a binding whose scene object is missing,
    // and one whose own dependencies cannot be built. Both are tolerated in the same way.
    EXPECT_TRUE(log.contains("goes without VerrinGamePlatform::Managers::OrientationHandler"));
    EXPECT_TRUE(log.contains("goes without VerrinGamePlatform::UI::MenuSceneController"));
    // The dialog scene is registered with the engine's director all the same, so the missing
    // services have not cut the set-up short.
    EXPECT_TRUE(engine.sceneDirector().isRegistered(VerrinGamePlatform::UI::BasicDialogView::SceneName));

    // Its tool tips come from the bound template, text and canvas, under the button.
    eng::SceneObject& button = layer.createChild("Button");
    // The tool tip is made after the root has been resolved, because resolving is what gives the
    // root the services and factories it works with.
    interfaceRoot.CreateToolTip(button, "Locked", {0, 0}, false);
    VerrinGamePlatform::UI::ToolTip* tip = interfaceRoot.CurrentToolTip();
    ASSERT_NE(tip, nullptr);
    // The direct parent must be the button passed in, not the interface layer that created the
    // tip, so that the tip goes where its button goes.
    EXPECT_EQ(tip->sceneObject().parent(), &button);
    ASSERT_NE(tip->TextRenderer.get(), nullptr) << "the template's text";
    EXPECT_EQ(tip->TextRenderer->text, "Locked");
    // The canvas is looked for on the tip's own object. One on a child or on the button would not
    // satisfy this check.
    EXPECT_NE(tip->sceneObject().getComponent<eng::Canvas>(), nullptr);
}

// The grid slot makes its level pips through the bound factory under its level container; the heads-up
// layers are the components on their scene objects, the offline icon shown for a server that is offline.
TEST_F(VerrinInstallerTest, TheGridSlotsAndTheHeadsUpLayersComeFromTheirTemplatesAndObjects) {
    eng::SceneObject& offline = engine.createObject("offlineHUDLayer");
    auto& offlineTemplate = offline.addComponent<VerrinGamePlatform::UI::OfflineHUDTemplate>();
    eng::SceneObject& iconObject = offline.createChild("Icon");
    offlineTemplate._offlineModeIcon = iconObject.addComponent<eng::Image>();
    // The icon is switched off by hand first. Finding it active later then proves that the layer
    // switched it on, and not that it was simply left as created.
    iconObject.setActive(false);
    eng::SceneObject& barObject = engine.createObject("BottomButtonsLayer");
    auto& bar = barObject.addComponent<VerrinGamePlatform::UI::BottomButtonsLayerTemplate>();
    VerrinInstaller scene;
    // Each field gets the object that carries the matching component, and both are set before the
    // build. The container then returns these components themselves, as the address checks show.
    scene.offlineHUDLayer = offline;
    scene.BottomButtonsLayer = barObject;
    VerrinGamePlatform::Sprites::ContentSpriteLookups::Empty().SetOn(scene);
    eng::Container container(project);
    container.addInstaller(scene);
    container.build();
    EXPECT_EQ(&container.resolve<VerrinGamePlatform::UI::OfflineHUDTemplate>(), &offlineTemplate);
    // Read after the layer has been resolved, since that is when the layer receives the services
    // it needs to learn the server's state.
    EXPECT_TRUE(iconObject.activeSelf()) << "the stub server is offline";
    EXPECT_EQ(&container.resolve<VerrinGamePlatform::UI::BottomButtonsLayerTemplate>(), &bar);

    eng::SceneObject& grid = engine.createObject("Grid");
    // The first argument becomes the slot's parent. The second is null, and the slot must still
    // come out complete enough to show a level.
    auto& slot = container.resolve<VerrinGamePlatform::UI::GridMenuButton::Factory>().Create(grid, nullptr);
    EXPECT_EQ(slot.sceneObject().parent(), &grid);
    slot.SetLevelIndicatorValue(2, 3, true, false, false, false);
    // Asserted because the next two expectations go through this reference. The slot needs the
    // level indicator's factory from the container to fill it.
    ASSERT_NE(slot.levelIndicator.get(), nullptr);
    // Five pips exist although the call above passed 2 and 3, so the number of pips is equal to
    // neither value.
    EXPECT_EQ(slot.levelIndicator->LevelIndicatorSlots.size(), 5u);
    // Two steps up from the indicator: its own object sits below the copy's root, and that root
    // sits below the level container. Placing the component on the root itself would break this
    // chain.
    EXPECT_EQ(slot.levelIndicator->sceneObject().parent()->parent(), slot.levelContainer.get())
        << "the pips' root hangs under the slot's level container";
}

}  // namespace
