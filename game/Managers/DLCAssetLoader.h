#pragma once
// The game's loader of its downloaded values during login: starts the remote-tunable values online and
// takes the maker-account switch from them. One instance, bound by the game's installer under the login
// library's IDLCAssetLoader; the misc values are the container's and outlive it. Its load is bound to
// its own life, so a loader that goes ends the load canceled. A failure or cancellation of the misc
// start ends the load with that exception. Main thread.
#include "Gatewise/Core/Downloads/IDLCAssetLoader.h"
#include "engine/Injection/Deps.h"
#include "engine/Tasks/CancelToken.h"
#include "engine/Tasks/Task.h"

namespace VerrinGamePlatform::Managers {
class MiscManager;
}

namespace Glissom::Managers {

class DLCAssetLoader : public Gatewise::IDLCAssetLoader {
public:
    static constexpr const char* EnableQuorrelLoginKey = "enableQuorrelLogin";

    using Inject = eng::Deps<VerrinGamePlatform::Managers::MiscManager&>;

    DLCAssetLoader() = default;
    ~DLCAssetLoader() override;
    DLCAssetLoader(const DLCAssetLoader&) = delete;
    DLCAssetLoader& operator=(const DLCAssetLoader&) = delete;

    void Init(VerrinGamePlatform::Managers::MiscManager& miscManager) { _miscManager = &miscManager; }

    eng::Task<> LoadAllAssetsAsync(eng::CancelToken cancellationToken) override;

private:
    eng::Task<> Load(eng::CancelToken cancellationToken);

    VerrinGamePlatform::Managers::MiscManager* _miscManager = nullptr;
    eng::CancelSource _lifetime;
};

}  // namespace Glissom::Managers
