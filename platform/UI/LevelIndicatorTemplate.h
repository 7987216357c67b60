#pragma once
// The level pips of a stored creature on a grid slot: one image per level up to the butterflies' highest
// level, each full, empty (reachable by fusing) or locked; or the last pip alone with the full-level or
// the remarkable sprite. Made from its template under a root, which it hangs under the slot's level
// container. The asset loader is the game scene's and outlives it. Main thread only.
#include <vector>

#include "engine/Injection/Factory.h"
#include "engine/Maths/Vector3.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Image.h"

namespace VerrinGamePlatform::Sprites {
class AssetLoader;
}

namespace VerrinGamePlatform::UI {

class LevelIndicatorTemplate : public eng::Component {
public:
    class Factory : public eng::Factory<LevelIndicatorTemplate> {
    public:
        using eng::Factory<LevelIndicatorTemplate>::Create;
        LevelIndicatorTemplate& Create(eng::SceneObject& parentTrans, eng::Vector3 offset,
                                       Sprites::AssetLoader* assetLoader) {
            return Create().Setup(parentTrans, offset, assetLoader);
        }
    };

    // One per level, at least the butterflies' highest level.
    std::vector<eng::Ref<eng::Image>> LevelIndicatorSlots;

    LevelIndicatorTemplate& Setup(eng::SceneObject& parentTrans, eng::Vector3 offset, Sprites::AssetLoader* assetLoader);
    void ManualSetUp(eng::SceneObject& parentTrans, eng::Vector3 offset, Sprites::AssetLoader* assetLoader);
    void LoadLevelSprites(int entCurrLevel, int entFuseLevel, bool remarkable, bool showFullLevel,
                          bool showRemarkable);
    bool setUpComplete() const { return _setUpComplete; }

private:
    void EnableSlot(int number, std::shared_ptr<eng::Sprite> sprite);

    Sprites::AssetLoader* _assetLoader = nullptr;
    bool _setUpComplete = false;
};

}  // namespace VerrinGamePlatform::UI
