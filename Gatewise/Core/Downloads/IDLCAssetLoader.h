#pragma once
// What the game implements to load its downloaded assets and values during login; the asset-loading
// step awaits it with the flow's token. A failure or cancellation ends the task with that exception.
#include "engine/Tasks/CancelToken.h"
#include "engine/Tasks/Task.h"

namespace Gatewise {

class IDLCAssetLoader {
public:
    virtual ~IDLCAssetLoader() = default;
    virtual eng::Task<> LoadAllAssetsAsync(eng::CancelToken cancellationToken) = 0;
};

}  // namespace Gatewise
