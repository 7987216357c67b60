/*
 * Extends a pack block with an animated display and two extra texts. BuildTemplate lays out the
 * parts and Init keeps the three extra services. RefreshBlock then runs the base redraw, looks up
 * a display template by the pack's picture name and has the factory build it. The block keeps the
 * display made, so later redraws reuse it; while there is none, each redraw tries again and the
 * still picture stays.
 */
#include "platform/UI/Shop/ShopItemPremDecorPackBlock.h"

#include "engine/Injection/InjectionException.h"
#include "engine/Logging/Log.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Image.h"
#include "platform/Managers/DecorationManager.h"
#include "platform/Managers/ShopViewItemDetail.h"
#include "platform/UI/Shop/ShopSpineUIAnimPrefabs.h"

namespace VerrinGamePlatform::UI {

void ShopItemPremDecorPackBlock::Init(
    ILocalisationProvider* localisationManager, Sprites::AssetLoader* assetLoader,
    Managers::ShopManager* shopManager, Managers::ShopPurchaseManager* shopPurchaseManager,
    IAudioController* audioController, Managers::PlayerInventory* playerInventory,
    IServerCommandFactory* serverCommandFactory, Stagehold::IPlatformServer* platformServer,
    IDialogManager* dialogManager, Managers::RewardVideoManager* rewardVideoManager,
    ShopSpineUIAnim::Factory* shopSpineUIAnimFactory, ShopSpineUIAnimPrefabs* shopSpineUIAnimPrefabs,
    Managers::DecorationManager* decorationManager) {
    ShopBlockBase::Init(localisationManager, assetLoader, shopManager, shopPurchaseManager, audioController,
                        playerInventory, serverCommandFactory, platformServer, dialogManager,
                        rewardVideoManager);
    // These three are injected as optional, so each may be null; RefreshBlock tests each one
    // before using it.
    _shopSpineUIAnimFactory = shopSpineUIAnimFactory;
    _shopSpineUIAnimPrefabs = shopSpineUIAnimPrefabs;
    _decorationManager = decorationManager;
}

void ShopItemPremDecorPackBlock::BuildTemplate(eng::SceneObject& object) {
    auto& block = object.addComponent<ShopItemPremDecorPackBlock>();
    // Two content slots, against the four an offer block asks for.
    BuildParts(object, block, 2);
    block._packAnimTransform = BuildPart(object, "PackAnim", 0.5f, 0.7f);
    block._flavourDescription = BuildLabel(object, "FlavourDescription", 0.5f, 0.3f);
    block._abilityLabel = BuildLabel(object, "AbilityLabel", 0.5f, 0.25f);
}

void ShopItemPremDecorPackBlock::RefreshBlock() {
    ShopItemPackBlock::RefreshBlock();
    // The base redraw may run with no record bound; everything below reads the record.
    if (!_itemData) return;
    const Managers::ShopViewItemDetail& record = *_itemData;
    if (_shopSpineUIAnim.get() == nullptr) {
        const Installers::ObjectTemplate* prefab =
            _shopSpineUIAnimPrefabs != nullptr
                ? _shopSpineUIAnimPrefabs->GeShopSpineUIAnimPrefabByDecorID(record.FGImage)
                : nullptr;
        bool made = false;
        if (prefab != nullptr && _shopSpineUIAnimFactory != nullptr) {
            try {
                // The picture name is both the lookup key and the id the display keeps.
                ShopSpineUIAnim& display = _shopSpineUIAnimFactory->Create(*prefab, record.FGImage);
                // Under the block, so it goes with it.
                eng::SceneObject* place = _packAnimTransform.get();
                display.sceneObject().setParent(place != nullptr ? place : &sceneObject(), false);
                _shopSpineUIAnim = display;
                display.RefreshDisplay();
                made = true;
            } catch (const eng::InjectionException& error) {
                // A broken display leaves the pack's picture, as a missing one does.
                eng::logError(std::string("[ShopItemPremDecorPackBlock] ") + error.what());
            }
        }
        // Display and picture share one role, so the picture is hidden exactly when a display was
        // made in this pass. No template, no factory or a failed build all leave it shown.
        Show(ItemIcon, !made);
    }
    // The ability text describes one decoration, so it needs a pack of that type with exactly one
    // content. With two contents, say, the label keeps the text it had.
    if (record.ItemType == Enumerations::ShopViewItemTypes::PremDecor && record.Contents.size() == 1 &&
        _decorationManager != nullptr)
        SetText(_abilityLabel,
                _decorationManager->GetDecorAbilityShopFullDescriptionByID(record.Contents[0].itemName));
    SetText(_flavourDescription, Text(record.Desc));
}

}  // namespace VerrinGamePlatform::UI
