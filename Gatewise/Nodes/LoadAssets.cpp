#include "Gatewise/Nodes/LoadAssets.h"

#include <exception>

#include "Gatewise/Core/Downloads/IDLCAssetLoader.h"
#include "engine/Logging/Log.h"
#include "engine/Tasks/OperationCanceledException.h"
#include "extensions/Awaiting/TaskExtensions.h"

namespace Gatewise::Nodes {

void LoadAssets::OnExecute() {
    BaseNode::OnExecute();
    _assetsLoaded = LoadState::None;
    if (!Service<IDLCAssetLoader>("IDLCAssetLoader")) {
        EndActionWithMessage(
            true, "<color=red>No assets to load - did you forget to inject an IDLCAssetLoader?</color>");
        return;
    }
    Quorrel::Awaiting::Forget(startTask(Load()));
}

eng::Task<> LoadAssets::Load() {
    IDLCAssetLoader* loader = Service<IDLCAssetLoader>("IDLCAssetLoader");
    try {
        co_await loader->LoadAllAssetsAsync(_cancellationToken());
        _assetsLoaded = LoadState::Loaded;
    } catch (const eng::OperationCanceledException&) {
        _failure = "Asset load cancelled";
        _assetsLoaded = LoadState::Failed;
    } catch (const std::exception& e) {
        _failure = std::string("Asset load failed: ") + e.what();
        _assetsLoaded = LoadState::Failed;
    }
}

void LoadAssets::OnUpdate() {
    BaseNode::OnUpdate();
    if (_assetsLoaded == LoadState::None) return;
    const bool loaded = _assetsLoaded == LoadState::Loaded;
    _assetsLoaded = LoadState::None;
    EndActionWithMessage(loaded, loaded ? "Assets loaded" : _failure);
}

}  // namespace Gatewise::Nodes
