// The game manager's news and games page: the news manager started once the save is in the inventory,
// the top-left layer's shelf mark hooked to it before the layer starts, and the interface root given the
// games page's launcher over the scene's services.
#include <memory>
#include <utility>

#include "Gatewise/ServerCommandSystem/IServerCommandFactory.h"
#include "Groundwell/Core/FoundationCore.h"
#include "engine/Injection/Container.h"
#include "game/Managers/GameManager.h"
#include "platform-server/PlatformSettingsManager.h"
#include "platform/Managers/DecorationManager.h"
#include "platform/Managers/NewsManager.h"
#include "platform/UI/StaticInterfaceLayer.h"
#include "platform/UI/TopLeftButtonsLayerTemplate.h"
#include "platform/UI/WebViewShelfLauncher.h"

namespace Glissom::Managers {

using VerrinGamePlatform::Managers::NewsManager;
using VerrinGamePlatform::UI::StaticInterfaceLayer;

void GameManager::InjectNewsFrom(eng::Container& container) {
    _newsManager = container.tryResolve<NewsManager>();
    StaticInterfaceLayer* layer = _s.interfaceLayer;
    if (layer == nullptr) return;
    auto& services = layer->shelfHostServices;
    services.newsManager = _newsManager;
    services.decorationManager = _s.decorationManager;
    services.platformSettingsManager = container.tryResolve<Stagehold::PlatformSettingsManager>();
    services.serverCommandFactory = container.tryResolve<Stagehold::ServerCommands::IServerCommandFactory>();
    services.foundationCore = container.tryResolve<Quorrel::Groundwell::Core::FoundationCore>();
    // The services are the game scene's container's, which may go before the games page's scene: the
    // news manager goes with them, and the adapter reads them only while it is there.
    if (_newsManager != nullptr)
        services.alive = [guard = _newsManager->Guard()] {
            const auto held = guard.lock();
            return held && *held != nullptr;
        };
    if (!layer->shelfLauncherFactory)
        layer->shelfLauncherFactory = [](StaticInterfaceLayer::ShelfAdapterFactory createAdapter) {
            return std::make_unique<VerrinGamePlatform::UI::WebViewShelfLauncher>(std::move(createAdapter));
        };
}

void GameManager::StartNews() {
    if (_newsManager == nullptr) return;
    if (VerrinGamePlatform::UI::TopLeftButtonsLayerTemplate* layer = _s.topLeftButtons) {
        // The news manager is the scene container's and outlives the layer's start-up.
        NewsManager* news = _newsManager;
        auto& hooks = layer->hooks.news;
        hooks.CheckForNewNews = [news] { news->CheckForNewNews(); };
        hooks.HasNewNews = [news] { return news->HasNewNews; };
        hooks.SetOnCheckNewNewsFinished = [news](NewsManager::Action action) {
            news->OnCheckNewNewsFinished = std::move(action);
        };
    }
    _newsManager->ManualStart();
    Step("News requested");
}

}  // namespace Glissom::Managers
