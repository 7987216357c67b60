#pragma once
// The developer's command menu (menu key "DEBUG_MENU", scene "MenuDebug"): buttons, text fields and
// drop-down lists that change the player's state, move the game clock, spawn things, trigger the
// outside services and provoke errors. Every button calls OnButtonPressed with its command name: the
// built-in command of exactly that name runs, then the host game's action of that name (the interface
// root hands the host's table over as it opens the menu), so a name may run both. A command that reads
// a field the layout lacks ends the press there, the host action skipped; so do the commands that end by
// raising an error, which leaves the button handler for the frame loop to log.
//
// Currency commands go through the player inventory's currency operations with their debug reasons, so
// the hard-currency ledger books them as any other change. The scene is registered only in a build
// whose debug menu is enabled (RegisterScene, from the platform's installer), and the settings home
// offers its button only there. BuildScene makes the scene by code; every service is optional, and a
// command whose service is missing does nothing. Delayed steps run on the shared runner and reach what
// they touch through handles or guards. Main thread only.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/Injection/Deps.h"
#include "engine/Injection/Optional.h"
#include "engine/Objects/Ref.h"
#include "platform/UI/BasicView.h"

namespace eng {
class Dropdown;
class RichLabel;
class Scene;
class SceneObject;
class TextInput;
}  // namespace eng
namespace Gatewise {
class CoroutineManager;
}
namespace Quorrel::Achievements {
class PlatformAchievementManager;
}
namespace Quorrel::Groundwell::Core::Events {
class EventBus;
}
namespace Quorrel::Groundwell::Data {
class FoundationUserData;
}
namespace Quorrel::Groundwell::Localisation {
class ILocalisationProvider;
}
namespace Quorrel::Groundwell::Managers {
class TimeManager;
}
namespace Quorrel::Zendesk {
class ZendeskManager;
}
namespace Stagehold::ServerCommands {
class IServerCommandFactory;
}
namespace VerrinGamePlatform::Data {
class Reference;
}
namespace VerrinGamePlatform::Managers {
class AbilityManager;
class AppRatingManager;
class BuffManager;
class CollectionManager;
class CreatureManager;
class EntityManager;
class EntitySpawnManager;
class EnvironmentThemingManager;
class ExpansionManager;
class GiftManager;
class GoalsManager;
class MailManager;
class MiniEventWispSubmanager;
class MissionManager;
class NotificationManager;
class PlayerInventory;
class RewardVideoManager;
class RoomManager;
}  // namespace VerrinGamePlatform::Managers
namespace VerrinGamePlatform::Tutorials {
class GuidancePanel;
}

namespace VerrinGamePlatform::UI {

class StaticInterfaceLayer;
class TopLeftButtonsLayerTemplate;

class MenuDebugTemplateView : public BasicView {
public:
    static constexpr const char* SceneName = "MenuDebug";
    // The mail target kept between openings.
    static constexpr const char* MailTargetPreference = "PlumaroDebugMailTarget";
    // The friend code "AddFriend" adds.
    static constexpr const char* TestFriendCode = "DBUG";

    using Action = std::function<void()>;
    using EventBus = Quorrel::Groundwell::Core::Events::EventBus;
    using FoundationUserData = Quorrel::Groundwell::Data::FoundationUserData;
    using ILocalisationProvider = Quorrel::Groundwell::Localisation::ILocalisationProvider;
    using TimeManager = Quorrel::Groundwell::Managers::TimeManager;
    using ZendeskManager = Quorrel::Zendesk::ZendeskManager;
    using IServerCommandFactory = Stagehold::ServerCommands::IServerCommandFactory;
    using PlatformAchievementManager = Quorrel::Achievements::PlatformAchievementManager;

    // The host's extra debug actions by name; set by the interface root as it opens the menu.
    std::map<std::string, Action> customActions;

    eng::Ref<eng::TextInput> mailTarget, speciesIDField, bondedSpeciesIDField, remarkableSpeciesIDField,
        couponField, URLField, creatureThemingEventIDField, environmentThemingEventIDField;
    eng::Ref<eng::Dropdown> buffDropdown, langDropdown, abilityDropdown;
    eng::Ref<eng::RichLabel> _dateTimeDisplay, titleLabel;
    eng::Ref<eng::SceneObject> viewportContent;
    // Seconds to the next refresh of the clock label.
    float _updateTimer = 0.0f;

    // The services; each may be missing.
    struct Services {
        EventBus* eventBus = nullptr;
        Managers::PlayerInventory* playerInventory = nullptr;
        ZendeskManager* zendeskManager = nullptr;
        Managers::MailManager* mailManager = nullptr;
        Managers::GiftManager* giftManager = nullptr;
        Managers::GoalsManager* goalsManager = nullptr;
        Managers::MissionManager* missionManager = nullptr;
        StaticInterfaceLayer* staticInterfaceLayer = nullptr;
        Gatewise::CoroutineManager* coroutineManager = nullptr;
        Managers::EntityManager* entityManager = nullptr;
        IServerCommandFactory* serverCommandFactory = nullptr;
        TimeManager* timeManager = nullptr;
        Managers::BuffManager* buffManager = nullptr;
        Data::Reference* reference = nullptr;
        Managers::RewardVideoManager* rewardVideoManager = nullptr;
        ILocalisationProvider* localisationProvider = nullptr;
        FoundationUserData* foundationUserData = nullptr;
        TopLeftButtonsLayerTemplate* topLeftButtonsLayer = nullptr;
        Managers::EntitySpawnManager* entitySpawnManager = nullptr;
        Managers::AppRatingManager* appRatingManager = nullptr;
        Managers::CollectionManager* collectionManager = nullptr;
        Managers::MiniEventWispSubmanager* miniEventWispSubmanager = nullptr;
        PlatformAchievementManager* platformAchievementManager = nullptr;
        Managers::NotificationManager* notificationManager = nullptr;
        Tutorials::GuidancePanel* guidancePanel = nullptr;
        Managers::AbilityManager* abilityManager = nullptr;
        Managers::CreatureManager* creatureManager = nullptr;
        Managers::EnvironmentThemingManager* environmentThemingManager = nullptr;
        Managers::RoomManager* roomManager = nullptr;
        Managers::ExpansionManager* expansionManager = nullptr;
    };

    using Inject = eng::Deps<
        eng::Optional<EventBus>, eng::Optional<Managers::PlayerInventory>, eng::Optional<ZendeskManager>,
        eng::Optional<Managers::MailManager>, eng::Optional<Managers::GiftManager>,
        eng::Optional<Managers::GoalsManager>, eng::Optional<Managers::MissionManager>,
        eng::Optional<StaticInterfaceLayer>, eng::Optional<Gatewise::CoroutineManager>,
        eng::Optional<Managers::EntityManager>, eng::Optional<IServerCommandFactory>, eng::Optional<TimeManager>,
        eng::Optional<Managers::BuffManager>, eng::Optional<Data::Reference>,
        eng::Optional<Managers::RewardVideoManager>, eng::Optional<ILocalisationProvider>,
        eng::Optional<FoundationUserData>, eng::Optional<TopLeftButtonsLayerTemplate>,
        eng::Optional<Managers::EntitySpawnManager>, eng::Optional<Managers::AppRatingManager>,
        eng::Optional<Managers::CollectionManager>, eng::Optional<Managers::MiniEventWispSubmanager>,
        eng::Optional<PlatformAchievementManager>, eng::Optional<Managers::NotificationManager>,
        eng::Optional<Tutorials::GuidancePanel>, eng::Optional<Managers::AbilityManager>,
        eng::Optional<Managers::CreatureManager>, eng::Optional<Managers::EnvironmentThemingManager>,
        eng::Optional<Managers::RoomManager>, eng::Optional<Managers::ExpansionManager>>;
    void Init(EventBus* eventBus, Managers::PlayerInventory* playerInventory, ZendeskManager* zendeskManager,
              Managers::MailManager* mailManager, Managers::GiftManager* giftManager,
              Managers::GoalsManager* goalsManager, Managers::MissionManager* missionManager,
              StaticInterfaceLayer* staticInterfaceLayer, Gatewise::CoroutineManager* coroutineManager,
              Managers::EntityManager* entityManager, IServerCommandFactory* serverCommandFactory,
              TimeManager* timeManager, Managers::BuffManager* buffManager, Data::Reference* reference,
              Managers::RewardVideoManager* rewardVideoManager, ILocalisationProvider* localisationProvider,
              FoundationUserData* foundationUserData, TopLeftButtonsLayerTemplate* topLeftButtonsLayer,
              Managers::EntitySpawnManager* entitySpawnManager, Managers::AppRatingManager* appRatingManager,
              Managers::CollectionManager* collectionManager,
              Managers::MiniEventWispSubmanager* miniEventWispSubmanager,
              PlatformAchievementManager* platformAchievementManager,
              Managers::NotificationManager* notificationManager, Tutorials::GuidancePanel* guidancePanel,
              Managers::AbilityManager* abilityManager, Managers::CreatureManager* creatureManager,
              Managers::EnvironmentThemingManager* environmentThemingManager, Managers::RoomManager* roomManager,
              Managers::ExpansionManager* expansionManager);
    // The same with the services gathered (tests give only what they use).
    void Init(const Services& services);

    void SetCustomActions(std::map<std::string, Action> actions) { customActions = std::move(actions); }
    // Runs the built-in command of exactly this name, then the host's action of that name.
    void OnButtonPressed(const std::string& buttonType);
    // The built-in commands' names, in the menu's order.
    static std::vector<std::string> CommandNames();

    // A uniformly random member of a contiguous enumeration from 0 to Count - 1.
    template <class T, int Count>
    static T RandomEnumValue();

    static MenuDebugTemplateView& BuildScene(eng::Scene& scene);
    // Registers the scene under SceneName unless it is registered already.
    static void RegisterScene();

protected:
    void onCreate() override;
    void onUpdate() override;
    void onDestroy() override;

private:
    using Command = bool (MenuDebugTemplateView::*)();
    static const std::map<std::string, Command>& Commands();

    void FillLists();
    std::string FieldText(const eng::Ref<eng::TextInput>& field) const;
    std::string SelectedText(const eng::Ref<eng::Dropdown>& list) const;
    void AddTime(std::int64_t seconds);
    void SendTestGift(bool large);
    void SendGiftWithoutRecipient();

    // The commands; each gives false when the press ends there (its field is missing).
    bool AddTime1min();
    bool AddTime10min();
    bool AddTime1hour();
    bool AddTime1day();
    bool AddTime1Week();
    bool AddTime30days();
    bool WipeTimeCheated();
    bool HC();
    bool SC();
    bool DepleteHC();
    bool Score();
    bool GiveExpansionResources();
    bool GiveBuff();
    bool ReceiveAllSetRewards();
    bool FinishAllMissions();
    bool FinishAllGoals();
    bool Finish1RandomGoal();
    bool GiveEventOrderItemsx100();
    bool GetSmallGift();
    bool GetLargeGift();
    bool SendGiftMail();
    bool ResetGiftCount();
    bool SendContentMail();
    bool RedeemCoupon();
    bool GetFriends();
    bool GetFriendCode();
    bool AddFriend();
    bool RemoveFriend();
    bool IncrementTestCounter();
    bool ForceErrorWhenSavingData();
    bool Logout();
    bool Reload();
    bool ResetData();
    bool SpawnSpeciesByID();
    bool SpawnBondedSpeciesByID();
    bool SpawnRemarkableSpeciesByID();
    bool PickUpFlower();
    bool TriggerAbility();
    bool StartCreatureThemingEventByID();
    bool EndCreatureThemingEvents();
    bool StartEnvironmentThemingEventByID();
    bool EndEnvironmentThemingEvents();
    bool OpenMiniEventView();
    bool ToggleVideoAvailability();
    bool DumpRoomIDs();
    bool HideHUD();
    bool SwitchLanguage();
    bool StartZendesk();
    bool ReviewPrompt();
    bool OpenNotificationPrompt();
    bool ResetAllPlatformAchievements();
    bool ResetCMP();
    bool LogError();
    bool Fatal();
    bool FatalThenServer();
    bool ServerThenFatal();
    bool ForceMultipleServerErrors();
    bool BreakInterfaceState();

    Services _s;
};

}  // namespace VerrinGamePlatform::UI

#include "engine/Random/Rng.h"

namespace VerrinGamePlatform::UI {

template <class T, int Count>
T MenuDebugTemplateView::RandomEnumValue() {
    static_assert(Count > 0);
    return static_cast<T>(eng::Rng::shared().range(0, Count));
}

}  // namespace VerrinGamePlatform::UI
