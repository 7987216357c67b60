/*
 * Builds the splash and game scenes object by object and registers the builders with the scene
 * director as callbacks. Register loads the leaf sprites once and captures them with the report
 * function and a weak link to the project's container; each run of a builder resolves that link
 * afresh. A null container yields the reduced form of either scene: a splash without a loading
 * bar, or a game scene with little more than the curtain and its opener. With a container,
 * BuildGameScene gathers the scene's parts in a VerrinInstaller and passes it to the scene
 * context's Build, which has to stay the last step.
 */
#include "game/Injection/HeadlessScenes.h"

#include <cmath>

#include "Gatewise/ServerData/IAccountProvider.h"
#include "Groundwell/Core/EventBus.h"
#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "Groundwell/Localisation/LocalisedText.h"
#include "engine/Content/AssetDatabase.h"
#include "engine/Injection/Container.h"
#include "engine/Objects/Ref.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneDirector.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Signals/Delegate.h"
#include "engine/Sprites/Sprite.h"
#include "engine/Sprites/SpriteAtlas.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Display.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "engine/UI/RichLabel.h"
#include "engine/UI/UiRect.h"
#include "game/Injection/GameSceneContext.h"
#include "game/Managers/GameManager.h"
#include "game/Managers/LoadingCurtainOpener.h"
#include "game/Tutorial/GardenTutorialSteps.h"
#include "game/Tutorial/LifeCycleTutorialSteps.h"
#include "game/Tutorial/MiniEventTutorialSteps.h"
#include "platform/Installers/VerrinInstaller.h"
#include "platform/Managers/MapManager.h"
#include "platform/SceneManagement/LoadingTransitionController.h"
#include "platform/SceneManagement/LoadingTransitionLeaf.h"
#include "platform/SceneManagement/VerrinGameCore.h"
#include "platform/SceneManagement/VerrinSplashSceneView.h"
#include "platform/UI/BottomButtonsLayerTemplate.h"
#include "platform/UI/LoadingBar.h"
#include "platform/UI/OffScreenIndicatorPanel.h"
#include "platform/UI/SlideDownPanelTemplate.h"
#include "platform/UI/SoftGuidanceArrowTemplate.h"
#include "platform/UI/StaticInterfaceLayer.h"
#include "platform/UI/TopLeftButtonsLayerTemplate.h"
#include "platform/UI/TopRightItemsContainer.h"
#include "platform/Tutorials/GuidancePanel.h"
#include "platform/Tutorials/TutorialSelector.h"

namespace Glissom::Injection {

using VerrinGamePlatform::SceneManagement::LoadingTransitionController;
using VerrinGamePlatform::SceneManagement::LoadingTransitionLeaf;
using VerrinGamePlatform::SceneManagement::VerrinGameCore;
using VerrinGamePlatform::SceneManagement::VerrinSplashSceneView;

namespace {

// An interface root spanning the screen at scale 1.
eng::SceneObject& makeCanvas(eng::Scene& scene, const char* name) {
    eng::SceneObject& root = scene.createObject(name);
    root.addComponent<eng::UiRect>();
    root.addComponent<eng::Canvas>();
    return root;
}

// Adds the UiRect itself, so callers do not add one first. Anchors from (0, 0) to (1, 1) tie the
// rect to the whole of its parent, and it is returned so that a caller can go on to size it.
eng::UiRect& stretch(eng::SceneObject& object) {
    auto& rect = object.addComponent<eng::UiRect>();
    rect.setAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    return rect;
}

// Reports the loading bar's fill and target at each load marker.
class LoadingBarReport : public eng::Component {
public:
    eng::Ref<VerrinGamePlatform::UI::LoadingBar> bar;
    Quorrel::Groundwell::Core::Events::EventBus* bus = nullptr;
    HeadlessScenes::Report report;

protected:
    // The bus is the project's and may go first (a run cut short in the loading screen tears the project
    // down while this scene still stands): it is not kept past the subscription, and the bus skips a
    // listener bound to a component once the component is gone.
    void onStart() override {
        // The bus is null when the project has none bound; the bar then goes unreported.
        if (bus != nullptr)
            bus->AddListener(Quorrel::Groundwell::Core::Events::GlobalEventType::IncrementLoadingProgress,
                             eng::bind(this, &LoadingBarReport::OnMarker));
        bus = nullptr;
    }

private:
    void OnMarker() {
        const VerrinGamePlatform::UI::LoadingBar* shown = bar.get();
        // The bar may be gone by the time a marker arrives, and calling an empty std::function
        // would throw, so either case ends here.
        if (shown == nullptr || !report) return;
        // Rounds to the nearest whole percent: 0.456 becomes 45.6 and reads "46 %".
        auto percent = [](float fraction) { return std::to_string(std::lround(fraction * 100.0f)) + " %"; };
        report("Loading bar at marker " + std::to_string(shown->currentLoadMilestone()) + ": filled " +
               percent(shown->currentPercentage()) + ", heading for " + percent(shown->currentTargetPercentage()));
    }
};

}  // namespace

HeadlessScenes::Sprites HeadlessScenes::LoadLeafSprites() {
    const auto handle = eng::engine().content().loadAsset<eng::SpriteAtlas>(LeafAtlasKey);
    const std::shared_ptr<eng::SpriteAtlas> atlas = handle.waitForCompletion();
    // A failed load gives a null atlas and so an empty list, which Register reports and
    // BuildGameScene meets with the default leaf size.
    Sprites sprites = atlas ? atlas->getSprites() : Sprites{};
    // The sprites are shared records of their own; the leaves keep them after the atlas goes.
    if (handle.isValid()) handle.release();
    return sprites;
}

void HeadlessScenes::Register(eng::SceneDirector& director, const Report& report,
                              std::weak_ptr<eng::Container*> project,
                              const VerrinGamePlatform::Sprites::ContentSpriteLookups& sprites) {
    // The two names are checked separately, so a director with its own splash scene still gets the
    // game scene from here, and the other way round.
    if (!director.isRegistered(VerrinGameCore::SplashSceneName))
        director.registerScene(VerrinGameCore::SplashSceneName, [report, project](eng::Scene& scene) {
            // The lock is taken when the scene is built, not when it is registered. An expired
            // cell and a cell holding null both come out as a null container. The held pointer
            // keeps the cell alive during the build, not the container it points to.
            const std::shared_ptr<eng::Container*> held = project.lock();
            BuildSplashScene(scene, report, held ? *held : nullptr);
        });
    // Returning here also spares the blocking atlas load when its sprites would have no use.
    if (director.isRegistered(VerrinGameCore::GameSceneName)) return;
    Sprites leaves = LoadLeafSprites();
    if (leaves.empty() && report) report("The loading curtain's leaf pictures could not be loaded");
    // The move empties the local list, so the check for missing leaves has to come before it. The
    // lookups are captured by copy, so the caller's argument need not outlive this call.
    director.registerScene(VerrinGameCore::GameSceneName,
                           [leaves = std::move(leaves), report, project, sprites](eng::Scene& scene) {
                               const std::shared_ptr<eng::Container*> held = project.lock();
                               BuildGameScene(scene, leaves, report, held ? *held : nullptr, sprites);
                           });
}

void HeadlessScenes::BuildSplashScene(eng::Scene& scene, const Report& report, eng::Container* project) {
    eng::SceneObject& canvas = makeCanvas(scene, "SplashCanvas");
    eng::SceneObject& viewObject = canvas.createChild("SplashView");
    stretch(viewObject);
    eng::SceneObject& feedbackObject = viewObject.createChild("FeedbackText");
    feedbackObject.addComponent<eng::UiRect>();
    auto& label = feedbackObject.addComponent<eng::Label>();
    label.text = "...";
    auto& feedback = feedbackObject.addComponent<Quorrel::Groundwell::Localisation::LocalisedText>();
    feedback._text = label;
    auto& view = viewObject.addComponent<VerrinSplashSceneView>();
    view._feedbackText = feedback;
    // The report is captured by copy because the view keeps this action after the builder and its
    // reference parameter are gone.
    view.preloadActions = [report] {
        if (report) report("Splash screen up");
    };
    if (project != nullptr) BuildLoadingBar(canvas, report, *project);
}

// The bar and its reporter sit on the holder, outside Root, while the fill picture, the stage text
// and the facts sit inside it. The bar gets Root as its rootObject, so new visible parts of the
// bar belong under Root too.
void HeadlessScenes::BuildLoadingBar(eng::SceneObject& canvas, const Report& report, eng::Container& project) {
    eng::SceneObject& barHolder = canvas.createChild("LoadingBar");
    barHolder.addComponent<eng::UiRect>();
    eng::SceneObject& root = barHolder.createChild("Root");
    stretch(root);
    eng::SceneObject& barObject = root.createChild("Bar");
    barObject.addComponent<eng::UiRect>().setSizeDelta({800.0f, 40.0f});
    auto& fill = barObject.addComponent<eng::Image>();
    eng::SceneObject& stage = root.createChild("LoadingText");
    stage.addComponent<eng::UiRect>();
    auto& stageText = stage.addComponent<eng::RichLabel>();
    eng::SceneObject& facts = root.createChild("Facts");
    facts.addComponent<eng::UiRect>();
    auto& factText = facts.createChild("FactText").addComponent<eng::RichLabel>();

    auto& bar = barHolder.addComponent<VerrinGamePlatform::UI::LoadingBar>();
    bar.fillImage = fill;
    bar.loadingText = stageText;
    bar.rootObject = root;
    bar.barObject = barObject;
    bar.factContainer = facts;
    bar.factText = factText;
    bar.loadingTextStartIndex = FirstFact;
    bar.loadingTextEndIndex = LastFact;
    // The same bus pointer serves the bar and the reporter, so both follow the same markers. It
    // may be null, which LoadingBarReport checks before it subscribes.
    auto* bus = project.tryResolve<Quorrel::Groundwell::Core::Events::EventBus>();
    // Init is given only the services; the pictures and texts reach the bar through its fields,
    // which are therefore set first.
    bar.Init(bus, project.tryResolve<Quorrel::Groundwell::Localisation::ILocalisationProvider>(),
             project.tryResolve<Gatewise::IAccountProvider>());
    // Made after the bar, so it hears each marker after the bar has taken it.
    auto& reporter = barHolder.addComponent<LoadingBarReport>();
    reporter.bar = bar;
    reporter.bus = bus;
    reporter.report = report;
}

// Works in two stages. Everything down to the curtain opener is made with or without a project;
// the manager, the buttons, the indicators, the tutorials and the map's manager follow after the
// early return. Both context and map are null exactly when project is null, which is why the
// second stage dereferences all three without further checks.
void HeadlessScenes::BuildGameScene(eng::Scene& scene, const Sprites& leafSprites, const Report& report,
                                    eng::Container* project,
                                    const VerrinGamePlatform::Sprites::ContentSpriteLookups& sprites) {
    // The context's object is created before the other roots, but its Build runs only when they
    // are complete.
    GameSceneContext* context =
        project ? &scene.createObject("SceneContext").addComponent<GameSceneContext>() : nullptr;
    eng::SceneObject& game = scene.createObject("Game");
    // Only the bare root is made here, between the game's root and the interface layer; its
    // MapManager is added near the end.
    eng::SceneObject* map = context != nullptr ? &scene.createObject("Map") : nullptr;
    eng::SceneObject& layer = makeCanvas(scene, "StaticInterfaceLayer");
    eng::SceneObject& bushes = layer.createChild("LoadingBushes");
    stretch(bushes);
    eng::SceneObject& anchor = layer.createChild("LeafAnchor");
    anchor.addComponent<eng::UiRect>();
    eng::SceneObject& blocker = layer.createChild("TouchBlocker");
    stretch(blocker);
    // Alpha 0 keeps the blocker unseen while it spans the screen to catch touches. It starts
    // inactive, and the curtain gets hold of it through _touchBlocker.
    blocker.addComponent<eng::Image>().color = {0.0f, 0.0f, 0.0f, 0.0f};
    blocker.setActive(false);

    auto& curtain = bushes.addComponent<LoadingTransitionController>();
    curtain._anchorPoint = anchor;
    curtain._touchBlocker = blocker;
    // The first leaf's pixel size stands for all of them. An empty list or a null first sprite
    // falls back to 200 by 200. The emptiness test must come first, since front() on an empty
    // vector is undefined.
    const eng::Vector2 size =
        leafSprites.empty() || !leafSprites.front() ? DefaultLeafSize : leafSprites.front()->pixelSize();
    // The template pairs the leaf size with a function that fits out one leaf object. It captures
    // the sprites and the size by value because the curtain holds it after this builder returns;
    // the sprite pointers are shared, so the pictures themselves are not duplicated.
    curtain._loadingPartTemplate = {size, [leafSprites, size](eng::SceneObject& leaf) {
                                        leaf.addComponent<eng::UiRect>().setSizeDelta(size);
                                        auto& image = leaf.addComponent<eng::Image>();
                                        // Leaves let touches through; holding touches back is the
                                        // blocker's part.
                                        image.raycastTarget = false;
                                        // The leaf component takes a reference to the image on the
                                        // same object, so the image has to be added before it.
                                        leaf.addComponent<LoadingTransitionLeaf>(eng::Ref<eng::Image>(image),
                                                                                 leafSprites);
                                    }};

    auto& interfaceLayer = layer.addComponent<VerrinGamePlatform::UI::StaticInterfaceLayer>();
    interfaceLayer._loadingBushes = curtain;
    // A met goal is claimable once its notice has slid in.
    interfaceLayer._sliderGoalCompleteTemplate = {
        "SlideDownGoalComplete", &VerrinGamePlatform::UI::SlideDownPanelTemplate::BuildPlain};

    // Made after the curtain, so it starts after the curtain has laid its leaves.
    auto& opener = layer.addComponent<Managers::LoadingCurtainOpener>();
    opener.curtain = curtain;
    opener.report = report;
    // Everything below needs the project's container. Leaving here keeps opensCurtain at its
    // default, so the opener itself opens the curtain in the reduced scene.
    if (context == nullptr) return;

    // With a GameManager in the scene the curtain is the manager's to open, and the opener is left
    // with the reporting.
    opener.opensCurtain = false;
    auto& manager = game.addComponent<Managers::GameManager>();
    manager.report = report;
    // Collects the scene's parts as they are made. A part assigned after the Build call at the end
    // would come too late for it.
    VerrinGamePlatform::Installers::VerrinInstaller platform;
    platform.staticInterfaceLayer = layer;
    // The heads-up display's top-left layer (its counters tell the run their totals) and buff column.
    auto& topLeft = VerrinGamePlatform::UI::TopLeftButtonsLayerTemplate::BuildDefault(layer);
    topLeft.report = report;
    auto& topRight = VerrinGamePlatform::UI::TopRightItemsContainer::BuildDefault(layer);
    // The top layers are handed over twice, here to the interface layer and below to the
    // installer, so replacing one means changing both assignments.
    interfaceLayer._topLeftButtonsLayer = topLeft.sceneObject();
    interfaceLayer._topRightButtonsLayer = topRight.sceneObject();
    platform.topButtonsLayer = topLeft.sceneObject();
    platform.topRightItemsLayer = topRight.sceneObject();
    // The bottom bar, in its container: the root's home layer, which a menu closing goes back to.
    eng::SceneObject& bottomButtons = layer.createChild("BottomButtons");
    // The stretch helper sets only the anchors; the zero size delta adds nothing to the span they
    // give, so the container matches the layer.
    stretch(bottomButtons).setSizeDelta({0.0f, 0.0f});
    auto& bottomBar = VerrinGamePlatform::UI::BottomButtonsLayerTemplate::BuildDefault(bottomButtons);
    // The interface layer gets both the container and the bar inside it, whereas the installer
    // gets the inner bar alone.
    interfaceLayer._bottomButtonsObject = bottomButtons;
    interfaceLayer._bottomButtonsLayer = bottomBar.sceneObject();
    platform.BottomButtonsLayer = bottomBar.sceneObject();
    // The off-screen arrows of the world reticles, over the safe area, so no arrow sits under a notch.
    eng::SceneObject& indicators = layer.createChild("OffScreenIndicatorPanel");
    indicators.addComponent<eng::UiRect>();
    eng::SceneObject& indicatorBounds = indicators.createChild("Bounds");
    auto& boundsRect = indicatorBounds.addComponent<eng::UiRect>();
    const eng::Rect safeArea = eng::display().safeArea();
    boundsRect.setSizeDelta({safeArea.width, safeArea.height});
    // The safe area is given by a corner and a size, while the bounds are placed by their centre,
    // so half the size is added. An area at (0, 100) measuring 1000 by 1800 is centred on (500,
    // 1000).
    indicatorBounds.transform().setPosition(
        {safeArea.x + safeArea.width * 0.5f, safeArea.y + safeArea.height * 0.5f, 0.0f});
    auto& indicatorPanel = indicators.addComponent<VerrinGamePlatform::HUD::OffScreenIndicatorPanel>();
    indicatorPanel.BoundsRectTransform = boundsRect;
    indicatorPanel.IndicatorLimit = OffScreenIndicatorLimit;
    platform.offScreenIndicatorPanel = indicators;
    // The hints' arrow, in a layer of its own that the root shows while a hinted toast is off screen.
    eng::SceneObject& guidance = layer.createChild("SoftGuidance");
    eng::SceneObject& arrowObject = guidance.createChild("SoftGuidanceArrow");
    auto& arrow = arrowObject.addComponent<VerrinGamePlatform::UI::SoftGuidanceArrowTemplate>();
    arrow._rectTransform = arrowObject.addComponent<eng::UiRect>();
    arrow.ArrowImage = arrowObject.createChild("Arrow").addComponent<eng::Image>();
    // Only the layer is switched off. The arrow beneath it keeps its own active state, so showing
    // the layer is enough to show the arrow.
    guidance.setActive(false);
    interfaceLayer._softGuidanceArrowLayer = guidance;
    // The tutorial's pointers and banner over the interface, and the selector, whose steps go under it.
    platform.guidancePanel = VerrinGamePlatform::Tutorials::GuidancePanel::BuildDefault(layer).sceneObject();
    eng::SceneObject& tutorials = scene.createObject("TutorialSelector");
    auto& selector = tutorials.addComponent<VerrinGamePlatform::Tutorials::TutorialSelector>();
    // The three sets of steps are registered before the context's Build runs, so the selector is
    // already filled when the scene's parts are wired together.
    Glissom::Tutorial::RegisterGardenTutorialSteps(selector);
    Glissom::Tutorial::RegisterLifeCycleTutorialSteps(selector);
    Glissom::Tutorial::RegisterMiniEventTutorialSteps(selector);
    platform.tutorialSelector = tutorials;
    map->addComponent<VerrinGamePlatform::Managers::MapManager>();
    platform.mapManager = *map;
    (sprites.staticSpriteAtlases ? sprites : VerrinGamePlatform::Sprites::ContentSpriteLookups::Empty())
        .SetOn(platform);
    // Runs last because the installer must by now hold every part, the sprite lookups included.
    // The choice of lookups just above tests staticSpriteAtlases alone: without it the given
    // lookups are replaced whole by the empty set, even if other members are filled.
    context->Build(*project, platform, manager);
}

}  // namespace Glissom::Injection
