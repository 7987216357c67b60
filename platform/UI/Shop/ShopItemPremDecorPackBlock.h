#pragma once
// The premium decoration's pack block: the pack block with the decoration's animated display in place
// of its picture (when the shop has a display named after the pack's picture), the decoration's
// ability text and the pack's flavour text. The display is made once, at the block's first redraw
// that finds one, and lives under the block. Main thread only.
#include "engine/Objects/Ref.h"
#include "platform/UI/Shop/ShopItemPackBlock.h"
#include "platform/UI/Shop/ShopSpineUIAnim.h"

namespace VerrinGamePlatform::Managers {
class DecorationManager;
}

namespace VerrinGamePlatform::UI {

class ShopSpineUIAnimPrefabs;

class ShopItemPremDecorPackBlock : public ShopItemPackBlock {
public:
    class Factory : public ShopBlockBase::FactoryOf<ShopItemPremDecorPackBlock> {};
    static constexpr const char* TemplateName = "ShopItemPremDecorPackBlock";
    static void BuildTemplate(eng::SceneObject& object);

    using Inject = InjectWith<eng::Optional<ShopSpineUIAnim::Factory>, eng::Optional<ShopSpineUIAnimPrefabs>,
                              eng::Optional<Managers::DecorationManager>>;
    void Init(ILocalisationProvider* localisationManager, Sprites::AssetLoader* assetLoader,
              Managers::ShopManager* shopManager, Managers::ShopPurchaseManager* shopPurchaseManager,
              IAudioController* audioController, Managers::PlayerInventory* playerInventory,
              IServerCommandFactory* serverCommandFactory, Stagehold::IPlatformServer* platformServer,
              IDialogManager* dialogManager, Managers::RewardVideoManager* rewardVideoManager,
              ShopSpineUIAnim::Factory* shopSpineUIAnimFactory,
              ShopSpineUIAnimPrefabs* shopSpineUIAnimPrefabs, Managers::DecorationManager* decorationManager);

    eng::Ref<eng::RichLabel> _flavourDescription, _abilityLabel;
    // Where the display is placed.
    eng::Ref<eng::SceneObject> _packAnimTransform;
    // The display made for this block; none until one is made.
    eng::Ref<ShopSpineUIAnim> _shopSpineUIAnim;

    // The pack redraw started, then the display, the ability text and the flavour text.
    void RefreshBlock() override;

private:
    ShopSpineUIAnim::Factory* _shopSpineUIAnimFactory = nullptr;
    ShopSpineUIAnimPrefabs* _shopSpineUIAnimPrefabs = nullptr;
    Managers::DecorationManager* _decorationManager = nullptr;
};

}  // namespace VerrinGamePlatform::UI
