/*
 * Chooses and loads the picture for the event's points: IconName gives either one shared default
 * or the manager's own name, and Load fetches a picture by name. A failed load is logged and
 * yields null, so callers must check the result, while a cancelled one is thrown on to them.
 */
#include "platform/UI/MiniEventPointsSprite.h"

#include <exception>
#include <utility>

#include "engine/Logging/Log.h"
#include "engine/Sprites/Sprite.h"
#include "engine/Tasks/OperationCanceledException.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Managers/MiniEventManager.h"
#include "platform/Sprites/AssetLoader.h"

namespace VerrinGamePlatform::UI {

std::string MiniEventPointsSprite::IconName(const Managers::MiniEventManager& miniEventManager) {
    return Constants::VerrinConstants::UseStandardisedEventExperienceSprite
               ? std::string("EventPointsDefault")
               : miniEventManager.GetEventPointsSpriteName();
}

// The texts are taken by value because they must outlive the suspension; the loader is a reference
// and has to stay alive until the load ends.
eng::Task<std::shared_ptr<eng::Sprite>> MiniEventPointsSprite::Load(Sprites::AssetLoader& assetLoader,
                                                                    std::string name, std::string owner,
                                                                    std::string what,
                                                                    eng::CancelToken token) {
    std::shared_ptr<eng::Sprite> sprite;
    try {
        sprite = co_await assetLoader.GetMiniEventSprite(name, std::move(token));
    } catch (const eng::OperationCanceledException&) {
        // Handled first, so that a cancellation is not logged as a failure.
        throw;
    } catch (const std::exception& error) {
        eng::logWarning("[" + owner + "] The " + what + " \"" + name + "\" did not load: " + error.what());
    }
    co_return sprite;
}

}  // namespace VerrinGamePlatform::UI
