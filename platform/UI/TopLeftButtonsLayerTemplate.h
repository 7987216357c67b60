#pragma once
// The top-left cluster of the heads-up display: the HC and SC counters, which count to each new total
// and pop on a gain; one timed icon per limited-time creature; the running mini event, the pop-up shop
// offer and the visiting creature with their time left; the settings button with its unread-reply
// mark; and the shelf button, unlocked by score. A new offer or visitor is introduced by opening its
// menu after a short delay, or shortly after the next blocker tap while something else is open. The
// optional icons hide while a menu is open. SetTimeLeftText is the heads-up display's one time-left
// formatter, also used by the top-right buff list.
//
// The game manager starts it once (ManualStart). The rule holders whose classes are still to come (the
// limited-time creatures, the mini-event events, the shop offers, the visitor, news and support) are
// reached through the optional hooks of `hooks`, set before the start; a missing hook reads as "none"
// (no creature, no event, no offer, no visitor, no news, no unread reply). Subscriptions are
// connections held by the layer and counters, delays and pops are its own routines and tweens, so
// nothing outlives it. Main thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/Injection/Deps.h"
#include "engine/Injection/Optional.h"
#include "engine/Maths/Vector3.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/Routine.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Signals/Connection.h"
#include "engine/Signals/Multicast.h"
#include "engine/Sprites/Sprite.h"
#include "engine/Tasks/CancelToken.h"
#include "engine/Tasks/Task.h"
#include "engine/Tween/Tween.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/RichLabel.h"
#include "platform-server/IOfflineSubscribable.h"
#include "platform/UI/CreatureContainerTemplate.h"
#include "platform/UI/StaticInterfaceContainer.h"

namespace Quorrel::Audio {
class IAudioController;
}
namespace Quorrel::Groundwell::Localisation {
class ILocalisationProvider;
}
namespace Stagehold {
class IPlatformServer;
}
namespace VerrinGamePlatform::Configuration {
class VGPGameConfiguration;
}
namespace VerrinGamePlatform::Data {
class Reference;
}
namespace VerrinGamePlatform::Managers {
class IMiniEventManager;
class MiscManager;
class PlayerInventory;
}  // namespace VerrinGamePlatform::Managers
namespace VerrinGamePlatform::Sprites {
class AssetLoader;
}

namespace VerrinGamePlatform::UI {

class StaticInterfaceLayer;
class TopRightItemsContainer;

class TopLeftButtonsLayerTemplate : public StaticInterfaceContainer, public Stagehold::IOfflineSubscribable {
public:
    using IAudioController = Quorrel::Audio::IAudioController;
    using ILocalisationProvider = Quorrel::Groundwell::Localisation::ILocalisationProvider;
    using IPlatformServer = Stagehold::IPlatformServer;
    using VGPGameConfiguration = Configuration::VGPGameConfiguration;
    using Reference = Data::Reference;
    using IMiniEventManager = Managers::IMiniEventManager;
    using MiscManager = Managers::MiscManager;
    using PlayerInventory = Managers::PlayerInventory;
    using AssetLoader = Sprites::AssetLoader;
    using Action = std::function<void()>;
    using ActionsByName = std::map<std::string, Action>;
    using StringSource = std::function<std::string()>;
    using SpriteTask = eng::Task<std::shared_ptr<eng::Sprite>>;

    static constexpr double SHOP_OFFER_DELAY = 10.0;
    static constexpr double VISITING_ENTITY_DELAY = 2.0;
    // After the blocker tap that closes what was open, before an introduction.
    static constexpr double IntroductionAfterBlockerDelay = 0.4;

    // The limited-time creatures' side of the creature manager.
    struct CreatureHooks {
        eng::Multicast<>* OnCreaturesChange = nullptr;
        eng::Multicast<const std::string&>* OnCreatureIcon = nullptr;
        std::function<bool(const std::string&)> IsCreatureActiveOrLeaving;
        // Seconds until the saved end time, negative once passed, -1 without one.
        std::function<std::int64_t(const std::string&)> GetTimeLeftForCreature;
        // Answered by the manager with its OnCreatureIcon event.
        std::function<void(const std::string&)> OnCreatureIconPressed;
        std::function<SpriteTask(const std::string&, eng::CancelToken)> GetCreatureIconSprite;
        std::function<void(const std::string&)> OpenCreatureMenu;
    };
    // The mini-event manager's events and reads beyond IMiniEventManager.
    struct MiniEventHooks {
        eng::Multicast<bool>* OnMiniEventStarted = nullptr;
        eng::Multicast<>* OnMiniEventEnded = nullptr;
        eng::Multicast<>* OnMiniEventTimeUpdated = nullptr;
        std::function<bool()> IsMiniEventUnlocked;
        // Seconds left; -1 without an event.
        std::function<std::int64_t()> GetTimeLeftInMiniEvent;
    };
    struct ShopOfferHooks {
        eng::Multicast<>* OnShopOfferStarted = nullptr;
        eng::Multicast<>* OnShopOfferEnded = nullptr;
        std::function<bool()> AnyShopOfferActive;
        std::function<bool()> HasCurrentOfferBeenViewed;
        std::function<std::int64_t()> GetTimeLeftOnActiveShopOfferLong;
        std::function<float()> GetPercentOff;
        Action OpenShopOfferMenu;
        Action SendPopUpPackShownEvent;
    };
    struct VisitorHooks {
        eng::Multicast<const std::string&>* OnVisitorCreated = nullptr;
        eng::Multicast<const std::string&>* OnVisitorDestroyed = nullptr;
        // Empty without a visitor.
        std::function<std::string()> CurrentVisitorID;
        std::function<std::int64_t()> GetTimeLeftOnCurrentVisitor;
        Action FocusCameraOnVisitor;
        Action OpenVisitorOfferMenu;
    };
    struct NewsHooks {
        Action CheckForNewNews;
        std::function<bool()> HasNewNews;
        // The news manager's single callback run when a check has finished; the layer sets it.
        std::function<void(Action)> SetOnCheckNewNewsFinished;
    };
    struct SupportHooks {
        std::function<bool()> HasUnreadSupportReply;
        eng::Multicast<>* UnreadSupportReplyChanged = nullptr;
    };
    struct Hooks {
        CreatureHooks creatures;
        MiniEventHooks miniEvent;
        ShopOfferHooks shopOffer;
        VisitorHooks visitor;
        NewsHooks news;
        SupportHooks support;
    };

    using Inject = eng::Deps<eng::Optional<VGPGameConfiguration>, PlayerInventory&, eng::Optional<IMiniEventManager>,
                             StaticInterfaceLayer&, eng::Optional<IAudioController>,
                             eng::Optional<CreatureContainerTemplate::Factory>, eng::Optional<MiscManager>,
                             eng::Optional<AssetLoader>, eng::Optional<IPlatformServer>,
                             eng::Optional<ILocalisationProvider>, eng::Optional<TopRightItemsContainer>,
                             eng::Optional<Reference>>;
    void Init(VGPGameConfiguration* gameConfiguration, PlayerInventory& playerInventory,
              IMiniEventManager* miniEventManager, StaticInterfaceLayer& interfaceLayer,
              IAudioController* audioController, CreatureContainerTemplate::Factory* creatureIconFactory,
              MiscManager* miscManager, AssetLoader* assetLoader, IPlatformServer* platformServer,
              ILocalisationProvider* localisationProvider, TopRightItemsContainer* topRightItemsContainer,
              Reference* reference);

    Hooks hooks;
    // Told the counters' totals when the layer starts and each time a counter reaches its total.
    std::function<void(const std::string&)> report;

    // The template's objects.
    eng::Ref<eng::SceneObject> buttonContainer;
    eng::Ref<eng::SceneObject> HCContainer, HCIcon;
    eng::Ref<eng::RichLabel> HCLabel;
    eng::Ref<eng::SceneObject> SCContainer, SCIcon;
    eng::Ref<eng::RichLabel> SCLabel;
    eng::Ref<eng::SceneObject> SettingsContainer, SettingsAttentionContainer;
    eng::Ref<eng::Button> SettingsIcon;
    eng::Ref<eng::RichLabel> SettingsAttentionLabel;
    eng::Ref<eng::SceneObject> ShelfContainer, ShelfAttentionContainer;
    eng::Ref<eng::Button> ShelfButton;
    eng::Ref<eng::RichLabel> ShelfAttentionLabel;
    eng::Ref<eng::SceneObject> MiniEventContainer, MinieventAttentionBadge;
    eng::Ref<eng::Button> MiniEventIcon;
    eng::Ref<eng::Image> MiniEventIconImage;
    eng::Ref<eng::RichLabel> MiniEventLabel;
    eng::Ref<eng::SceneObject> ShopOfferContainer, ShopOfferPercent, ShopOfferAttentionContainer;
    eng::Ref<eng::Button> ShopOfferIcon;
    eng::Ref<eng::RichLabel> ShopOfferLabel, ShopOfferPercentLabel, ShopOfferOffLabel;
    // The visitor group is optional: without a container everything of the visitor is skipped.
    eng::Ref<eng::SceneObject> VisitingEntityContainer;
    eng::Ref<eng::Button> VisitingEntityIcon;
    eng::Ref<eng::RichLabel> VisitingEntityLabel;
    // The alternate layout puts the shelf and settings buttons into the top-right column.
    bool _enableAlternateLayout = false;

    // Builds the layer's default layout under the parent: every object above, unnamed by any editor.
    static TopLeftButtonsLayerTemplate& BuildDefault(eng::SceneObject& parent);

    void ManualStart(ActionsByName debugTable, StringSource getUserID, StringSource getBuildInfo);
    // The debug table it was started with, which it hands the settings screen.
    const ActionsByName& DebugTable() const { return _debugTable; }
    // The debug menu's spawns of a named species, which the game supplies; unset: the menu spawns nothing.
    std::function<void(const std::string&)> SpawnSpecificSpeciesAction, SpawnSpecificBondedSpeciesAction,
        SpawnSpecificRemarkableSpeciesAction;

    // The time-left text: whole days ("DAY"/"DAYS"), else the last-day text without hours, whole hours,
    // else the nearly-finished text without minutes, whole minutes, then seconds from 6, else nearly
    // finished. The suffixes are read once, at the first call.
    std::string TimeLeftText(double secondsLeft, bool showHours, bool showMinutes);
    void SetTimeLeftText(eng::RichLabel& label, double secondsLeft, bool showHours, bool showMinutes);

    // The counters' handlers (the inventory calls them with the new total).
    void OnSCSet(std::int64_t value);
    void OnHCSet(std::int64_t value);

    void DisableHideableIcons(bool disable);
    void ShrinkCurrencyDisplays(bool shrink);
    void ToggleCurrencyInformation(bool enable);
    void SetSCDisplayActive(bool active);
    void SetHCDisplayActive(bool active);
    void UpdateShelfButtonOnlineStatus(bool isOnline);
    // Leaves the server client's online notices. The scene's container calls it as it is torn down,
    // before the project's server client goes; destroying the layer calls it too.
    void Dispose();
    void GoOnline() override { UpdateShelfButtonOnlineStatus(true); }
    void GoOffline() override { UpdateShelfButtonOnlineStatus(false); }

    // The buttons.
    void SettingsPressed();
    void ShelfPressed();
    void MiniEventPressed();
    void ShopOfferPressed();
    void VisitingEntityPressed();
    void HCPressed() {}
    void SCPressed() {}

    // The icons' refreshes and the rule holders' events.
    void RefreshCreatureIcons();
    void HandleOnCreatureIcon(const std::string& creatureID);
    void RefreshMiniEventIcon();
    void RefreshShopOfferIcon();
    void HandleShopOfferStarted();
    void HandleShopOfferEnded();
    void RefreshVisitingEntityIcon();
    void HandleVisitorCreated(const std::string& speciesID);
    void HandleVisitorDestroyed(const std::string& speciesID);
    void RefreshSettingsAttention();
    void EvaluateShelfAttention();
    // Unlocks the shelf once the score reaches "shelfUnlckScr"; false below it.
    bool TryUnlockShelf(std::int32_t score);

    bool ShelfUnlocked() const { return _shelfUnlocked; }
    bool IconsHidden() const { return _hidden; }
    CreatureContainerTemplate* CreatureIcon(const std::string& creatureID) const;

protected:
    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;
    void onDestroy() override;

private:
    enum class Currency { SC, HC };
    struct Counter {
        std::int64_t last = 0;
        std::optional<eng::RoutineHandle> routine;
        eng::Tween pop;
    };

    void IncrementCurrencyToValue(Currency currency);
    eng::Routine CountTo(Currency currency, std::int64_t start, std::int64_t end);
    void PopLabel(Currency currency, float duration);
    Counter& CounterOf(Currency currency) { return currency == Currency::SC ? _sc : _hc; }
    eng::RichLabel* LabelOf(Currency currency) const;
    std::int64_t Total(Currency currency) const;
    void ReportCounters() const;
    void PlayButtonAudio();
    // A press action that reaches the layer only while it lives.
    std::function<void()> Bound(void (TopLeftButtonsLayerTemplate::*handler)());
    void RefreshMiniEventLabel();
    void RefreshShopOfferLabel();
    void RefreshVisitingEntityLabel();
    bool ShopOfferActive();
    bool VisitorActive() const;
    bool CreatureActive(const std::string& creatureID) const;
    void UpdateTicks();
    // While enabled, the icons hide as a menu opens.
    void ListenToMenus();
    // Runs the introduction now when no layer shows, else 0.4 s after the next blocker tap.
    void Introduce(Action introduce, eng::Connection& pendingTap);
    eng::Routine AfterDelay(double seconds, Action action);
    void IntroduceShopOffer();
    void IntroduceVisitor();
    eng::Task<> LoadCreatureIcon(std::string creatureID);
    eng::Task<> LoadVisitorIcon(std::string speciesID);
    std::string Text(const std::string& key) const;
    void EnsureSuffixes();

    VGPGameConfiguration* _gameConfiguration = nullptr;
    PlayerInventory* _playerInventory = nullptr;
    IMiniEventManager* _miniEventManager = nullptr;
    StaticInterfaceLayer* _interfaceLayer = nullptr;
    IAudioController* _audioController = nullptr;
    CreatureContainerTemplate::Factory* _creatureIconFactory = nullptr;
    MiscManager* _miscManager = nullptr;
    AssetLoader* _assetLoader = nullptr;
    IPlatformServer* _platformServer = nullptr;
    ILocalisationProvider* _localisationProvider = nullptr;
    TopRightItemsContainer* _topRightItemsContainer = nullptr;
    Reference* _reference = nullptr;

    bool _started = false;
    bool _hidden = false;
    bool _shelfUnlocked = false;
    bool _subscribedOnline = false;
    Counter _sc, _hc;
    eng::Vector3 _cachedSCScale{1.0f, 1.0f, 1.0f};
    eng::Tween _shrinkTween;
    ActionsByName _debugTable;
    StringSource _getUserID, _getBuildInfo;
    std::map<std::string, eng::Ref<CreatureContainerTemplate>> _creatureIcons;
    std::optional<eng::RoutineHandle> _shopOfferDelayRoutine, _visitingEntityDelayRoutine;
    eng::Connection _shopOfferBlockerTap, _visitorBlockerTap;
    std::vector<eng::Connection> _connections;
    eng::Connection _menuOpenConnection, _scoreConnection;
    // The active offer's id the shop tables lack, logged once.
    std::set<std::string> _unknownOffers;

    // The time-left suffixes, read at the first use.
    bool _suffixesRead = false;
    std::string _day, _days, _hour, _hours, _minute, _minutes, _seconds, _lastDay, _nearlyFinished, _leaving;
};

}  // namespace VerrinGamePlatform::UI
