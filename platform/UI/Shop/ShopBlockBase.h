#pragma once
// One entry of the shop menu: a panel showing one catalogue record with its buy button, whose state it
// keeps right (its own wish to be buyable, and, for most kinds, the connection), and which starts the
// record's purchase. Every block kind derives from it and is made from its own template by its nested
// Factory, then injected.
//
// A block holds its subscriptions in scoped forms: its record's events through connections of its own,
// so a destroyed block takes out only its own handlers (the offer manager's and the menus' stay on the
// shared record), and the connection switches through the platform server's subscription, ended as the
// block goes. Its picture loads and delayed redraws are its own tasks and routines and die with it.
// Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Injection/Deps.h"
#include "engine/Injection/Factory.h"
#include "engine/Injection/Optional.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/Component.h"
#include "engine/Signals/Connection.h"
#include "engine/Tasks/Task.h"
#include "platform-server/IOfflineSubscribable.h"
#include "platform/Enumerations/ShopViewItemTypes.h"

namespace eng {
class Button;
class Image;
class RichLabel;
class SceneObject;
class Sprite;
}  // namespace eng
namespace Quorrel::Audio {
class IAudioController;
}
namespace Quorrel::Groundwell::Localisation {
class ILocalisationProvider;
}
namespace Stagehold {
class IPlatformServer;
}
namespace Stagehold::ServerCommands {
class IServerCommandFactory;
}
namespace VerrinGamePlatform::Managers {
class PlayerInventory;
class RewardVideoManager;
class ShopManager;
class ShopPurchaseManager;
class ShopViewItemDetail;
}  // namespace VerrinGamePlatform::Managers
namespace VerrinGamePlatform::Sprites {
class AssetLoader;
}

namespace VerrinGamePlatform::UI {

class IDialogManager;
class OnOffGraphicTinter;

class ShopBlockBase : public eng::Component, public Stagehold::IOfflineSubscribable {
public:
    using ILocalisationProvider = Quorrel::Groundwell::Localisation::ILocalisationProvider;
    using IAudioController = Quorrel::Audio::IAudioController;
    using IServerCommandFactory = Stagehold::ServerCommands::IServerCommandFactory;
    using Record = std::shared_ptr<Managers::ShopViewItemDetail>;
    using Action = std::function<void()>;
    using SpriteTask = eng::Task<std::shared_ptr<eng::Sprite>>;

    static constexpr const char* BUTTON_AUDIO = "GUI/Button_Activate";

    // The shape of every kind's factory: `class Factory : public ShopBlockBase::FactoryOf<Kind> {};`.
    template <class Kind>
    using FactoryOf = eng::Factory<Kind>;

    // Every service is optional: a block without one leaves its part undrawn (no text, no picture) or
    // its press undone. A kind that needs more lists its own after these (InjectWith<...>) and hands
    // these ten to this class's Init.
    template <class... Extra>
    using InjectWith =
        eng::Deps<eng::Optional<ILocalisationProvider>, eng::Optional<Sprites::AssetLoader>,
                  eng::Optional<Managers::ShopManager>, eng::Optional<Managers::ShopPurchaseManager>,
                  eng::Optional<IAudioController>, eng::Optional<Managers::PlayerInventory>,
                  eng::Optional<IServerCommandFactory>, eng::Optional<Stagehold::IPlatformServer>,
                  eng::Optional<IDialogManager>, eng::Optional<Managers::RewardVideoManager>, Extra...>;
    using Inject = InjectWith<>;

    // ---- The template's parts ----
    eng::Ref<eng::Button> BuyButton;
    // Shown on records never shown before; may be unset.
    eng::Ref<eng::SceneObject> SheenEffect;
    // Tinted on or off with the buy button; may be empty.
    std::vector<eng::Ref<OnOffGraphicTinter>> _enableStateGraphicTinters;
    // The ad tokens given with a pack; may be unset.
    eng::Ref<eng::SceneObject> GiftACContainer;

    ~ShopBlockBase() override;

    // Stores the services, reads the connection and draws the buy button (the block is made then).
    void Init(ILocalisationProvider* localisationManager, Sprites::AssetLoader* assetLoader,
              Managers::ShopManager* shopManager, Managers::ShopPurchaseManager* shopPurchaseManager,
              IAudioController* audioController, Managers::PlayerInventory* playerInventory,
              IServerCommandFactory* serverCommandFactory, Stagehold::IPlatformServer* platformServer,
              IDialogManager* dialogManager, Managers::RewardVideoManager* rewardVideoManager);

    // Called by the container that made the block as it goes with the game scene's, whose services may go
    // before the block's scene does: ends the connection subscription and lets go of the services, so
    // the block touches none of them again. A kind with services of its own lets go of them too.
    virtual void Dispose();

    void GoOnline() override;
    void GoOffline() override;

    // Binds the record (a block shows one record; a second call moves it to the new one) and draws it.
    virtual void ShowBlock(Record itemData);
    virtual void UpdateBuyButtonStatus();
    // Redraws what can change; the base draws nothing.
    virtual void RefreshBlock() {}
    virtual void OnBuyButtonClicked();
    virtual void OnBuyButtonClicked(Action onConfirm, Action onCancel, Action onClose);

    void SetUpBuyButtonInteractableStatus(bool interactable);
    void SetUpBuyButtonOnlineStatus(bool isOnline);
    // Applies a state to the button and the tinters.
    void SetBuyButtonStatus(bool interactable);
    void RefreshGiftACContainer();
    void PlayButtonAudio();
    // The record's kind; Unknown without one.
    Enumerations::ShopViewItemTypes GetBlockItemType() const;

    // What the block shows, for whoever reads it.
    const Record& ItemData() const { return _itemData; }
    bool IsOnline() const { return _isOnline; }
    bool WantsInteractable() const { return _interactable; }
    // The state last applied to the buy button.
    bool BuyButtonInteractable() const { return _buyButtonState; }
    bool SubscribedToConnection() const { return _subscribed; }

protected:
    void onStart() override;
    void onDestroy() override;

    // The text of a localisation key; the key itself without a provider.
    std::string Text(const std::string& key) const;
    std::string Text(const std::string& key, const std::vector<std::string>& arguments) const;
    // The player's hard currency; 0 without an inventory.
    std::int64_t PlayerHC() const;
    // Loads a picture into image as the block's own task (cancelled when the block goes); a picture
    // that does not load leaves the image without a sprite.
    void LoadShopSprite(const eng::Ref<eng::Image>& image, const std::string& name);
    void LoadPanelSprite(const eng::Ref<eng::Image>& image, const std::string& name);
    void LoadItemSprite(const eng::Ref<eng::Image>& image, const std::string& itemString);
    // Runs step once after delay seconds, as a routine of the block: it dies with the block.
    void DelayAction(float delay, Action step);
    // Shows the sold-out icon exactly while the record is sold out and wants the button only then.
    void RefreshSoldOut(const eng::Ref<eng::SceneObject>& soldOutIcon);

    // ---- Template parts (the kinds' BuildTemplate) ----
    // The buy button (image, engine button and interface button) under parent; with wirePress its
    // press reaches the block's OnBuyButtonClicked. Answers the button's object.
    static eng::SceneObject& BuildBuyButton(eng::SceneObject& parent, ShopBlockBase& block, bool wirePress);
    static eng::Ref<eng::RichLabel> BuildLabel(eng::SceneObject& parent, const std::string& name, float x,
                                               float y);
    static eng::Ref<eng::Image> BuildImage(eng::SceneObject& parent, const std::string& name, float x,
                                           float y);
    static eng::Ref<eng::SceneObject> BuildPart(eng::SceneObject& parent, const std::string& name, float x,
                                                float y);
    // Sets a label's text or a part's visibility, when the template has it.
    static void SetText(const eng::Ref<eng::RichLabel>& label, const std::string& text);
    static void Show(const eng::Ref<eng::RichLabel>& label, bool shown);
    static void Show(const eng::Ref<eng::Image>& image, bool shown);
    static void Show(const eng::Ref<eng::SceneObject>& part, bool shown);

    // After delay, wants the button only while no glowbug tier is bought (a purchase being delivered may
    // change it).
    void WantNoGlowbugTierAfter(float delay);
    // Adds a handler to the record's OnPurchase that lives as long as this block shows the record; a
    // second call replaces the first, so the handler is there once.
    void ConnectOnPurchase(Action handler);

    Record _itemData;
    bool _isOnline = false;
    bool _interactable = true;

    ILocalisationProvider* _localisationManager = nullptr;
    Sprites::AssetLoader* _assetLoader = nullptr;
    Managers::ShopManager* _shopManager = nullptr;
    Managers::ShopPurchaseManager* _shopPurchaseManager = nullptr;
    IAudioController* _audioController = nullptr;
    Managers::PlayerInventory* _playerInventory = nullptr;
    IServerCommandFactory* _serverCommandFactory = nullptr;
    Stagehold::IPlatformServer* _platformServer = nullptr;
    IDialogManager* _dialogManager = nullptr;
    Managers::RewardVideoManager* _rewardVideoManager = nullptr;

private:
    void Unsubscribe();
    void ForgetRecord();
    eng::Task<> LoadSprite(eng::Ref<eng::Image> image, SpriteTask load);

    bool _subscribed = false;
    bool _buyButtonState = false;
    eng::Connection _refreshConnection;
    eng::Connection _purchaseConnection;
};

}  // namespace VerrinGamePlatform::UI
