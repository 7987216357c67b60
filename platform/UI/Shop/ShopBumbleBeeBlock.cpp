/*
 * Shows a record priced in hard currency with a buff multiplier on its price, and starts its
 * purchase at the buffed price. A press works that price out from the record's own one, checks it
 * against the player's currency, then writes it into the shared record for the purchase. The _loan
 * object, shared with the purchase's callbacks, remembers the own price and how many purchases are
 * open, and the last one to settle puts the price back. Code here that needs the unbuffed price
 * has to ask OwnPrice, as PriceHC may be the lent one.
 */
#include "platform/UI/Shop/ShopBumbleBeeBlock.h"

#include <memory>
#include <string>
#include <utility>

#include "engine/Maths/FloatCompare.h"
#include "engine/Scene/SceneObject.h"
#include "platform/Managers/BuffManager.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Managers/ShopViewItemDetail.h"
#include "platform/UI/IDialogManager.h"
#include "platform/UI/StaticInterfaceLayer.h"

namespace VerrinGamePlatform::UI {

void ShopBumbleBeeBlock::BuildTemplate(eng::SceneObject& object) {
    auto& block = object.addComponent<ShopBumbleBeeBlock>();
    block.Title = BuildLabel(object, "Title", 0.5f, 0.9f);
    block.Description = BuildLabel(object, "Description", 0.5f, 0.3f);
    eng::SceneObject& button = BuildBuyButton(object, block, true);
    block.PriceLabel = BuildLabel(button, "Price", 0.6f, 0.5f);
    block.OldPriceLabel = BuildLabel(button, "OldPrice", 0.3f, 0.5f);
    block.SheenEffect = BuildPart(object, "Sheen", 0.5f, 0.5f);
}

void ShopBumbleBeeBlock::Init(ILocalisationProvider* localisationManager, Sprites::AssetLoader* assetLoader,
                              Managers::ShopManager* shopManager,
                              Managers::ShopPurchaseManager* shopPurchaseManager,
                              IAudioController* audioController, Managers::PlayerInventory* playerInventory,
                              IServerCommandFactory* serverCommandFactory,
                              Stagehold::IPlatformServer* platformServer, IDialogManager* dialogManager,
                              Managers::RewardVideoManager* rewardVideoManager,
                              StaticInterfaceLayer* staticInterfaceLayer,
                              Managers::BuffManager* buffManager) {
    if (staticInterfaceLayer != nullptr)
        _staticInterfaceLayer = eng::Ref<StaticInterfaceLayer>(staticInterfaceLayer);
    _buffManager = buffManager;
    ShopBlockBase::Init(localisationManager, assetLoader, shopManager, shopPurchaseManager, audioController,
                        playerInventory, serverCommandFactory, platformServer, dialogManager,
                        rewardVideoManager);
}

float ShopBumbleBeeBlock::PriceMultiplier() const {
    return _buffManager != nullptr ? _buffManager->GetMultiplierBeePrice() : 1.0f;
}

// The cast drops the fraction: an own price of 75 at 0.5 is 37.5 and gives 37. Starting from
// OwnPrice keeps a second press during an open purchase from applying the buff twice: 100 gives 50
// again, not 25.
std::int32_t ShopBumbleBeeBlock::BuffedPrice() const {
    if (!_itemData) return 0;
    return static_cast<std::int32_t>(PriceMultiplier() * static_cast<float>(OwnPrice()));
}

std::int32_t ShopBumbleBeeBlock::OwnPrice() const {
    if (!_itemData) return 0;
    // While a purchase has the buffed price lent to the record, the record's own price is the loan's.
    return _loan->open > 0 ? _loan->ownPrice : _itemData->PriceHC;
}

void ShopBumbleBeeBlock::ShowBlock(Record itemData) {
    // A loan open on another record stays with it; this record starts with none.
    if (itemData != _itemData && _loan->open > 0) _loan = std::make_shared<PriceLoan>();
    // The loan check has to precede this call, which replaces _itemData and with it the means to
    // tell the two records apart.
    ShopBlockBase::ShowBlock(std::move(itemData));
    if (!_itemData) return;
    const Managers::ShopViewItemDetail& record = *_itemData;
    SetText(Title, Text(record.Title));
    SetText(Description, Text(record.Desc));
    const float multiplier = PriceMultiplier();
    SetText(PriceLabel, std::to_string(static_cast<std::int64_t>(record.ValueHC * multiplier)));
    SetText(OldPriceLabel, std::to_string(static_cast<std::int64_t>(record.ValueHC)));
    Show(OldPriceLabel, !eng::approxEqual(multiplier, 1.0f));
}

void ShopBumbleBeeBlock::RefreshBlock() {
    WantNoGlowbugTierAfter(REFRESH_DELAY);
}

void ShopBumbleBeeBlock::OnBuyButtonClicked() {
    if (!_itemData) return;
    const std::int32_t price = BuffedPrice();
    // Having exactly the price is enough. Too little currency returns before a loan is opened, so
    // the record's price stays untouched.
    if (PlayerHC() < price) {
        if (_dialogManager != nullptr) _dialogManager->OpenBuyHCDialog();
        return;
    }
    // The purchase charges the record's price: the buffed one is lent to it until the purchase settles,
    // whichever way it does, once.
    const std::shared_ptr<PriceLoan> loan = _loan;
    // Only the first open purchase saves the own price: for a second one PriceHC already holds the
    // lent price, say 50 for an own 100, and saving that would lose the 100.
    if (loan->open == 0) loan->ownPrice = _itemData->PriceHC;
    ++loan->open;
    _itemData->PriceHC = price;
    // Three copies of settle are handed over, so the flag is shared: the first to run counts and
    // the others do nothing. The closure holds the loan and the record, not the block, so it can
    // still put the price back after the block has gone.
    auto settled = std::make_shared<bool>(false);
    const Action settle = [loan, settled, record = _itemData] {
        if (*settled) return;
        *settled = true;
        if (--loan->open == 0) record->PriceHC = loan->ownPrice;
    };
    ShopBlockBase::OnBuyButtonClicked(settle, settle, settle);
}

void ShopBumbleBeeBlock::Dispose() {
    _buffManager = nullptr;
    ShopBlockBase::Dispose();
}

}  // namespace VerrinGamePlatform::UI
