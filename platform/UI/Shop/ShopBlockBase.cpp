/*
 * Carries what the shop blocks share: binding a record, working out the buy button's state,
 * starting the purchase, loading pictures and building template parts. Init stores the services
 * and reads the connection, onStart subscribes to its changes, and ShowBlock binds a record and
 * draws it through the virtual RefreshBlock. Two flags, _interactable and _isOnline, are set by
 * separate paths and meet in UpdateBuyButtonStatus. Callbacks that run later hold an eng::Ref to
 * the block or image and check it first, as the object may be gone by then.
 */
#include "platform/UI/Shop/ShopBlockBase.h"

#include <utility>

#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "audio/IAudioController.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/RichLabel.h"
#include "engine/UI/UiBuilder.h"
#include "extensions/Awaiting/TaskExtensions.h"
#include "platform-server/IPlatformServer.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Managers/RewardVideoManager.h"
#include "platform/Managers/ShopPurchaseManager.h"
#include "platform/Managers/ShopViewItemDetail.h"
#include "platform/Sprites/AssetLoader.h"
#include "platform/UI/InterfaceButton.h"
#include "platform/UI/OnOffGraphicTinter.h"
#include "platform/Utilities/CoroutineUtils.h"

namespace VerrinGamePlatform::UI {

ShopBlockBase::~ShopBlockBase() {
    Unsubscribe();
}

void ShopBlockBase::Init(ILocalisationProvider* localisationManager, Sprites::AssetLoader* assetLoader,
                         Managers::ShopManager* shopManager,
                         Managers::ShopPurchaseManager* shopPurchaseManager,
                         IAudioController* audioController, Managers::PlayerInventory* playerInventory,
                         IServerCommandFactory* serverCommandFactory,
                         Stagehold::IPlatformServer* platformServer, IDialogManager* dialogManager,
                         Managers::RewardVideoManager* rewardVideoManager) {
    _localisationManager = localisationManager;
    _assetLoader = assetLoader;
    _shopManager = shopManager;
    _shopPurchaseManager = shopPurchaseManager;
    _audioController = audioController;
    _playerInventory = playerInventory;
    _serverCommandFactory = serverCommandFactory;
    _platformServer = platformServer;
    _dialogManager = dialogManager;
    _rewardVideoManager = rewardVideoManager;
    // The block is made with its services: it starts from the connection as it stands.
    _isOnline = _platformServer != nullptr && _platformServer->IsDeviceConnectedToANetwork() &&
                _platformServer->IsOnline();
    // Virtual, so a kind's own rule for the button already applies here. Without a platform server
    // _isOnline is false, and the base's rule starts the button disabled.
    UpdateBuyButtonStatus();
}

void ShopBlockBase::Dispose() {
    // Must come before the pointers are cleared: with _platformServer null, Unsubscribe would
    // clear the flag without ending the subscription.
    Unsubscribe();
    _localisationManager = nullptr;
    _assetLoader = nullptr;
    _shopManager = nullptr;
    _shopPurchaseManager = nullptr;
    _audioController = nullptr;
    _playerInventory = nullptr;
    _serverCommandFactory = nullptr;
    _platformServer = nullptr;
    _dialogManager = nullptr;
    _rewardVideoManager = nullptr;
}

void ShopBlockBase::onStart() {
    if (_platformServer != nullptr && !_subscribed) {
        _platformServer->Subscribe(this);
        _subscribed = true;
    }
}

void ShopBlockBase::onDestroy() {
    Unsubscribe();
    ForgetRecord();
}

// Can be called repeatedly, as Dispose, onDestroy and the destructor do: the first call clears the
// flag and later ones skip the server.
void ShopBlockBase::Unsubscribe() {
    if (_subscribed && _platformServer != nullptr) _platformServer->Unsubscribe(this);
    _subscribed = false;
}

void ShopBlockBase::ForgetRecord() {
    // Only this block's handlers leave the record: the catalogue, the offer manager and other menus
    // showing the same record keep theirs.
    _refreshConnection.disconnect();
    _purchaseConnection.disconnect();
    _itemData.reset();
}

void ShopBlockBase::GoOnline() {
    SetUpBuyButtonOnlineStatus(true);
}

void ShopBlockBase::GoOffline() {
    SetUpBuyButtonOnlineStatus(false);
}

// Showing the same record again keeps its connections and redraws; a different one, or null, first
// drops the old record with its handlers. With null the method stops there, leaving the drawn
// parts as they were.
void ShopBlockBase::ShowBlock(Record itemData) {
    if (itemData != _itemData) ForgetRecord();
    _itemData = std::move(itemData);
    if (!_itemData) return;
    const eng::Ref<ShopBlockBase> self(this);
    if (!_refreshConnection.connected())
        _refreshConnection = _itemData->OnRefresh.connect([self] {
            if (ShopBlockBase* block = self.get()) block->RefreshBlock();
        });
    // Runs before a kind's override has set its texts when that override calls this version first,
    // so RefreshBlock may rely on _itemData but not on what the kind draws afterwards.
    RefreshBlock();
    if (eng::SceneObject* sheen = SheenEffect.get()) sheen->setActive(_itemData->FirstShownTimestamp() == 0);
    RefreshGiftACContainer();
}

// With _interactable true, losing the connection gives true && false and disables the button;
// coming back online enables it again without a redraw, because the wish is kept apart from the
// connection.
void ShopBlockBase::UpdateBuyButtonStatus() {
    SetBuyButtonStatus(_interactable && _isOnline);
}

void ShopBlockBase::SetUpBuyButtonInteractableStatus(bool interactable) {
    _interactable = interactable;
    UpdateBuyButtonStatus();
}

void ShopBlockBase::SetUpBuyButtonOnlineStatus(bool isOnline) {
    _isOnline = isOnline;
    UpdateBuyButtonStatus();
}

// Leaves the two flags alone, so the next UpdateBuyButtonStatus replaces a state set here
// directly. The state is recorded even when the template has no button.
void ShopBlockBase::SetBuyButtonStatus(bool interactable) {
    _buyButtonState = interactable;
    // Chosen at compile time by the game: for Glissom the engine button's own interactable is left
    // alone and the InterfaceButton on the same object is told instead.
    if constexpr (Constants::VerrinConstants::GAME_TYPE != Enumerations::QuorrelGame::Glissom) {
        if (eng::Button* button = BuyButton.get()) button->interactable = interactable;
    } else if (eng::Button* button = BuyButton.get()) {
        if (auto* look = button->sceneObject().getComponent<InterfaceButton>())
            look->SetInteractable(interactable, false);
    }
    for (const eng::Ref<OnOffGraphicTinter>& tinter : _enableStateGraphicTinters)
        if (OnOffGraphicTinter* shown = tinter.get()) shown->Set(interactable);
}

void ShopBlockBase::RefreshGiftACContainer() {
    eng::SceneObject* badge = GiftACContainer.get();
    if (badge == nullptr) return;
    // A pack with GiftAC 0 hides the badge, one with 5 shows "+5". _itemData is tested before its
    // field is read, so a block without a record hides the badge too.
    const bool shown = _rewardVideoManager != nullptr && _rewardVideoManager->AreVideosEnabled() &&
                       Constants::VerrinConstants::AD_TOKENS_ENABLED && _itemData && _itemData->GiftAC > 0;
    badge->setActive(shown);
    if (!shown) return;
    if (auto* label = badge->getComponentInChildren<eng::RichLabel>(true))
        label->text = "+" + std::to_string(_itemData->GiftAC);
}

// The press wired by BuildBuyButton lands here. It forwards through the virtual three-callback
// version, so a kind that overrides only that one is reached too; the nulls become empty
// callbacks.
void ShopBlockBase::OnBuyButtonClicked() {
    OnBuyButtonClicked(nullptr, nullptr, nullptr);
}

void ShopBlockBase::OnBuyButtonClicked(Action onConfirm, Action onCancel, Action onClose) {
    PlayButtonAudio();
    if (_shopPurchaseManager != nullptr && _itemData)
        _shopPurchaseManager->TryPurchaseItem(_itemData, std::move(onConfirm), std::move(onCancel),
                                              std::move(onClose));
}

void ShopBlockBase::PlayButtonAudio() {
    if (_audioController != nullptr) _audioController->PlayAudioEvent(BUTTON_AUDIO);
}

Enumerations::ShopViewItemTypes ShopBlockBase::GetBlockItemType() const {
    return _itemData ? _itemData->ItemType : Enumerations::ShopViewItemTypes::Unknown;
}

std::string ShopBlockBase::Text(const std::string& key) const {
    return _localisationManager != nullptr ? _localisationManager->GetString(key) : key;
}

std::string ShopBlockBase::Text(const std::string& key, const std::vector<std::string>& arguments) const {
    return _localisationManager != nullptr ? _localisationManager->GetString(key, arguments) : key;
}

std::int64_t ShopBlockBase::PlayerHC() const {
    return _playerInventory != nullptr ? _playerInventory->GetHC() : 0;
}

// Nothing is requested when the image part is unset, since the result would have nowhere to go.
// The task is not awaited, so the caller goes on drawing and the picture follows once loaded.
void ShopBlockBase::LoadShopSprite(const eng::Ref<eng::Image>& image, const std::string& name) {
    if (_assetLoader == nullptr || image.get() == nullptr) return;
    Quorrel::Awaiting::Forget(
        startTask(LoadSprite(image, _assetLoader->GetShopSprite(name, destroyToken()))));
}

void ShopBlockBase::LoadPanelSprite(const eng::Ref<eng::Image>& image, const std::string& name) {
    if (_assetLoader == nullptr || image.get() == nullptr) return;
    Quorrel::Awaiting::Forget(
        startTask(LoadSprite(image, _assetLoader->GetPanelSprite(name, destroyToken()))));
}

void ShopBlockBase::LoadItemSprite(const eng::Ref<eng::Image>& image, const std::string& itemString) {
    if (_assetLoader == nullptr || image.get() == nullptr) return;
    Quorrel::Awaiting::Forget(
        startTask(LoadSprite(image, _assetLoader->GetItemSprite(itemString, destroyToken()))));
}

// Takes the Ref by value, so the coroutine keeps its own copy across the wait. The image is looked
// up only after the load, as it may have been destroyed meanwhile.
eng::Task<> ShopBlockBase::LoadSprite(eng::Ref<eng::Image> image, SpriteTask load) {
    std::shared_ptr<eng::Sprite> sprite = co_await load;
    if (eng::Image* shown = image.get()) shown->sprite = std::move(sprite);
}

void ShopBlockBase::DelayAction(float delay, Action step) {
    // An inactive block runs no routines; its redraw is then done at once.
    if (!isActiveAndEnabled()) {
        if (step) step();
        return;
    }
    // Steps may capture a bare this, as WantNoGlowbugTierAfter does; checking the Ref before the
    // step runs keeps that pointer from being used once the block is destroyed.
    const eng::Ref<ShopBlockBase> self(this);
    startRoutine(Utilities::CoroutineUtils::DelayAction(delay, [self, step = std::move(step)] {
        if (self.get() != nullptr && step) step();
    }));
}

void ShopBlockBase::WantNoGlowbugTierAfter(float delay) {
    DelayAction(delay, [this] {
        // Without an inventory no tier counts as bought, so the button is wanted, as it is at tier
        // 0; tier 2 turns it off.
        SetUpBuyButtonInteractableStatus(_playerInventory == nullptr ||
                                         _playerInventory->GetHighestGlowbugTierBought() == 0);
    });
}

void ShopBlockBase::ConnectOnPurchase(Action handler) {
    // Comes before the record check, so a call without a record still removes the earlier handler.
    _purchaseConnection.disconnect();
    if (!_itemData) return;
    const eng::Ref<ShopBlockBase> self(this);
    _purchaseConnection = _itemData->OnPurchase.connect([self, handler = std::move(handler)] {
        if (self.get() != nullptr && handler) handler();
    });
}

// No record counts as not sold out: the icon is hidden and the button wanted. Setting the wish
// runs the virtual UpdateBuyButtonStatus, where the kind decides whether the connection matters
// too.
void ShopBlockBase::RefreshSoldOut(const eng::Ref<eng::SceneObject>& soldOutIcon) {
    const bool soldOut = _itemData && _itemData->IsSoldOut();
    Show(soldOutIcon, soldOut);
    SetUpBuyButtonInteractableStatus(!soldOut);
}

eng::SceneObject& ShopBlockBase::BuildBuyButton(eng::SceneObject& parent, ShopBlockBase& block,
                                                bool wirePress) {
    eng::SceneObject& object = eng::UiBuilder::makeRect(parent, "BuyButton", {0.5f, 0.1f}, {300, 110});
    auto& background = object.addComponent<eng::Image>();
    auto& button = object.addComponent<eng::Button>();
    auto& look = object.addComponent<InterfaceButton>();
    look.background = background;
    block.BuyButton = button;
    if (!wirePress) return object;
    // The handler holds a Ref, so a press after the block went does nothing; the virtual call
    // reaches a kind's own OnBuyButtonClicked.
    const eng::Ref<ShopBlockBase> pressed(&block);
    button.onClick += [pressed] {
        if (ShopBlockBase* shown = pressed.get()) shown->OnBuyButtonClicked();
    };
    return object;
}

eng::Ref<eng::RichLabel> ShopBlockBase::BuildLabel(eng::SceneObject& parent, const std::string& name, float x,
                                                   float y) {
    return eng::UiBuilder::makeRect(parent, name, {x, y}, {400, 60}).addComponent<eng::RichLabel>();
}

eng::Ref<eng::Image> ShopBlockBase::BuildImage(eng::SceneObject& parent, const std::string& name, float x,
                                               float y) {
    auto& image = eng::UiBuilder::makeRect(parent, name, {x, y}, {160, 160}).addComponent<eng::Image>();
    image.raycastTarget = false;
    return image;
}

eng::Ref<eng::SceneObject> ShopBlockBase::BuildPart(eng::SceneObject& parent, const std::string& name,
                                                    float x, float y) {
    return eng::UiBuilder::makeRect(parent, name, {x, y}, {200, 80});
}

// An unset or destroyed label is skipped, so a template can leave parts out without the kinds
// checking for them.
void ShopBlockBase::SetText(const eng::Ref<eng::RichLabel>& label, const std::string& text) {
    if (eng::RichLabel* shown = label.get()) shown->text = text;
}

void ShopBlockBase::Show(const eng::Ref<eng::RichLabel>& label, bool shown) {
    if (eng::RichLabel* part = label.get()) part->sceneObject().setActive(shown);
}

void ShopBlockBase::Show(const eng::Ref<eng::Image>& image, bool shown) {
    if (eng::Image* part = image.get()) part->sceneObject().setActive(shown);
}

void ShopBlockBase::Show(const eng::Ref<eng::SceneObject>& part, bool shown) {
    if (eng::SceneObject* object = part.get()) object->setActive(shown);
}

}  // namespace VerrinGamePlatform::UI
