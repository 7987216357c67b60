#pragma once
// The games page's launcher: loads the games-page scene additively, finds its root and hands it a
// context over a new host adapter; later openings only switch the page and reveal it. Requests while a
// load is under way are dropped. Closing forgets the root, disposes the adapter and unloads the scene.
// Owned by the interface root; its load reaches it through a guard that reads as gone with it.
#include <functional>
#include <memory>

#include "engine/Objects/Ref.h"
#include "engine/Tasks/Task.h"
#include "platform/UI/ShelfHostAdapter.h"
#include "platform/UI/ShelfSceneLauncher.h"

namespace eng {
class Component;
class Scene;
}  // namespace eng
namespace Quorrel::Shelf {
class IMenuSceneRoot;
}

namespace VerrinGamePlatform::UI {

class WebViewShelfLauncher : public ShelfSceneLauncher {
public:
    using AdapterFactory = std::function<std::unique_ptr<ShelfHostAdapter>()>;

    explicit WebViewShelfLauncher(AdapterFactory createAdapter);
    ~WebViewShelfLauncher() override;
    WebViewShelfLauncher(const WebViewShelfLauncher&) = delete;
    WebViewShelfLauncher& operator=(const WebViewShelfLauncher&) = delete;

    void Open(ShelfPage page) override;
    void Preload(ShelfPage page) override;
    void Close() override;
    // Reveals a preloaded page.
    void Show();
    bool IsOpen() const;
    bool IsLoading() const { return _loading; }
    // The open scene's root, or null.
    Quorrel::Shelf::IMenuSceneRoot* Root() const;
    // The adapter of the open scene, or null.
    ShelfHostAdapter* Adapter() const { return _adapter.get(); }

private:
    static eng::Task<> OpenAsync(std::weak_ptr<WebViewShelfLauncher*> guard, ShelfPage page, bool show);

    AdapterFactory _createAdapter;
    eng::Ref<eng::Scene> _scene;
    eng::Ref<eng::Component> _root;
    std::shared_ptr<ShelfHostAdapter> _adapter;
    bool _loading = false;
    std::shared_ptr<WebViewShelfLauncher*> _guard;
};

}  // namespace VerrinGamePlatform::UI
