/*
 * Sets up the process-wide container in two stages. InstallBindings first registers a builder for
 * the error dialog's scene, then walks the step table, whose entries bind services, put components
 * on persistent objects or set an engine value directly. The scene builder may run long after
 * installation, so it reaches the container through a weak pointer that expires when the container
 * is torn down.
 */
#include "platform/Installers/VerrinGlobalInstaller.h"

#include <memory>

#include "Gatewise/Core/ErrorLogging/ErrorLoggingBlocker.h"
#include "Gatewise/Core/ErrorLogging/ErrorLoggingManager.h"
#include "Gatewise/Core/Host/LoginCore.h"
#include "Gatewise/Core/Services/MasterCancellation.h"
#include "Gatewise/ServerData/IAccountProvider.h"
#include "Groundwell/Camera/CameraManager.h"
#include "Groundwell/Camera/TouchManager.h"
#include "Groundwell/Core/EventBus.h"
#include "Groundwell/DLC/DLCDataManager.h"
#include "Groundwell/Interfaces/ISceneLoader.h"
#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "Groundwell/Utilities/CoroutineUtility.h"
#include "build-settings/BuildConfiguration.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneDirector.h"
#include "engine/Scene/SceneObject.h"
#include "platform-server/IPlatformServer.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Managers/MiscManager.h"
#include "platform/SceneManagement/ErrorDialogGameDetails.h"
#include "platform/SceneManagement/VerrinErrorDialogController.h"
#include "platform/SceneManagement/VerrinErrorDialogView.h"
#include "platform/SceneManagement/VerrinGameCore.h"
#include "services/Achievements/AppleAccessPointController.h"
#include "services/Achievements/GoogleGameStatsController.h"
#include "services/Achievements/PlatformAchievementManager.h"
#include "services/Achievements/PlatformLeaderboardManager.h"
#include "services/Achievements/PlatformSocialInitializer.h"

namespace VerrinGamePlatform::Installers {

namespace {

// The component on a new object that survives every scene change; the object goes with the container.
template <class T>
void BindOnNewObject(eng::Container& container, const char* name) {
    // The lambda keeps the bare pointer, so the name must outlive the binding; the callers here
    // pass string literals. The binding is not eager, so installing it creates no object.
    container.bind<T>().fromFactory([name](eng::Container&) {
        eng::SceneObject& object = eng::engine().createObject(name);
        // Without this the object would go with the scene it was created in, while the container
        // still handed out its component.
        eng::engine().sceneDirector().keepAcrossLoads(object);
        T& component = object.addComponent<T>();
        // The reference lets the release function notice that the component is already gone. If it
        // is still there, its whole scene object is destroyed, not just the component.
        eng::Ref<T> made(component);
        return eng::Made<T>(&component, [made] {
            if (T* still = made.get()) still->sceneObject().destroy();
        });
    });
}

// Held by the container, so what reaches the container through it expires with the container.
struct ContainerLifetime {
    // Shares a small cell holding the container's address and does not own the container. This is
    // the only lasting strong reference, so a weak pointer to the cell fails to lock once the
    // container drops this object.
    std::shared_ptr<eng::Container*> container;
};

// Named apart from the game installer's alias: the two files may share a unity batch.
using GlobalSelf = VerrinGlobalInstaller;
using Container = eng::Container;

}  // namespace

// The table is built on the first call and shared afterwards. InstallBindings follows the position
// in the vector and does not read the number, so moving an entry changes the order even if its
// number stays. An entry with a null function holds its place in the order and is skipped.
const std::vector<VerrinGlobalInstaller::Step>& VerrinGlobalInstaller::Steps() {
    static const std::vector<Step> steps = {
        {1, "VerrinErrorDialogController",
         [](GlobalSelf&, Container& c) { c.bind<SceneManagement::VerrinErrorDialogController>().eager(); }},
        {2, "VerrinGameCore", [](GlobalSelf&, Container& c) { c.bind<SceneManagement::VerrinGameCore>(); }},
        {3, "PlatformSocialInitializer",
         [](GlobalSelf&, Container& c) { c.bind<Quorrel::Achievements::PlatformSocialInitializer>(); }},
        {4, "PlatformAchievementManager",
         [](GlobalSelf&, Container& c) { c.bind<Quorrel::Achievements::PlatformAchievementManager>(); }},
        {5, "PlatformLeaderboardManager",
         [](GlobalSelf&, Container& c) { c.bind<Quorrel::Achievements::PlatformLeaderboardManager>(); }},
        {6, "AppleAccessPointController",
         [](GlobalSelf&, Container& c) { c.bind<Quorrel::Achievements::AppleAccessPointController>(); }},
        {7, "GoogleGameStatsController",
         [](GlobalSelf&, Container& c) { c.bind<Quorrel::Achievements::GoogleGameStatsController>(); }},
        {8, "MiscManager", [](GlobalSelf&, Container& c) { c.bind<Managers::MiscManager>().eager(); }},
        {9, "CoroutineUtility",
         [](GlobalSelf&, Container& c) {
             BindOnNewObject<Quorrel::Groundwell::Utilities::CoroutineUtility>(c, "CoroutineUtility");
         }},
        {10, "TouchManager",
         [](GlobalSelf&, Container& c) {
             BindOnNewObject<Quorrel::Groundwell::TouchManager>(c, "TouchManager");
         }},
        {11, "CameraManager",
         [](GlobalSelf&, Container& c) {
             BindOnNewObject<Quorrel::Groundwell::CameraManager>(c, "CameraManager");
         }},
        {12, "TargetFrameRate",
         [](GlobalSelf&, Container&) {
             // Takes effect during installation itself; it binds nothing, which is why the
             // container parameter is unnamed.
             eng::engine().setTargetFrameRate(Constants::VerrinConstants::FRAME_RATE);
         }},
        {13, "AudioUIListener", nullptr},
    };
    return steps;
}

void VerrinGlobalInstaller::InstallBindings(eng::Container& container) {
    auto lifetime = std::make_unique<ContainerLifetime>();
    lifetime->container = std::make_shared<eng::Container*>(&container);
    // Taken before the move below, which leaves the local pointer null.
    std::weak_ptr<eng::Container*> owner = lifetime->container;
    container.bindInstance<ContainerLifetime>(std::move(lifetime));
    eng::SceneDirector& scenes = eng::engine().sceneDirector();
    // A builder that is already registered is kept, and this container's builder is then not
    // added.
    if (!scenes.isRegistered(SceneManagement::VerrinErrorDialogView::SceneName)) {
        scenes.registerScene(SceneManagement::VerrinErrorDialogView::SceneName, [owner](eng::Scene& scene) {
            // The scene is built before the container is checked, so the dialog's objects exist
            // even when the container has gone; they are just left without injection.
            auto& view = SceneManagement::VerrinErrorDialogView::BuildScene(scene);
            auto alive = owner.lock();
            if (!alive) return;
            eng::Container& container = **alive;
            container.inject(view);
            // The details panel is optional: when none is found on the view's object or below it,
            // only the view is injected.
            if (auto* details =
                    view.sceneObject().getComponentInChildren<SceneManagement::ErrorDialogGameDetails>()) {
                // Assigned by hand ahead of the injection below, so the build settings are already
                // in place when the panel is injected.
                details->BuildConfiguration =
                    container.tryResolve<Quorrel::Forgewright::BuildConfiguration>();
                container.inject(*details);
            }
        });
    }
    // Runs in table order on the same container. Of the 13 entries, the first 12 run and the last,
    // whose function is null, is passed over.
    for (const Step& step : Steps())
        if (step.install != nullptr) step.install(*this, container);
}

}  // namespace VerrinGamePlatform::Installers
