/*
 * Fills a dependency injection container with what the game scene needs: managers, sprite lookups,
 * interface layers and factories for template objects. InstallBindings walks the numbered table
 * that Steps returns, passes over rows without an install function, and then binds the off-screen
 * arrows, which have no row of their own. Rows register how a thing is made rather than making it,
 * so a missing scene component shows up when it is asked for and not while installing. Some rows
 * look at what is already bound as they run, so the order of the rows and the prior content of the
 * container decide their outcome. Components found on the scene's objects are lent to the
 * container with an empty release and stay the scene's property. The Default functions describe,
 * in code, the object trees that templates are built from.
 */
#include "platform/Installers/VerrinInstaller.h"

#include <memory>
#include <string>

#include "Gatewise/Core/ErrorLogging/ErrorLoggingManager.h"
#include "Gatewise/Core/Host/LoginCore.h"
#include "Gatewise/Core/Services/CoroutineManager.h"
#include "Gatewise/Core/Services/IMasterCancellation.h"
#include "Gatewise/Persistence/IPersistenceManager.h"
#include "Gatewise/ServerCommandSystem/IServerCommandFactory.h"
#include "Gatewise/ServerData/IAccountProvider.h"
#include "Groundwell/Analytics/AnalyticsManager.h"
#include "Groundwell/Camera/CameraManager.h"
#include "Groundwell/Camera/TouchManager.h"
#include "Groundwell/Core/EventBus.h"
#include "Groundwell/Core/FoundationCore.h"
#include "Groundwell/Core/TimeManager.h"
#include "Groundwell/DLC/ConnectivityChecker.h"
#include "Groundwell/DLC/DLCDataManager.h"
#include "Groundwell/Interfaces/ISceneLoader.h"
#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "Groundwell/Utilities/CoroutineUtility.h"
#include "audio/IAudioController.h"
#include "build-settings/BuildConfiguration.h"
#include "engine/Injection/BindingBuilder.h"
#include "engine/Injection/InjectionException.h"
#include "engine/Injection/Lazy.h"
#include "engine/Injection/Made.h"
#include "engine/Logging/Log.h"
#include "engine/Particles/ParticleSystem.h"
#include "engine/Rendering/SpriteRenderer.h"
#include "engine/Runtime/Engine.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Group.h"
#include "engine/UI/Image.h"
#include "engine/UI/RichLabel.h"
#include "engine/UI/UiRect.h"
#include "platform-server/IAPManager.h"
#include "platform-server/IIAPService.h"
#include "platform-server/IPlatformServer.h"
#include "platform-server/IQuorrelStorefront.h"
#include "platform-server/PlatformSettingsManager.h"
#include "platform/Configuration/VGPGameConfiguration.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/AbilityItem.h"
#include "platform/Data/BuffItem.h"
#include "platform/Data/CreatureDetailItem.h"
#include "platform/Data/DecorationItem.h"
#include "platform/Data/EventDetailItem.h"
#include "platform/Data/FlowerPercentItem.h"
#include "platform/Data/GoalItem.h"
#include "platform/Data/HCShopListItem.h"
#include "platform/Data/LunarPhaseItem.h"
#include "platform/Data/MiniEventCharacterItem.h"
#include "platform/Data/MiniEventCharacterNarrativeItem.h"
#include "platform/Data/MiniEventMiscItem.h"
#include "platform/Data/MiniEventRewardItem.h"
#include "platform/Data/MiniEventSeedItem.h"
#include "platform/Data/MiniEventWispItem.h"
#include "platform/Data/MissionExtraData.h"
#include "platform/Data/MissionItem.h"
#include "platform/Data/NectarFlowerItem.h"
#include "platform/Data/Reference.h"
#include "platform/Data/SetDetailsItem.h"
#include "platform/Data/ShopListItem.h"
#include "platform/Data/ShopOfferItem.h"
#include "platform/Data/ShopPackItem.h"
#include "platform/Data/SocialPointRewardItem.h"
#include "platform/Data/SpeciesItem.h"
#include "platform/Data/SummoningDataItem.h"
#include "platform/Data/SummoningPoolItem.h"
#include "platform/Data/VerrinGameSaveData.h"
#include "platform/Data/VerrinLocalSettingsData.h"
#include "platform/Data/ZodiacPhaseItem.h"
#include "platform/Effects/DragTrailTemplate.h"
#include "platform/Effects/EffectManager.h"
#include "platform/Effects/ReticleTemplate.h"
#include "platform/Entities/MiniEventEntityGardenController.h"
#include "platform/Entities/MiniEventEntityWispController.h"
#include "platform/HUD/IOffScreenIndicatorPanel.h"
#include "platform/Installers/TemplateFactory.h"
#include "platform/Managers/AbilityManager.h"
#include "platform/Managers/ATTManager.h"
#include "platform/Managers/BuffManager.h"
#include "platform/Managers/CalendarManager.h"
#include "platform/Managers/CollectionManager.h"
#include "platform/Managers/CreatureManager.h"
#include "platform/Managers/DecorationManager.h"
#include "platform/Managers/EntityManager.h"
#include "platform/Managers/EntitySpawnManager.h"
#include "platform/Managers/EnvironmentThemingManager.h"
#include "platform/Managers/EventManager.h"
#include "platform/Managers/ExpansionManager.h"
#include "platform/Managers/ForestManager.h"
#include "platform/Managers/GameLayer.h"
#include "platform/Managers/GoalsManager.h"
#include "platform/Managers/IAPListener.h"
#include "platform/Managers/IAbilityManager.h"
#include "platform/Managers/IBuffManager.h"
#include "platform/Managers/ICollectionManager.h"
#include "platform/Managers/ICreatureManager.h"
#include "platform/Managers/IDecorationManager.h"
#include "platform/Managers/IEventManager.h"
#include "platform/Managers/IExpansionManager.h"
#include "platform/Managers/IMiniEventManager.h"
#include "platform/Managers/IRoomManager.h"
#include "platform/Managers/IStorageManager.h"
#include "platform/Managers/LeaderboardManager.h"
#include "platform/Managers/LightingManager.h"
#include "platform/Managers/LunarPhaseManager.h"
#include "platform/Managers/MapItem.h"
#include "platform/Managers/MapManager.h"
#include "platform/Managers/MapSpriteThemeStrategy.h"
#include "platform/Managers/MiniEventGardenSubmanager.h"
#include "platform/Managers/MiniEventWispSubmanager.h"
#include "platform/Managers/MiniEventManager.h"
#include "platform/Managers/MiscManager.h"
#include "platform/Managers/NewsManager.h"
#include "platform/Managers/MissionManager.h"
#include "platform/Managers/Notifications/NotificationManager.h"
#include "platform/Managers/NotificationPromptManager.h"
#include "platform/Managers/OfflineModeController.h"
#include "platform/Managers/OrientationHandler.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Managers/PollenManager.h"
#include "platform/Managers/RandomManager.h"
#include "platform/Managers/RemarkableManager.h"
#include "platform/Managers/RewardVideoManager.h"
#include "platform/Managers/RoomManager.h"
#include "platform/Managers/ShopManager.h"
#include "platform/Managers/ShopOfferManager.h"
#include "platform/Managers/ShopPurchaseManager.h"
#include "platform/Managers/SocialPointsManager.h"
#include "platform/Managers/SoftGuidanceManager.h"
#include "platform/Managers/StatsManager.h"
#include "platform/Managers/StorageManager.h"
#include "platform/Managers/SummonManager.h"
#include "platform/Managers/SummoningPool.h"
#include "platform/Managers/VisitingEntityManager.h"
#include "platform/Managers/WeatherManager.h"
#include "platform/Managers/ZodiacPhaseManager.h"
#include "platform/Particles/UIParticles.h"
#include "platform/Sprites/AddressableSpriteAtlasLookup.h"
#include "platform/Sprites/AddressableSpriteLookup.h"
#include "platform/Sprites/AssetLoader.h"
#include "platform/Sprites/SkeletonScaleLookup.h"
#include "platform/Sprites/StaticSpriteAtlasLookup.h"
#include "platform/Sprites/StaticSpriteLookup.h"
#include "platform/Tutorials/GuidancePanel.h"
#include "platform/Tutorials/GuidanceTargetInScene.h"
#include "platform/Tutorials/GuidanceTargetInUI.h"
#include "platform/Tutorials/GuidanceTargetManager.h"
#include "platform/Tutorials/TutorialManager.h"
#include "platform/Tutorials/TutorialSelector.h"
#include "platform/UI/ActivedBuffItem.h"
#include "platform/UI/BottomButtonsLayerTemplate.h"
#include "platform/UI/CreatureContainerTemplate.h"
#include "platform/UI/DialogManager.h"
#include "platform/UI/GridMenuButton.h"
#include "platform/UI/IDialogManager.h"
#include "platform/UI/LevelIndicatorTemplate.h"
#include "platform/UI/MenuDebugTemplateView.h"
#include "platform/UI/MenuSceneController.h"
#include "platform/UI/OffScreenIndicatorPanel.h"
#include "platform/UI/OffScreenIndicatorSolver.h"
#include "platform/UI/OffScreenIndicatorView.h"
#include "platform/UI/OfflineHUDTemplate.h"
#include "platform/UI/ResourceContainerTemplate.h"
#include "platform/UI/ReticleUITemplate.h"
#include "platform/UI/RewardIconTemplate.h"
#include "platform/UI/RewardIconUITemplate.h"
#include "platform/UI/SpeechBubble.h"
#include "platform/UI/StaticInterfaceLayer.h"
#include "platform/UI/TapAgainToConfirmPopup.h"
#include "platform/UI/ToastTemplate.h"
#include "platform/UI/ToolTip.h"
#include "platform/UI/TopLeftButtonsLayerTemplate.h"
#include "platform/UI/TopRightItemsContainer.h"
#include "services/Achievements/GoogleGameStatsController.h"
#include "services/Achievements/PlatformAchievementManager.h"
#include "services/Achievements/PlatformLeaderboardManager.h"
#include "services/Ads/IAdsManager.h"
#include "services/Singular/SingularController.h"
#include "services/Zendesk/ZendeskGameConfig.h"
#include "services/Zendesk/ZendeskManager.h"

namespace VerrinGamePlatform::Installers {

namespace {

// True when the purchase service and the shared cancellation are both bound at the moment of the
// call. Rows 37, 38 and 39 each ask again while installing, and none of them binds either service,
// so they agree: the client, its listener and the storefront alias are all bound or none is.
// Binding the two services after those rows have run changes nothing for them.
bool StoreSideBindable(eng::Container& c) {
    return c.isBound<Stagehold::IIAPService>() && c.isBound<Gatewise::IMasterCancellation>();
}

using Self = VerrinInstaller;
using Container = eng::Container;

// Looks a data table up by its row type, so Table<GoalItem>(c) asks for IDatabaseTable<GoalItem>.
// The pointer is borrowed from the container, and callers must neither delete it nor assume it is
// set.
template <class T>
Quorrel::Groundwell::Data::IDatabaseTable<T>* Table(Container& c) {
    return c.tryResolve<Quorrel::Groundwell::Data::IDatabaseTable<T>>();
}

// The database takes every table and service it finds; a missing one stays null.
void BindReference(Self&, Container& container) {
    // Registering the factory touches no table. The lookups run inside it, on the container passed
    // in as c, so tables bound by later rows or after this installer are still found, provided
    // they are there before the database is first asked for.
    container.bind<Data::Reference>().fromFactory([](Container& c) {
        using namespace Data;
        // Held in a unique_ptr while the arguments for Init are collected. The direct lookups have
        // no try around them, so a binding that exists but throws ends the making, and the
        // unfinished object is freed. The four managers behind lazyFrom are left unmade here:
        // resolving one directly would make it ask for the database while the database is still
        // being built, and the request would run in a circle.
        auto reference = std::make_unique<Reference>();
        // The buff and ability managers take the database themselves, so it reaches them at first use.
        reference->Init(
            Table<SpeciesItem>(c), Table<SummoningDataItem>(c), Table<SetDetailsItem>(c),
            Table<FlowerPercentItem>(c), Table<DecorationItem>(c), Table<MissionItem>(c),
            Table<AbilityItem>(c), Table<GoalItem>(c), Table<BuffItem>(c), Table<EventDetailItem>(c),
            Table<CreatureDetailItem>(c), Table<ShopListItem>(c), Table<HCShopListItem>(c),
            Table<ShopPackItem>(c), Table<ShopOfferItem>(c), Table<MiniEventSeedItem>(c),
            Table<MiniEventWispItem>(c), Table<MiniEventMiscItem>(c), Table<MiniEventRewardItem>(c),
            Table<MiniEventCharacterItem>(c), Table<MiniEventCharacterNarrativeItem>(c),
            Table<NectarFlowerItem>(c), Table<SummoningPoolItem>(c), Table<MissionExtraData>(c),
            Table<LunarPhaseItem>(c), Table<ZodiacPhaseItem>(c), Table<SocialPointRewardItem>(c),
            c.tryResolve<Configuration::VGPGameConfiguration>(), c.tryResolve<Managers::MiscManager>(),
            eng::lazyFrom<Managers::IBuffManager>(c), c.tryResolve<Managers::IEventManager>(),
            c.tryResolve<Quorrel::Groundwell::Localisation::ILocalisationProvider>(),
            eng::lazyFrom<Managers::IAbilityManager>(c), c.tryResolve<Managers::ICollectionManager>(),
            c.tryResolve<Quorrel::Groundwell::Managers::TimeManager>(),
            // The mini-event manager takes the database, so it too is reached at first use.
            eng::lazyFrom<Managers::IMiniEventManager>(c),
            // The decoration manager takes the database, so it too is reached at first use.
            eng::lazyFrom<Managers::IDecorationManager>(c));
        return reference;
    });
}

// The component of the bound type on a scene object of the scene, not owned by the container.
template <class T>
void BindComponentOn(Container& container, eng::Ref<eng::SceneObject> object, const char* field) {
    // The reference and the field name are captured by value and the installer is not, so the
    // factory does not need the installer to be alive. field is a bare pointer kept for the error
    // text, so it must point to a string that outlives the binding; the callers here pass
    // literals.
    container.bind<T>().fromFactory([object, field](Container&) {
        // The object is looked up when the factory runs, not when the row is installed, so one
        // that has gone by then is treated as missing.
        eng::SceneObject* holder = object.get();
        T* component = holder != nullptr ? holder->getComponent<T>() : nullptr;
        // A missing object and an object without the component end in the same exception. Asking
        // through tryResolve does not turn it into null, which is why code that can do without the
        // component asks through TryService.
        if (component == nullptr)
            throw eng::InjectionException(std::string("The scene object '") + field +
                                          "' is missing or has no " + eng::typeName<T>());
        // The empty release leaves the component to its scene object: when the container lets go,
        // nothing is destroyed. An owning pointer here would give the component two owners.
        return eng::Made<T>(component, {});
    });
}

// A lookup asset the scene references, as the given instance; missing, it fails when first asked for.
template <class T>
void BindLookup(Container& container, std::shared_ptr<T> lookup, const char* field) {
    // The shared pointer is copied into the factory, so the asset lives at least as long as the
    // binding. What goes out is the bare pointer with nothing to release, which works because the
    // captured copy keeps the asset alive.
    container.bind<T>().fromFactory([lookup, field](Container&) {
        if (!lookup) throw eng::InjectionException(std::string("The lookup '") + field + "' is not set");
        return eng::Made<T>(lookup.get(), {});
    });
}

// No services are handed over here: whoever resolves the map manager gets the component as the
// scene holds it. A scene without the object still installs, and the request is what fails.
void BindMapManager(Self& installer, Container& container) {
    BindComponentOn<Managers::MapManager>(container, installer.mapManager, "mapManager");
}

// A service the interface root may go without: a missing or failing binding gives none, logged.
template <class T>
T* TryService(Container& container) {
    // One bad binding must not take down the whole layer being set up, so anything derived from
    // std::exception is logged and answered with null. A null that tryResolve returns by itself
    // passes straight through without a log line, and thrown types outside std::exception are not
    // caught. Code that receives the result has to accept null.
    try {
        return container.tryResolve<T>();
    } catch (const std::exception& error) {
        eng::logInfo(std::string("[VerrinInstaller] The interface root goes without ") + eng::typeName<T>() +
                        ": " + error.what());
        return nullptr;
    }
}

// The interface root on its scene object, given its services as it is first asked for.
void BindStaticInterfaceLayer(Self& installer, Container& container) {
    // Copied out of the installer, so the factory depends on the scene object alone and not on the
    // installer still existing when the root is first asked for.
    const eng::Ref<eng::SceneObject> object = installer.staticInterfaceLayer;
    container.bind<UI::StaticInterfaceLayer>().fromFactory([object](Container& c) {
        eng::SceneObject* holder = object.get();
        auto* root = holder != nullptr ? holder->getComponent<UI::StaticInterfaceLayer>() : nullptr;
        if (root == nullptr)
            throw eng::InjectionException("The scene object 'staticInterfaceLayer' is missing or has no " +
                                          eng::typeName<UI::StaticInterfaceLayer>());
        // Each service is fetched on its own, so one that fails costs its own argument and no
        // other. C++ does not fix the order in which the arguments of a call are evaluated, so no
        // service in this list may rely on another one in it having been made first.
        root->Init(TryService<Gatewise::LoginCore>(c), TryService<Quorrel::Groundwell::CameraManager>(c),
                   TryService<UI::MenuSceneController>(c),
                   TryService<Quorrel::Groundwell::Localisation::ILocalisationProvider>(c),
                   TryService<Sprites::AssetLoader>(c), TryService<Managers::PlayerInventory>(c),
                   TryService<Data::Reference>(c), TryService<Quorrel::Audio::IAudioController>(c),
                   TryService<Managers::OrientationHandler>(c), TryService<UI::IDialogManager>(c));
        // The platform server goes in through a setter after Init, so code inside Init cannot
        // count on it. It may be null, like the other services.
        root->SetPlatformServer(TryService<Stagehold::IPlatformServer>(c));
        // The factory comes from row 87, which is installed after the root's own row 66. That
        // order does no harm, because this code runs when the root is asked for and not while the
        // rows are being installed.
        root->SetToolTipFactory(TryService<UI::ToolTip::Factory>(c));
        // The lay-egg tip's questions, looked up at the first tap; without rooms it gives no slot reason.
        root->miscManager = eng::lazyFrom<Managers::MiscManager>(c);
        // The frog panel's fragment purchase reads the game's configuration, when one is bound.
        root->gameConfiguration = eng::lazyFrom<Configuration::VGPGameConfiguration>(c);
        // Without a room manager the answer is 1, which reads as one free slot; 0 would read as no
        // slot left. A manager with three empty slots gives 3, and no manager gives 1. The lazy
        // handle is captured by value and resolved inside the call, so making the root does not
        // make the room manager through this path.
        root->GetEmptyEggSlotsCount = [rooms = eng::lazyFrom<Managers::RoomManager>(c)] {
            const Managers::RoomManager* found = rooms.get();
            return found != nullptr ? found->GetEmptyEggSlotsCount() : 1;
        };
        // An egg given while the garden is full goes to storage; without the forest nothing is full.
        root->PopulationBelowMax = [forest = eng::lazyFrom<Managers::ForestManager>(c)] {
            // A missing forest manager counts as being below the maximum. The null test stands
            // first, so the call on the pointer is skipped when there is no manager.
            const Managers::ForestManager* found = forest.get();
            return found == nullptr || found->PopulationBelowMax();
        };
        // Returned after all the setting above, so a caller does not receive a root that still
        // lacks its callbacks. The release is empty because the scene owns the component.
        return eng::Made<UI::StaticInterfaceLayer>(root, {});
    });
}

// A heads-up layer's component on its scene object, given its services as it is first asked for; each
// service may be missing.
template <class T, class Setup>
void BindLayerOn(Container& container, eng::Ref<eng::SceneObject> object, const char* field, Setup setup) {
    // setup is copied into the factory and kept with it, so it must not hold references to locals
    // of the code that passes it. The setups passed in this file capture nothing and take all they
    // need from the component and the container given to them.
    container.bind<T>().fromFactory([object, field, setup](Container& c) {
        eng::SceneObject* holder = object.get();
        T* component = holder != nullptr ? holder->getComponent<T>() : nullptr;
        // The test comes before setup runs, so a setup may take its component by reference and use
        // it without a check of its own.
        if (component == nullptr)
            throw eng::InjectionException(std::string("The scene object '") + field + "' is missing or has no " +
                                          eng::typeName<T>());
        // Runs before the component is handed out, so code that resolves it does not see it
        // without its services. An exception thrown by setup leaves the factory and fails the
        // whole request; a setup that should get by without a service fetches it through
        // TryService.
        setup(*component, c);
        return eng::Made<T>(component, {});
    });
}

// The buff column; the orientation handler, a component the scene may lack, is handed over when there is
// one.
void BindTopRightItemsContainer(Self& installer, Container& container) {
    BindLayerOn<UI::TopRightItemsContainer>(
        container, installer.topRightItemsLayer, "topRightItemsLayer",
        [](UI::TopRightItemsContainer& column, Container& c) {
            // The handler's binding throws when the scene lacks the component. In that case
            // SetOrientationHandler is not called at all, and the column itself can still be
            // resolved. TryService would behave differently here: it would turn the failure into a
            // call with null.
            try {
                column.SetOrientationHandler(c.tryResolve<Managers::OrientationHandler>());
            } catch (const std::exception& error) {
                eng::logInfo(std::string("[VerrinInstaller] The buff column does not follow the orientation: ") +
                             error.what());
            }
        });
}

// This layer takes a single service, the platform server, and is handed out even when that service
// is null. A missing scene object, by contrast, still fails the request.
void BindOfflineHUDTemplate(Self& installer, Container& container) {
    BindLayerOn<UI::OfflineHUDTemplate>(container, installer.offlineHUDLayer, "offlineHUDLayer",
                                        [](UI::OfflineHUDTemplate& icon, Container& c) {
                                            icon.Init(TryService<Stagehold::IPlatformServer>(c));
                                        });
}

void BindBottomButtonsLayerTemplate(Self& installer, Container& container) {
    BindLayerOn<UI::BottomButtonsLayerTemplate>(
        container, installer.BottomButtonsLayer, "BottomButtonsLayer",
        [](UI::BottomButtonsLayerTemplate& bar, Container& c) {
            // Asking for the bar also makes the interface root, and with it the root's own
            // services, if nothing has asked for them before. The root's setup in
            // BindStaticInterfaceLayer has no lookup of the bar; adding one there would close a
            // circle between the two.
            bar.Init(TryService<UI::StaticInterfaceLayer>(c), TryService<Quorrel::Audio::IAudioController>(c),
                     TryService<Managers::CollectionManager>(c), TryService<Managers::PlayerInventory>(c),
                     TryService<Managers::MiscManager>(c), TryService<Gatewise::CoroutineManager>(c),
                     TryService<Quorrel::Groundwell::Localisation::ILocalisationProvider>(c),
                     TryService<Managers::OrientationHandler>(c), TryService<Sprites::AssetLoader>(c),
                     TryService<Managers::IDecorationManager>(c));
        });
}

// The off-screen arrows the world reticles tell, bound beside the rows. Without the panel's object the
// reticles find no panel rather than one that fails when asked for.
void BindOffScreenIndicators(Self& installer, Container& container) {
    // Leaving here keeps the solver, the view factory, the panel and the alias all unbound, so an
    // optional lookup of the interface finds nothing. The reference is tested at install time, so
    // a panel object assigned to the installer later is not picked up.
    if (!installer.offScreenIndicatorPanel) return;
    container.bind<HUD::OffScreenIndicatorSolver>();
    // Neither this factory nor the solver is needed until the panel is asked for. The panel's
    // setup then fetches both through TryService and passes null for one that cannot be made.
    BindTemplateFactory<HUD::OffScreenIndicatorView::Factory>(container, installer.offScreenIndicatorObject,
                                                             "offScreenIndicatorObject");
    BindLayerOn<HUD::OffScreenIndicatorPanel>(
        container, installer.offScreenIndicatorPanel, "offScreenIndicatorPanel",
        [](HUD::OffScreenIndicatorPanel& panel, Container& c) {
            panel.Init(TryService<HUD::OffScreenIndicatorSolver>(c),
                       TryService<HUD::OffScreenIndicatorView::Factory>(c),
                       TryService<Quorrel::Groundwell::CameraManager>(c), TryService<UI::StaticInterfaceLayer>(c));
        });
    // The interface name leads to the binding of the class, so both names end at the one component
    // on the scene object, set up by the code above.
    container.alias<HUD::IOffScreenIndicatorPanel, HUD::OffScreenIndicatorPanel>();
}

// The selector on its object, given the services its steps use (each may be missing) and the packaged
// chain as it is first asked for.
void BindTutorialSelector(Self& installer, Container& container) {
    // Without the object no binding is made, so an optional lookup of the selector gives null,
    // where BindLayerOn alone would leave a binding that throws on request.
    if (!installer.tutorialSelector) return;
    BindLayerOn<Tutorials::TutorialSelector>(
        container, installer.tutorialSelector, "tutorialSelector",
        [](Tutorials::TutorialSelector& selector, Container& c) {
            // The bundle is filled statement by statement, in the written order, and a service
            // that fails leaves its own field null. Making the selector therefore also makes the
            // managers named here that nothing has asked for yet, so it is a heavy request to make
            // early.
            Tutorials::TutorialNode::Services services;
            services.localisationProvider = TryService<Quorrel::Groundwell::Localisation::ILocalisationProvider>(c);
            services.playerInventory = TryService<Managers::PlayerInventory>(c);
            services.expansionManager = TryService<Managers::ExpansionManager>(c);
            services.entityManager = TryService<Managers::EntityManager>(c);
            services.cameraManager = TryService<Quorrel::Groundwell::CameraManager>(c);
            services.miscManager = TryService<Managers::MiscManager>(c);
            services.summonManager = TryService<Managers::SummonManager>(c);
            services.roomManager = TryService<Managers::RoomManager>(c);
            services.entitySpawnManager = TryService<Managers::EntitySpawnManager>(c);
            services.coroutineManager = TryService<Gatewise::CoroutineManager>(c);
            services.miniEventManager = TryService<Managers::MiniEventManager>(c);
            services._gardenEventManager = TryService<Managers::MiniEventGardenSubmanager>(c);
            services.creatureManager = TryService<Managers::CreatureManager>(c);
            services.forestManager = TryService<Managers::ForestManager>(c);
            // Null in a scene without the panel's object, because BindGuidancePanel binds nothing
            // then. It is also null when the panel's own setup fails.
            services.guidancePanel = TryService<Tutorials::GuidancePanel>(c);
            // Both target factories come from row 33. Rows 84 and 85 carry the names of the
            // targets but install nothing.
            services.sceneTargetFactory = TryService<Tutorials::GuidanceTargetInScene::Factory>(c);
            services.uiTargetFactory = TryService<Tutorials::GuidanceTargetInUI::Factory>(c);
            services.staticInterfaceLayer = TryService<UI::StaticInterfaceLayer>(c);
            services.menuSceneController = TryService<UI::MenuSceneController>(c);
            services.audioController = TryService<Quorrel::Audio::IAudioController>(c);
            // The tutorial manager is required: it is resolved outside TryService, so a failure
            // there passes through and the selector is not handed out. The touch manager and the
            // fields of the bundle may be null.
            selector.Init(c.resolve<Tutorials::TutorialManager>(), TryService<Quorrel::Groundwell::TouchManager>(c),
                          services);
            // Loading comes after Init, so the selector already holds its manager and its services
            // when the chain is read. An exception here fails the request for the selector as
            // well.
            selector.LoadPackagedChain();
        });
}

void BindGuidancePanel(Self& installer, Container& container) {
    // The same test as for the selector: a scene without the panel's object has no binding rather
    // than one that throws.
    if (!installer.guidancePanel) return;
    BindLayerOn<Tutorials::GuidancePanel>(container, installer.guidancePanel, "guidancePanel",
                                          [](Tutorials::GuidancePanel& panel, Container& c) {
                                              // The target manager is required and is resolved
                                              // without a catch, so a failure there fails the
                                              // panel too. The tutorial selector asks for the
                                              // panel through TryService and then carries on with
                                              // null.
                                              panel.Init(c.resolve<Tutorials::GuidanceTargetManager>());
                                          });
}

// Bound without a test for the object, unlike the selector and the guidance panel. In a scene
// without the handler a request throws, so the lookups in this file go through TryService or, for
// the buff column, through a try of their own.
void BindOrientationHandler(Self& installer, Container& container) {
    BindComponentOn<Managers::OrientationHandler>(container, installer.orientationHandler,
                                                  "orientationHandler");
}

}  // namespace

// The table is a local static, built on the first call and shared by later ones; C++ makes sure
// this happens once even with several threads. A row carries a number, a name and an install
// function that receives the installer and the container as arguments, so the table is not tied to
// one installer. The six rows with nullptr keep their number and name and bind nothing. Inside an
// install function, isBound and tryResolve see what is bound up to that moment, so moving such a
// row can change its result.
const std::vector<VerrinInstaller::Step>& VerrinInstaller::Steps() {
    static const std::vector<Step> steps = {
        {1, "Reference", BindReference},
        {2, "EntityManager", [](Self&, Container& c) { c.bind<Managers::EntityManager>(); }},
        {3, "RoomManager",
         [](Self&, Container& c) {
             // Bound under the class as well as the interface. The interface root and the tutorial
             // selector ask for it by class, so the class name has to stay bound beside the
             // interface.
             c.bindInterfacesAndSelf<Managers::RoomManager, Managers::IRoomManager>();
         }},
        {4, "SummonManager", [](Self&, Container& c) { c.bind<Managers::SummonManager>(); }},
        {5, "EventManager",
         [](Self&, Container& c) { c.bindInterfacesAndSelf<Managers::EventManager, Managers::IEventManager>(); }},
        // Made bare: the game scene hands it its collaborators once they exist (CollectionManager::Wiring).
        {6, "CollectionManager", [](Self&, Container& c) { c.bind<Managers::CollectionManager>(); }},
        {7, "DecorationManager",
         [](Self&, Container& c) {
             // The database and the bottom button bar both ask for this manager by its interface,
             // so that name has to stay bound along with the class.
             c.bindInterfacesAndSelf<Managers::DecorationManager, Managers::IDecorationManager>();
         }},
        {8, "MissionManager",
         [](Self&, Container& c) {
             c.bindInterfacesAndSelf<Managers::MissionManager, Managers::IMissionManager>();
         }},
        {9, "CreatureManager", [](Self&, Container& c) { c.bind<Managers::CreatureManager>(); }},
        {10, "EnvironmentThemingManager", [](Self&, Container& c) { c.bind<Managers::EnvironmentThemingManager>(); }},
        {11, "MapSpriteThemeStrategy", [](Self&, Container& c) { c.bind<Managers::MapSpriteThemeStrategy>(); }},
        {12, "GoalsManager", [](Self&, Container& c) { c.bind<Managers::GoalsManager>(); }},
        {13, "WeatherManager", [](Self&, Container& c) { c.bind<Managers::WeatherManager>(); }},
        {14, "LunarPhaseManager", [](Self&, Container& c) { c.bind<Managers::LunarPhaseManager>(); }},
        {15, "ZodiacPhaseManager", [](Self&, Container& c) { c.bind<Managers::ZodiacPhaseManager>(); }},
        {16, "MenuSceneController",
         [](Self&, Container& c) {
             // The menu scenes are registered while installing, not when the controller is first
             // made. The build configuration is read at the same moment, so it has to be bound
             // before this row runs; if it is missing, the debug scene stays unregistered, just as
             // when the debug menu is off.
             UI::MenuSceneController::RegisterMenuScenes();
             // The debug menu grants currency: only a build whose debug menu is on has its scene.
             if (const auto* build = c.tryResolve<Quorrel::Forgewright::BuildConfiguration>();
                 build != nullptr && build->DebugMenuEnabled())
                 UI::MenuDebugTemplateView::RegisterScene();
             // The menu scenes' containers are children of this one.
             c.bind<UI::MenuSceneController>().fromFactory([](Container& scene) {
                 // Made by hand instead of by a plain bind, because the controller needs the
                 // container itself and has to receive it before anyone uses the controller.
                 auto controller = std::make_unique<UI::MenuSceneController>();
                 // A plain address is passed, with no ownership, so the controller must not use it
                 // once this container is gone. scene is the container the factory runs on.
                 controller->SetSceneContainer(&scene);
                 return controller;
             });
         }},
        {17, "PlayerInventory", [](Self&, Container& c) { c.bind<Managers::PlayerInventory>(); }},
        {18, "VerrinLocalSettingsData", [](Self&, Container& c) { c.bind<Data::VerrinLocalSettingsData>(); }},
        {19, "AbilityManager", [](Self&, Container& c) { c.bind<Managers::AbilityManager>(); }},
        {20, "EffectManager",
         [](Self&, Container& c) {
             // The class lives in Effects and its interface in Managers, so code that knows the
             // Managers name alone still reaches it.
             c.bindInterfacesAndSelf<Effects::EffectManager, Managers::IEffectManager>();
         }},
        {21, "BuffManager", [](Self&, Container& c) { c.bind<Managers::BuffManager>(); }},
        {22, "DialogManager",
         [](Self&, Container& c) { c.bindInterfacesAndSelf<UI::DialogManager, UI::IDialogManager>(); }},
        {23, "StorageManager", [](Self&, Container& c) { c.bind<Managers::StorageManager>(); }},
        {24, "AssetLoader", [](Self&, Container& c) { c.bind<Sprites::AssetLoader>(); }},
        {25, "ExpansionManager", [](Self&, Container& c) { c.bind<Managers::ExpansionManager>(); }},
        {26, "PollenManager", [](Self&, Container& c) { c.bind<Managers::PollenManager>(); }},
        {27, "EntitySpawnManager", [](Self&, Container& c) { c.bind<Managers::EntitySpawnManager>(); }},
        {28, "SoftGuidanceManager", [](Self&, Container& c) { c.bind<Managers::SoftGuidanceManager>(); }},
        {29, "ZendeskGameConfig",
         [](Self&, Container& c) {
             // A configuration bound earlier is kept, and the packaged one is then not read at
             // all. Otherwise the reading happens inside the factory, so it waits, along with a
             // possible failure, for the first request.
             if (c.isBound<Quorrel::Zendesk::ZendeskGameConfig>()) return;
             c.bind<Quorrel::Zendesk::ZendeskGameConfig>().fromFactory([](Container&) {
                 return std::make_unique<Quorrel::Zendesk::ZendeskGameConfig>(
                     Quorrel::Zendesk::ZendeskGameConfig::LoadPackaged());
             });
         }},
        // Reachability for support comes from the connectivity checker, bound here when nothing else has
        // and what it asks for is there.
        {30, "ZendeskManager",
         [](Self&, Container& c) {
             // These tests run at install time. With the platform server bound but no coroutine
             // utility, for instance, no checker is added, and a utility bound later does not
             // change that. The support manager below is bound either way.
             if (!c.isBound<Quorrel::Groundwell::DLC::ConnectivityChecker>() &&
                 c.isBound<Stagehold::IPlatformServer>() &&
                 c.isBound<Quorrel::Groundwell::Utilities::CoroutineUtility>())
                 c.bind<Quorrel::Groundwell::DLC::ConnectivityChecker>();
             // Independent of the test above: the support manager is bound with or without a
             // checker, unless one was bound before this row.
             if (!c.isBound<Quorrel::Zendesk::ZendeskManager>()) c.bind<Quorrel::Zendesk::ZendeskManager>();
         }},
        {31, "NotificationManager", [](Self&, Container& c) { c.bind<Managers::NotificationManager>(); }},
        {32, "TutorialManager", [](Self&, Container& c) { c.bind<Tutorials::TutorialManager>(); }},
        // With the two target factories, which register what they make with it.
        {33, "GuidanceTargetManager",
         [](Self&, Container& c) {
             // The guidance panel cannot be set up without this manager, and the tutorial selector
             // passes the two factories on to its steps. As rows 84 and 85 bind nothing, dropping
             // a factory here leaves it unbound.
             c.bind<Tutorials::GuidanceTargetManager>();
             c.bind<Tutorials::GuidanceTargetInScene::Factory>();
             c.bind<Tutorials::GuidanceTargetInUI::Factory>();
         }},
        // The catalogue; the creatures ask it for their discount packs and the abilities for the daily reset.
        {34, "ShopManager",
         [](Self&, Container& c) {
             // A catalogue that is already bound when this row runs stays in charge, and no second
             // binding is added.
             if (!c.isBound<Managers::ShopManager>()) c.bind<Managers::ShopManager>();
         }},
        {35, "ShopOfferManager", [](Self&, Container& c) { c.bind<Managers::ShopOfferManager>(); }},
        {36, "ShopPurchaseManager", [](Self&, Container& c) { c.bind<Managers::ShopPurchaseManager>(); }},
        // On an object of its own in the game scene, made with the container and gone with it. The store
        // side needs the purchase service and the shared cancellation of the project's container; a scene
        // built without them (a test's) has none.
        {37, "IAPManager",
         [](Self&, Container& c) {
             // Leaving early means the client is not bound at all, so an optional lookup finds
             // none, rather than a client that lacks what it depends on.
             if (!StoreSideBindable(c)) return;
             c.bind<Stagehold::IAPManager>()
                 .fromFactory([](Container&) {
                     // Runs when the client is made, not when the row is installed. The engine
                     // creates the object and holds the component, so the container gets a pointer
                     // to something it did not allocate, and needs a release of its own for it.
                     eng::SceneObject& object = eng::engine().createObject(Stagehold::IAPManager::ObjectName);
                     auto& client = object.addComponent<Stagehold::IAPManager>();
                     // A checked reference is kept in place of the raw pointer, because the scene
                     // may tear the object down before the container releases the client; get()
                     // then gives null.
                     eng::Ref<Stagehold::IAPManager> made = client;
                     // Components taken from the scene get an empty release, but this object was
                     // created here and so has to be removed here. The release destroys the whole
                     // scene object, not just the component, and does nothing when the object has
                     // already gone.
                     return eng::Made<Stagehold::IAPManager>(&client, [made] {
                         if (Stagehold::IAPManager* still = made.get()) still->sceneObject().destroy();
                     });
                 })
                 .eager();
         }},
        {38, "IAPListener",
         [](Self&, Container& c) {
             // Eager, so the listener is made with the container and does not wait for someone to
             // ask for it. It shares the client's test, so it is not made in a scene that has no
             // store side.
             if (StoreSideBindable(c)) c.bind<Managers::IAPListener>().eager();
         }},
        {39, "IQuorrelStorefront",
         [](Self&, Container& c) {
             // The alias points at the listener, so it depends on the binding of row 38. Both rows
             // use the same test; loosening it here alone would leave an interface name that leads
             // to nothing.
             if (StoreSideBindable(c)) c.alias<Stagehold::IQuorrelStorefront, Managers::IAPListener>();
         }},
        // The interface's video buttons and the root reach it by its interface.
        {40, "RewardVideoManager",
         [](Self&, Container& c) {
             // When the class is already bound, this row does not add the interface name either.
             // Code that binds the manager earlier therefore has to bind IRewardVideoManager along
             // with it.
             if (!c.isBound<Managers::RewardVideoManager>())
                 c.bindInterfacesAndSelf<Managers::RewardVideoManager, Managers::IRewardVideoManager>();
         }},
        {41, "MiniEventManager", nullptr},
        // Hands itself to the mini-event manager when made (the game manager asks for it at its start).
        {42, "MiniEventGardenSubmanager",
         [](Self&, Container& c) {
             // The tutorial selector asks for this one by its class, so the class name is needed
             // as well as the interface.
             c.bindInterfacesAndSelf<Managers::MiniEventGardenSubmanager, Managers::IMiniEventGardenSubmanager>();
         }},
        // Hands itself to the mini-event manager when made (the game manager asks for it at its start).
        {43, "MiniEventWispSubmanager",
         [](Self&, Container& c) {
             c.bindInterfacesAndSelf<Managers::MiniEventWispSubmanager, Managers::IMiniEventWispSubmanager>();
         }},
        // Made with the event entity; hands itself to the garden rules.
        {44, "MiniEventEntityGardenController",
         [](Self&, Container& c) { c.bind<Entities::MiniEventEntityGardenController>(); }},
        // Made with the event entity; hands itself to the wisp rules.
        {45, "MiniEventEntityWispController",
         [](Self&, Container& c) { c.bind<Entities::MiniEvent::MiniEventEntityWispController>(); }},
        {46, "AppRatingManager", nullptr},
        // Bound and never started: this game's start-up leaves the re-prompt out.
        {47, "NotificationPromptManager", [](Self&, Container& c) { c.bind<Managers::NotificationPromptManager>(); }},
        {48, "NewsManager", [](Self&, Container& c) { c.bind<Managers::NewsManager>(); }},
        {49, "SocialPointsManager", [](Self&, Container& c) { c.bind<Managers::SocialPointsManager>(); }},
        // Does nothing on this platform.
        {50, "ATTManager", [](Self&, Container& c) { c.bind<Managers::ATTManager>(); }},
        // Bound with the switch off: no remarkable ever unlocks in this game.
        {51, "RemarkableManager",
         [](Self&, Container& c) {
             c.bindInterfacesAndSelf<Managers::RemarkableManager, Managers::IRemarkableManager>();
         }},
        {52, "RandomManager", [](Self&, Container& c) { c.bind<Managers::RandomManager>(); }},
        {53, "LeaderboardManager", [](Self&, Container& c) { c.bind<Managers::LeaderboardManager>(); }},
        {54, "OfflineModeController", [](Self&, Container& c) { c.bind<Managers::OfflineModeController>(); }},
        // Bound and never started: this game's garden is not lit.
        {55, "LightingManager", [](Self&, Container& c) { c.bind<Managers::LightingManager>(); }},
        {56, "StatsManager", [](Self&, Container& c) { c.bind<Managers::StatsManager>(); }},
        // Bound and never started: no visitor comes to this game's garden.
        {57, "VisitingEntityManager", [](Self&, Container& c) { c.bind<Managers::VisitingEntityManager>(); }},
        {58, "AddressableSpriteAtlasLookup",
         [](Self& s, Container& c) {
             // The four lookup rows copy the installer's pointers while installing, so setting a
             // pointer on the installer afterwards does not reach the container. A null pointer is
             // not reported here but at the first request, with the field's name in the message.
             BindLookup(c, s._addressableSpriteAtlases, "_addressableSpriteAtlases");
         }},
        {59, "StaticSpriteAtlasLookup",
         [](Self& s, Container& c) { BindLookup(c, s._staticSpriteAtlases, "_staticSpriteAtlases"); }},
        {60, "AddressableSpriteLookup",
         [](Self& s, Container& c) {
             BindLookup(c, s._addressableSpriteLookup, "_addressableSpriteLookup");
         }},
        {61, "StaticSpriteLookup",
         [](Self& s, Container& c) { BindLookup(c, s._staticSpriteLookup, "_staticSpriteLookup"); }},
        {62, "MapManager", BindMapManager},
        {63, "TutorialSelector", BindTutorialSelector},
        {64, "GuidancePanel", BindGuidancePanel},
        {65, "OrientationHandler", BindOrientationHandler},
        {66, "StaticInterfaceLayer", BindStaticInterfaceLayer},
        {67, "TopLeftButtonsLayerTemplate",
         [](Self& s, Container& c) {
             // Bound without a setup, unlike the three layers in the rows after it: the component
             // is given no services when it is resolved.
             BindComponentOn<UI::TopLeftButtonsLayerTemplate>(c, s.topButtonsLayer, "topButtonsLayer");
         }},
        {68, "TopRightItemsContainer", BindTopRightItemsContainer},
        {69, "OfflineHUDTemplate", BindOfflineHUDTemplate},
        {70, "BottomButtonsLayerTemplate", BindBottomButtonsLayerTemplate},
        {71, "MapItem",
         [](Self& s, Container& c) {
             // The next rows bind factories instead of single objects. The template is read from a
             // field of the installer, and the text beside it repeats that field's name, so the
             // two have to be renamed together.
             BindTemplateFactory<Managers::MapItem::Factory>(c, s.mapItemObject, "mapItemObject");
         }},
        {72, "GameLayer",
         [](Self& s, Container& c) {
             BindTemplateFactory<Managers::GameLayer::Factory>(c, s.gameLayerObject, "gameLayerObject");
         }},
        {73, "SpeechBubble",
         [](Self& s, Container& c) {
             BindTemplateFactory<UI::SpeechBubble::Factory>(c, s.speechBubbleObject, "speechBubbleObject");
         }},
        {74, "ToastTemplate",
         [](Self& s, Container& c) {
             BindTemplateFactory<UI::ToastTemplate::Factory>(c, s.toastTemplateObject, "toastTemplateObject");
         }},
        {75, "ReticleTemplate",
         [](Self& s, Container& c) {
             // Two types are given here because the name asked for and the component differ:
             // callers ask for the factory of IReticleTemplate, and the class on the object is
             // ReticleTemplate. The other template rows give the factory alone.
             BindTemplateFactory<Effects::IReticleTemplate::Factory, Effects::ReticleTemplate>(c, s.reticleObject,
                                                                                              "reticleObject");
         }},
        {76, "ReticleUITemplate",
         [](Self& s, Container& c) {
             BindTemplateFactory<UI::ReticleUITemplate::Factory>(c, s.reticleUITemplateObject,
                                                                 "reticleUITemplateObject");
         }},
        {77, "RewardIconTemplate",
         [](Self& s, Container& c) {
             BindTemplateFactory<UI::RewardIconTemplate::Factory>(c, s.rewardIconTemplateObject,
                                                                  "rewardIconTemplateObject");
         }},
        {78, "RewardIconUITemplate",
         [](Self& s, Container& c) {
             BindTemplateFactory<UI::RewardIconUITemplate::Factory>(c, s.rewardIconUITemplateObject,
                                                                    "rewardIconUITemplateObject");
         }},
        {79, "CreatureContainerTemplate",
         [](Self& s, Container& c) {
             BindTemplateFactory<UI::CreatureContainerTemplate::Factory>(c, s.creatureContainerObject,
                                                                         "creatureContainerObject");
         }},
        {80, "DragTrailTemplate",
         [](Self& s, Container& c) {
             BindTemplateFactory<Effects::DragTrailTemplate::Factory>(c, s.dragTrailObject, "dragTrailObject");
         }},
        {81, "UIParticles",
         [](Self& s, Container& c) {
             BindTemplateFactory<Particles::UIParticles::Factory>(c, s.UIParticlesObject,
                                                                  "UIParticlesObject");
         }},
        {82, "GridMenuButton",
         [](Self& s, Container& c) {
             BindTemplateFactory<UI::GridMenuButton::Factory>(c, s.GridMenuButtonObject, "GridMenuButtonObject");
         }},
        {83, "LevelIndicatorTemplate",
         [](Self& s, Container& c) {
             BindTemplateFactory<UI::LevelIndicatorTemplate::Factory>(c, s.LevelIndicatorObject,
                                                                      "LevelIndicatorObject");
         }},
        {84, "GuidanceTargetInScene", nullptr},
        {85, "GuidanceTargetInUI", nullptr},
        {86, "ActivedBuffItem",
         [](Self& s, Container& c) {
             BindTemplateFactory<UI::ActivedBuffItem::Factory>(c, s.ActivedBuffItemObject, "ActivedBuffItemObject");
         }},
        {87, "ToolTip",
         [](Self& s, Container& c) {
             BindTemplateFactory<UI::ToolTip::Factory>(c, s.ToolTipObject, "ToolTipObject");
         }},
        {88, "ChopContainer", nullptr},
        {89, "FacebookManager", nullptr},
        {90, "SummoningPool", [](Self&, Container& c) { c.bindFactory<Managers::SummoningPool::Factory>(); }},
        {91, "TapAgainToConfirmPopup",
         [](Self& s, Container& c) {
             // The popup's own factory: each copy goes under the button that made it, and with it.
             c.bind<UI::TapAgainToConfirmPopup::Factory>().fromFactory(
                 [popup = s.tapAgainToConfirmPopupObject](Container&) {
                     // The template was copied from the installer when the row ran, and the
                     // factory is built around that copy on request. Ownership passes on through
                     // the unique_ptr, in contrast to the scene components, which are lent with an
                     // empty release.
                     return eng::Made<UI::TapAgainToConfirmPopup::Factory>(
                         std::make_unique<UI::TapAgainToConfirmPopup::Factory>(popup));
                 });
         }},
    };
    return steps;
}

// A template pairs a name with a function that dresses the scene object it is given. The other
// Default functions follow the same pattern: they add components and children, then link the parts
// through the fields of the main component. The functions capture nothing, so a template can be
// kept and copied after the call that returned it.
ObjectTemplate VerrinInstaller::DefaultMapItemObject() {
    return {"MapItem", [](eng::SceneObject& object) {
                // The renderer first, so the item finds it when it wakes.
                object.addComponent<eng::SpriteRenderer>();
                object.addComponent<Managers::MapItem>();
            }};
}

// The layer is one component on an otherwise bare object, so there are no children to create and
// no fields to link.
ObjectTemplate VerrinInstaller::DefaultGameLayerObject() {
    return {"GameLayer", [](eng::SceneObject& object) { object.addComponent<Managers::GameLayer>(); }};
}

ObjectTemplate VerrinInstaller::DefaultReticleObject() {
    return {"ReticleTemplate", [](eng::SceneObject& object) {
                auto& reticle = object.addComponent<Effects::ReticleTemplate>();
                // Each circle has a child and a renderer of its own, so one can be moved, scaled
                // or hidden without the others. The children bear the names of the fields they
                // fill. No sprite is assigned here.
                reticle.innerCircle = object.createChild("innerCircle").addComponent<eng::SpriteRenderer>();
                reticle.outerCircle = object.createChild("outerCircle").addComponent<eng::SpriteRenderer>();
                reticle.targetCircle = object.createChild("targetCircle").addComponent<eng::SpriteRenderer>();
            }};
}

ObjectTemplate VerrinInstaller::DefaultDragTrailObject() {
    // The trail sits under a root of its own, which it takes away with it when it is done.
    return {"DragTrailTemplate", [](eng::SceneObject& object) {
                eng::SceneObject& trailObject = object.createChild("Trail");
                auto& emitter = trailObject.addComponent<eng::ParticleSystem>();
                // Set before play() is called below, so the first particles already have a
                // lifetime of 1.0 and not the emitter's default.
                emitter.main.startLifetime = 1.0f;
                // The trail component sits on the child beside its emitter, not on the root, so a
                // lookup confined to the root object does not find it. It gets its emitter through
                // ps before the emitter is started.
                trailObject.addComponent<Effects::DragTrailTemplate>().ps = emitter;
                emitter.play();
            }};
}

ObjectTemplate VerrinInstaller::DefaultCreatureContainerObject() {
    return {"CreatureContainerTemplate", [](eng::SceneObject& object) {
                object.addComponent<eng::UiRect>();
                auto& icon = object.addComponent<UI::CreatureContainerTemplate>();
                eng::SceneObject& picture = object.createChild("Icon");
                picture.addComponent<eng::UiRect>();
                // Image and button share the Icon child, so it is the picture that carries the
                // button and not the root or the label. Code that looks for the button should go
                // through the field, since the root object has none.
                icon.icon = picture.addComponent<eng::Image>();
                icon.button = picture.addComponent<eng::Button>();
                eng::SceneObject& label = object.createChild("Label");
                label.addComponent<eng::UiRect>();
                // The text has a child of its own beside the picture, so changing or hiding the
                // picture's object leaves the label alone.
                icon.label = label.addComponent<eng::RichLabel>();
            }};
}

ObjectTemplate VerrinInstaller::DefaultRewardIconUITemplateObject() {
    return {"RewardIconUITemplate", [](eng::SceneObject& object) {
                object.addComponent<eng::UiRect>();
                auto& widget = object.addComponent<UI::RewardIconUITemplate>();
                // Makes a named child with a rect and an image and gives back a checked reference
                // to that image. It captures object by reference, which holds because the helper
                // is used inside this function and not stored.
                auto image = [&object](const char* name) {
                    eng::SceneObject& made = object.createChild(name);
                    made.addComponent<eng::UiRect>();
                    return eng::Ref<eng::Image>(made.addComponent<eng::Image>());
                };
                // These calls also fix the order of the children: Backing, Rays, SecondaryRays,
                // Icon and, last, Label. Moving a line changes that order as well, which matters
                // wherever siblings are drawn or visited in sequence.
                widget._backing = image("Backing");
                widget.rays = image("Rays");
                widget.secondaryRays = image("SecondaryRays");
                widget.icon = image("Icon");
                eng::SceneObject& label = object.createChild("Label");
                label.addComponent<eng::UiRect>();
                widget.label = label.addComponent<eng::RichLabel>();
            }};
}

ObjectTemplate VerrinInstaller::DefaultToolTipObject() {
    return {"ToolTip", [](eng::SceneObject& object) {
                object.addComponent<eng::UiRect>();
                // The canvas sits on the root of the tooltip with the text beneath it, so each
                // object built from this template brings its own canvas along.
                object.addComponent<eng::Canvas>();
                auto& tip = object.addComponent<UI::ToolTip>();
                eng::SceneObject& text = object.createChild("TextRenderer");
                text.addComponent<eng::UiRect>();
                tip.TextRenderer = text.addComponent<eng::RichLabel>();
            }};
}

// A plain arrow: the view on a screen-space object and its image on a child, so the pulse scales only
// the image.
ObjectTemplate VerrinInstaller::DefaultOffScreenIndicatorObject() {
    return {"OffScreenIndicator", [](eng::SceneObject& object) {
                object.addComponent<eng::UiRect>();
                auto& view = object.addComponent<HUD::OffScreenIndicatorView>();
                eng::SceneObject& arrow = object.createChild("Arrow");
                arrow.addComponent<eng::UiRect>();
                auto& image = arrow.addComponent<eng::Image>();
                // The arrow is for looking at, so it takes no part in hit tests and does not catch
                // taps meant for what lies under it.
                image.raycastTarget = false;
                view.arrowImage = image;
            }};
}

ObjectTemplate VerrinInstaller::DefaultTapAgainToConfirmPopupObject() {
    return {"TapAgainToConfirmPopup", [](eng::SceneObject& object) {
                object.addComponent<eng::UiRect>();
                auto& group = object.addComponent<eng::Group>();
                // The group is on the same object as the popup, so it covers the popup together
                // with whatever is placed beneath it. The field is filled once the popup component
                // has been added, so code that runs during the adding cannot rely on _canvasGroup
                // yet.
                object.addComponent<UI::TapAgainToConfirmPopup>()._canvasGroup = group;
            }};
}

ObjectTemplate VerrinInstaller::DefaultActivedBuffItemObject() {
    return {"ActivedBuffItem", [](eng::SceneObject& object) {
                object.addComponent<eng::UiRect>();
                auto& item = object.addComponent<UI::ActivedBuffItem>();
                eng::SceneObject& icon = object.createChild("BuffIcon");
                icon.addComponent<eng::UiRect>();
                item.BuffIcon = icon.addComponent<eng::Image>();
                // Makes a named child with a rect and a label, for the two texts that sit directly
                // under the root. The description text is built by hand further down because it
                // goes one level deeper.
                auto label = [&object](const char* name) {
                    eng::SceneObject& made = object.createChild(name);
                    made.addComponent<eng::UiRect>();
                    return eng::Ref<eng::RichLabel>(made.addComponent<eng::RichLabel>());
                };
                item.CoeffecientLabel = label("CoeffecientLabel");
                item.CountDownLabel = label("CountDownLabel");
                eng::SceneObject& description = object.createChild("DescObject");
                description.addComponent<eng::UiRect>();
                // The object and the text inside it are linked separately. Switching DescObject
                // off hides the text with it, while DescLabel still gives direct access to the
                // wording.
                item.DescObject = description;
                eng::SceneObject& text = description.createChild("DescLabel");
                text.addComponent<eng::UiRect>();
                item.DescLabel = text.addComponent<eng::RichLabel>();
                eng::SceneObject& bonus = object.createChild("BonusLabel");
                bonus.addComponent<eng::UiRect>();
                // This field takes the scene object itself, not a text component, so it serves to
                // show or hide the child as a whole. The object built here carries a rect and
                // nothing else.
                item.BonusLabel = bonus;
            }};
}

ObjectTemplate VerrinInstaller::DefaultGridMenuButtonObject() {
    return {"GridMenuButton", [](eng::SceneObject& object) {
                object.addComponent<eng::UiRect>();
                // The parent is a parameter because the attention backing goes under a different
                // object from the other images. The written return type matters: without it the
                // lambda would return an image by value, and the fields filled below would refer
                // to a copy instead of the component on the child.
                auto image = [](eng::SceneObject& parent, const char* name, bool shown) -> eng::Image& {
                    eng::SceneObject& child = parent.createChild(name);
                    child.addComponent<eng::UiRect>();
                    // The flag acts on the whole child object, not just on its image, so what is
                    // hung beneath the child later is hidden and shown along with it.
                    child.setActive(shown);
                    return child.addComponent<eng::Image>();
                };
                auto& background = image(object, "Background", true);
                auto& icon = image(object, "Icon", true);
                // Selection and Reticle start inactive, as do the containers made below, so a
                // newly built button shows its background and its icon and nothing more.
                auto& selection = image(object, "Selection", false);
                auto& reticle = image(object, "Reticle", false);
                eng::SceneObject& attention = object.createChild("Attention");
                // The backing is active itself but stands under Attention, which is switched off
                // just below. Turning the container on is therefore enough to show the backing and
                // the count together.
                auto& backing = image(attention, "Backing", true);
                auto& count = attention.createChild("Count").addComponent<eng::RichLabel>();
                attention.setActive(false);
                // An empty slot for the level display: it has a rect so that interface parts can
                // be placed in it, but nothing is put there here, and it starts switched off.
                eng::SceneObject& level = object.createChild("Level");
                level.addComponent<eng::UiRect>();
                level.setActive(false);
                eng::SceneObject& mission = object.createChild("OnMission");
                mission.setActive(false);
                eng::SceneObject& resources = object.createChild("ExpansionResources");
                // The component that gathers the three cost labels sits on the container itself.
                // The button is later given the container object and not this component, so code
                // starting from the button reaches the labels through that object.
                auto& costs = resources.addComponent<UI::ResourceContainerTemplate>();
                costs.TwigLabel = resources.createChild("Twig").addComponent<eng::RichLabel>();
                costs.LeafLabel = resources.createChild("Leaf").addComponent<eng::RichLabel>();
                costs.SapLabel = resources.createChild("Sap").addComponent<eng::RichLabel>();
                resources.setActive(false);
                // Added once the children are complete, with its fields filled afterwards. Code
                // that runs while the component is being added finds the finished tree but not the
                // links below. A new reference on the button needs a line here too, or it stays
                // unset in buttons built from this template.
                auto& button = object.addComponent<UI::GridMenuButton>();
                button.background = background;
                button.icon = icon;
                button.selection = selection;
                button.reticle = reticle;
                button.attentionBacking = backing;
                button.attentionContainer = attention;
                button.attnLabel = count;
                button.levelContainer = level;
                button.onMissionContainer = mission;
                button.ExpansionResourceContainer = resources;
            }};
}

ObjectTemplate VerrinInstaller::DefaultLevelIndicatorObject() {
    // The pips sit on a child of the template's root, which hangs under the slot.
    return {"LevelIndicator", [](eng::SceneObject& object) {
                object.addComponent<eng::UiRect>();
                eng::SceneObject& pips = object.createChild("Indicator");
                pips.addComponent<eng::UiRect>();
                // The component is on the Indicator child and not on the root, so a lookup
                // confined to the root object does not find it.
                auto& indicator = pips.addComponent<UI::LevelIndicatorTemplate>();
                // Levels count from 1 and the limit is included, which gives one pip for each
                // level up to butterflyMaxLevel. Pip1 becomes the first entry added to
                // LevelIndicatorSlots, so with a list that starts empty the pip for level 3 is at
                // index 2. Code that lights pips has to subtract one from the level and relies on
                // this order of adding.
                for (int level = 1; level <= Constants::VerrinConstants::butterflyMaxLevel; ++level) {
                    eng::SceneObject& pip = pips.createChild("Pip" + std::to_string(level));
                    pip.addComponent<eng::UiRect>();
                    indicator.LevelIndicatorSlots.emplace_back(pip.addComponent<eng::Image>());
                }
            }};
}

// Runs the rows in table order and passes the installer along so that they can read its scene
// references, which therefore have to be set before the call. An exception from a row is not
// caught: it ends the installation with the earlier rows bound and the later ones missing.
void VerrinInstaller::InstallBindings(eng::Container& container) {
    for (const Step& step : Steps())
        if (step.install != nullptr) step.install(*this, container);
    // Called outside the table, after the rows, so code that walks Steps to learn what gets bound
    // does not see these bindings. The function makes its own test for the panel's object and may
    // bind nothing.
    BindOffScreenIndicators(*this, container);
}

}  // namespace VerrinGamePlatform::Installers
