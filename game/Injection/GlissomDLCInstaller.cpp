/*
 * Answers requests for IDLCAssetLoader with the game's DLCAssetLoader, so that code using the
 * interface need not name the game's class.
 */
#include "game/Injection/GlissomDLCInstaller.h"

#include "Gatewise/Core/Downloads/IDLCAssetLoader.h"
#include "engine/Injection/Container.h"
#include "game/Managers/DLCAssetLoader.h"
#include "platform/Managers/MiscManager.h"

namespace Glissom::Injection {

void GlissomDLCInstaller::InstallBindings(eng::Container& container) {
    container.bind<Gatewise::IDLCAssetLoader, Managers::DLCAssetLoader>();
}

}  // namespace Glissom::Injection
