#include "game/Managers/DLCAssetLoader.h"

#include <string>

#include "Groundwell/Core/GroundwellConstants.h"
#include "engine/Logging/Log.h"
#include "engine/Tasks/CancelToken.h"
#include "platform/Managers/MiscManager.h"

namespace Glissom::Managers {

DLCAssetLoader::~DLCAssetLoader() {
    _lifetime.cancel();
}

eng::Task<> DLCAssetLoader::LoadAllAssetsAsync(eng::CancelToken cancellationToken) {
    eng::Task<> task = Load(std::move(cancellationToken));
    task.endWith(_lifetime.token());
    return task;
}

eng::Task<> DLCAssetLoader::Load(eng::CancelToken cancellationToken) {
    // The misc values skip their online load when offline, without looking at the token; a cancelled
    // start must still end cancelled and leave the switch as it was.
    cancellationToken.throwIfCancellationRequested();
    co_await _miscManager->ManualStartOnline(cancellationToken);
    cancellationToken.throwIfCancellationRequested();
    bool& enabled = Quorrel::Groundwell::GroundwellConstants::ENABLE_QUORREL_LOGIN();
    enabled = _miscManager->GetMiscValue<bool>(EnableQuorrelLoginKey);
    eng::logInfo(std::string("GroundwellConstants.ENABLE_QUORREL_LOGIN: ") + (enabled ? "True" : "False"));
}

}  // namespace Glissom::Managers
