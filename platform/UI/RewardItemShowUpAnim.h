#pragma once
// A panel that shows one reward item, its picture and name, and half a second later plays its one
// built-in animation clip, switching the clip's object on for as long as it plays. The picture loads
// without waiting, its load cancelled when the panel goes; the show-up is a routine of the panel, so it
// stops when the panel is switched off. Main thread only.
#include <memory>
#include <string>

#include "engine/Animation/ClipPlayer.h"
#include "engine/Injection/Deps.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Routine.h"
#include "engine/Sprites/Sprite.h"
#include "engine/UI/Image.h"
#include "engine/UI/RichLabel.h"

namespace VerrinGamePlatform::Sprites {
class AssetLoader;
}
namespace VerrinGamePlatform::Data {
class Reference;
}

namespace VerrinGamePlatform::UI {

class RewardItemShowUpAnim : public eng::Component {
public:
    using Inject = eng::Deps<Sprites::AssetLoader&, Data::Reference&>;

    eng::Ref<eng::Image> ItemImage;
    eng::Ref<eng::RichLabel> ItemName;
    eng::Ref<eng::ClipPlayer> RewardAnimation;

    // Keeps both and switches the animation's object off.
    void Init(Sprites::AssetLoader& assetLoader, Data::Reference& reference);

    // The item's picture and display name, then the show-up.
    void ShowReward(const std::string& rewardString);
    // The given picture without a name, then the show-up.
    void ShowRewardBySprite(std::shared_ptr<eng::Sprite> rewardSprite);

private:
    void Show();
    eng::Routine RewardRoutine();

    Sprites::AssetLoader* _assetLoader = nullptr;
    Data::Reference* _reference = nullptr;
};

}  // namespace VerrinGamePlatform::UI
