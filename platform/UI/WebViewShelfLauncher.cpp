/*
 * Opens, preloads and closes the games page around a single asynchronous load. Open and Preload
 * share OpenAsync and differ only in its show flag. The first call loads the scene, stores the
 * root and adapter and hands over the context; later calls reuse the stored root until Close.
 * After its wait the load reaches the launcher again only through the guard.
 */
#include "platform/UI/WebViewShelfLauncher.h"

#include <utility>

#include "engine/Logging/Log.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneDirector.h"
#include "engine/Scene/SceneObject.h"
#include "extensions/Awaiting/TaskExtensions.h"
#include "services/Shelf/IMenuSceneRoot.h"
#include "services/Shelf/WebViewSceneRoot.h"

namespace VerrinGamePlatform::UI {

namespace {

using Quorrel::Shelf::WebViewSceneRoot;

constexpr const char* ScenePath = WebViewSceneRoot::SCENE_NAME;
const eng::Vector2 LandscapeSize{1560.0f, 1560.0f};
const eng::Vector2 PortraitSize{820.0f, 1560.0f};

}  // namespace

WebViewShelfLauncher::WebViewShelfLauncher(AdapterFactory createAdapter)
    : _createAdapter(std::move(createAdapter)), _guard(std::make_shared<WebViewShelfLauncher*>(this)) {
    // The scene is registered with the engine's director, not with this object, so a later
    // launcher may find it already there.
    if (!eng::engine().sceneDirector().isRegistered(ScenePath)) WebViewSceneRoot::RegisterScene();
}

// The guard is cleared before Close, so a load that resumes from then on finds no launcher.
WebViewShelfLauncher::~WebViewShelfLauncher() {
    *_guard = nullptr;
    Close();
}

// The handle holds an engine component, so the menu interface is reached by a cast. A root
// destroyed with its scene reads as null, and the launcher then counts as closed.
Quorrel::Shelf::IMenuSceneRoot* WebViewShelfLauncher::Root() const {
    return dynamic_cast<Quorrel::Shelf::IMenuSceneRoot*>(_root.get());
}

bool WebViewShelfLauncher::IsOpen() const {
    return Root() != nullptr;
}

void WebViewShelfLauncher::Open(ShelfPage page) {
    Quorrel::Awaiting::Forget(OpenAsync(_guard, page, true));
}

void WebViewShelfLauncher::Preload(ShelfPage page) {
    Quorrel::Awaiting::Forget(OpenAsync(_guard, page, false));
}

void WebViewShelfLauncher::Show() {
    if (Quorrel::Shelf::IMenuSceneRoot* root = Root())
        root->Show();
    else
        eng::logWarning("[shelf] Show called with no scene loaded");
}

// Static and given the guard by value, so the coroutine never depends on a this pointer that may
// die while it is suspended.
eng::Task<> WebViewShelfLauncher::OpenAsync(std::weak_ptr<WebViewShelfLauncher*> guard, ShelfPage page,
                                            bool show) {
    auto launcher = [&guard]() -> WebViewShelfLauncher* {
        const auto held = guard.lock();
        return held ? *held : nullptr;
    };
    WebViewShelfLauncher* self = launcher();
    // An Open that arrives during a preload's load is dropped as well, so that page stays hidden
    // until Show or another Open.
    if (self == nullptr || self->_loading) co_return;
    if (Quorrel::Shelf::IMenuSceneRoot* root = self->Root()) {
        root->GoTo(page);
        if (show) root->Show();
        co_return;
    }
    // Set before the wait to keep a second request from loading the scene twice, and cleared right
    // after it, ahead of the checks that may return early.
    self->_loading = true;
    std::optional<eng::SceneOperation> load = eng::engine().sceneDirector().load(ScenePath);
    if (load) {
        eng::Task<> loaded = load->task();
        co_await loaded;
    }
    // The earlier pointer may be stale after the wait, so it is fetched anew.
    self = launcher();
    if (self == nullptr) {
        // The launcher went while the scene loaded: the scene goes too.
        if (eng::Scene* orphan = eng::engine().sceneDirector().findScene(ScenePath))
            eng::engine().sceneDirector().unload(*orphan);
        co_return;
    }
    self->_loading = false;
    eng::Scene* scene = eng::engine().sceneDirector().findScene(ScenePath);
    if (scene == nullptr || !scene->isLoaded()) {
        eng::logError(std::string("[shelf] scene did not load: ") + ScenePath);
        co_return;
    }
    self->_scene = *scene;
    Quorrel::Shelf::IMenuSceneRoot* root = nullptr;
    for (const auto& object : scene->rootObjects()) {
        if (auto* found = object->getComponentInChildren<Quorrel::Shelf::IMenuSceneRoot>(true)) {
            root = found;
            break;
        }
    }
    // One check covers both failures: a null root casts to null, and so does a root that is no
    // component.
    auto* component = dynamic_cast<eng::Component*>(root);
    if (component == nullptr) {
        eng::logError("[shelf] no IMenuSceneRoot in the loaded scene");
        // Unloading and forgetting the scene lets the next request start again with a fresh load.
        eng::engine().sceneDirector().unload(*scene);
        self->_scene = {};
        co_return;
    }
    // Stored before the root is initialised, so a call back into the launcher from there already
    // finds it open.
    self->_root = *component;
    // Shared because the context hands the same adapter out in four roles; without a factory all
    // four are null.
    self->_adapter =
        self->_createAdapter ? std::shared_ptr<ShelfHostAdapter>(self->_createAdapter()) : nullptr;
    Quorrel::Shelf::ShelfContext context;
    context.Host = self->_adapter;
    context.Rewards = self->_adapter;
    context.News = self->_adapter;
    context.Account = self->_adapter;
    context.Page = page;
    context.LandscapeSize = LandscapeSize;
    context.PortraitSize = PortraitSize;
    if (show)
        root->Initialise(std::move(context));
    else
        root->Preload(std::move(context));
}

// The root goes first, so the launcher already reads as closed while the adapter is disposed.
// Dispose is called explicitly because the context also received shared pointers to the adapter,
// and dropping this one need not destroy it. A second Close finds nothing left to do.
void WebViewShelfLauncher::Close() {
    _root = {};
    if (_adapter) _adapter->Dispose();
    _adapter.reset();
    if (eng::Scene* scene = _scene.get(); scene != nullptr && scene->isLoaded())
        eng::engine().sceneDirector().unload(*scene);
    _scene = {};
}

}  // namespace VerrinGamePlatform::UI
