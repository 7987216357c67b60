#pragma once
// The event-points picture of the mini-event screens (the milestone block's and the points bar's icon,
// the reward page's title decorations): its name and its load from the mini-event atlas. A load that fails
// is logged as a warning and gives no sprite, so the caller keeps the one it shows; a cancellation still
// ends the caller. Main thread only.
#include <memory>
#include <string>

#include "engine/Tasks/CancelToken.h"
#include "engine/Tasks/Task.h"

namespace eng {
class Sprite;
}
namespace VerrinGamePlatform::Managers {
class MiniEventManager;
}
namespace VerrinGamePlatform::Sprites {
class AssetLoader;
}

namespace VerrinGamePlatform::UI {

class MiniEventPointsSprite {
public:
    // "EventPointsDefault" where the game uses the standard picture, else the running event's own.
    static std::string IconName(const Managers::MiniEventManager& miniEventManager);
    // `owner` and `what` name the load in the warning ("[owner] The what "name" did not load: ...").
    static eng::Task<std::shared_ptr<eng::Sprite>> Load(Sprites::AssetLoader& assetLoader, std::string name,
                                                        std::string owner, std::string what,
                                                        eng::CancelToken token = {});
};

}  // namespace VerrinGamePlatform::UI
