/*
 * Runs a debug menu whose buttons change the game's state through services that may or may not be
 * present. BuildScene makes the widgets and a button for each built-in command, and Init stores
 * the services and fills the fields and lists from them. A press goes by name to OnButtonPressed,
 * which finds a member function in a static table, calls it, and then runs the host's own action
 * of the same name unless the command returned false. A missing service makes its part of a
 * command do nothing and still count as handled, while a missing input field is what returns
 * false.
 */
#include "platform/UI/MenuDebugTemplateView.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <utility>

#include "Gatewise/Core/Services/CoroutineManager.h"
#include "Gatewise/ServerCommandSystem/Commands/AddFriend.h"
#include "Gatewise/ServerCommandSystem/Commands/GetFriendCode.h"
#include "Gatewise/ServerCommandSystem/Commands/GetFriends.h"
#include "Gatewise/ServerCommandSystem/Commands/PublicCounterIncrement.h"
#include "Gatewise/ServerCommandSystem/Commands/RemoveFriend.h"
#include "Gatewise/ServerCommandSystem/IServerCommandFactory.h"
#include "Gatewise/ServerCommandSystem/ServerCommand.h"
#include "Groundwell/Core/EventBus.h"
#include "Groundwell/Core/GlobalEventType.h"
#include "Groundwell/Core/TimeManager.h"
#include "Groundwell/Data/FoundationUserData.h"
#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "engine/Files/Prefs.h"
#include "engine/Logging/Log.h"
#include "engine/Runtime/Engine.h"
#include "engine/Runtime/SystemLanguage.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneDirector.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Text/Culture.h"
#include "engine/Text/Format.h"
#include "engine/UI/Button.h"
#include "engine/UI/Dropdown.h"
#include "engine/UI/Image.h"
#include "engine/UI/RichLabel.h"
#include "engine/UI/TextInput.h"
#include "engine/UI/UiBuilder.h"
#include "extensions/Awaiting/TaskExtensions.h"
#include "platform-server/Constants.h"
#include "platform-server/FriendCodeData.h"
#include "platform-server/FriendsData.h"
#include "platform-server/IServerPublicData.h"
#include "platform-server/QuorrelGame.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/BuffItem.h"
#include "platform/Data/ReceivedGiftItemData.h"
#include "platform/Data/Reference.h"
#include "platform/Data/SetDetailsItem.h"
#include "platform/Entities/GameEntity.h"
#include "platform/Enumerations/GoalStatuses.h"
#include "platform/Installers/Menus/MenuDebugViewInstaller.h"
#include "platform/Managers/AbilityManager.h"
#include "platform/Managers/AppRatingManager.h"
#include "platform/Managers/BuffManager.h"
#include "platform/Managers/CollectionManager.h"
#include "platform/Managers/CreatureManager.h"
#include "platform/Managers/EntityManager.h"
#include "platform/Managers/EntitySpawnManager.h"
#include "platform/Managers/EnvironmentThemingManager.h"
#include "platform/Managers/ExpansionManager.h"
#include "platform/Managers/GiftManager.h"
#include "platform/Managers/GoalsManager.h"
#include "platform/Managers/MailManager.h"
#include "platform/Managers/MiniEventWispSubmanager.h"
#include "platform/Managers/MissionManager.h"
#include "platform/Managers/Notifications/NotificationManager.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Managers/RewardVideoManager.h"
#include "platform/Managers/RoomManager.h"
#include "platform/Tutorials/GuidancePanel.h"
#include "platform/UI/MenuSceneContext.h"
#include "platform/UI/StaticInterfaceLayer.h"
#include "platform/UI/TopLeftButtonsLayerTemplate.h"
#include "services/Achievements/PlatformAchievementManager.h"
#include "services/CMP/QuorrelCMPProvider.h"
#include "services/Zendesk/ZendeskManager.h"

namespace VerrinGamePlatform::UI {

namespace debug_menu {

using Quorrel::Groundwell::Core::Events::GlobalEventType;
using Stagehold::ServerCommands::ServerCommand;

// The test gifts of "GetSmallGift" and "GetLargeGift".
Data::ReceivedGiftItemData TestGift(bool large, std::int64_t now) {
    Data::ReceivedGiftItemData gift;
    gift.RelatedMailID = 1;
    gift.SenderName = large ? "testLarge" : "testSmall";
    gift.SenderPicUrl = large ? "Mirabow_06" : "Mirabow_03";
    gift.Timestamp = now;
    gift.GiftType = large ? "EmailChest" : "";
    // Only the large gift carries attachments, one of each item; the small one leaves the list at
    // its default and the gift type empty, so the two take different shapes through the same
    // receiving code.
    if (large) {
        Stagehold::MailAttachment hc;
        hc.itemName = "HC_100";
        hc.itemQuantity = 1;
        Stagehold::MailAttachment sc;
        sc.itemName = "SC_100";
        sc.itemQuantity = 1;
        gift.Attachments = std::vector<Stagehold::MailAttachment>{hc, sc};
    }
    return gift;
}

// The number of server error codes, the contiguous enumeration "ForceErrorWhenSavingData" draws from.
constexpr int ServerErrorCount =
    static_cast<int>(Stagehold::Constants::errors::ERROR_EMAIL_SUBSCRIPTION_FAILED) + 1;

// Being marked noreturn lets commands declared to return bool end with this call and no return
// statement, as FatalThenServer and BreakInterfaceState do.
[[noreturn]] void ThrowTestException() {
    throw std::runtime_error("Test immediate exception");
}

}  // namespace debug_menu

// Takes the services as separate parameters and packs them into one Services value for the other
// overload. The braces fill that value by position, so a new service has to be put at the same
// place in this list and in Services.
void MenuDebugTemplateView::Init(
    EventBus* eventBus, Managers::PlayerInventory* playerInventory, ZendeskManager* zendeskManager,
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
    Managers::ExpansionManager* expansionManager) {
    Init(Services{eventBus,
                  playerInventory,
                  zendeskManager,
                  mailManager,
                  giftManager,
                  goalsManager,
                  missionManager,
                  staticInterfaceLayer,
                  coroutineManager,
                  entityManager,
                  serverCommandFactory,
                  timeManager,
                  buffManager,
                  reference,
                  rewardVideoManager,
                  localisationProvider,
                  foundationUserData,
                  topLeftButtonsLayer,
                  entitySpawnManager,
                  appRatingManager,
                  collectionManager,
                  miniEventWispSubmanager,
                  platformAchievementManager,
                  notificationManager,
                  guidancePanel,
                  abilityManager,
                  creatureManager,
                  environmentThemingManager,
                  roomManager,
                  expansionManager});
}

// The services are stored before FillLists runs, because the lists are read from them. Pointers
// may be null: nothing is tested here, and the code that uses a service tests it first. The view
// doesn't delete them.
void MenuDebugTemplateView::Init(const Services& services) {
    _s = services;
    FillLists();
    LoadOffScreen();
}

// Update ticks are asked for here because onUpdate keeps the clock label current.
void MenuDebugTemplateView::onCreate() {
    BasicView::onCreate();
    setTicks(eng::TickUpdate);
}

// The blocks don't depend on each other: a missing widget or service skips its own list and leaves
// the rest to be filled.
void MenuDebugTemplateView::FillLists() {
    // Brings back the target that onDestroy saved. The field's present text is the fallback, so a
    // first run with nothing saved keeps what the field already shows, and setting it without
    // notifying keeps change listeners from taking this for typing.
    if (eng::TextInput* field = mailTarget.get())
        field->setTextWithoutNotify(eng::engine().prefs().getString(MailTargetPreference, field->text()));
    if (eng::Dropdown* list = buffDropdown.get(); list != nullptr && _s.reference != nullptr) {
        std::vector<std::string> ids;
        for (const auto& buff : _s.reference->BuffData)
            if (buff != nullptr) ids.push_back(buff->id);
        list->setOptions(std::move(ids));
    }
    if (eng::Dropdown* list = langDropdown.get(); list != nullptr && _s.localisationProvider != nullptr) {
        std::vector<std::string> names;
        // The index is the number of names added so far, taken before the language's own name goes
        // in. If the player's language comes third, two names are in the list and selected becomes
        // 2. A language that isn't found leaves 0, the first entry.
        int selected = 0;
        for (const eng::SystemLanguage language : _s.localisationProvider->AvailableLanguages()) {
            if (_s.foundationUserData != nullptr && language == _s.foundationUserData->UserSelectedLanguage)
                selected = static_cast<int>(names.size());
            names.emplace_back(eng::systemLanguageName(language));
        }
        // The options go in before the value, since the value is an index into them. Setting it
        // without notifying keeps the initial choice from looking like a change made by the user.
        list->setOptions(std::move(names));
        list->setValueWithoutNotify(selected);
    }
    if (eng::Dropdown* list = abilityDropdown.get(); list != nullptr && _s.abilityManager != nullptr) {
        std::vector<std::string> ids;
        // Takes the map's keys, the same ids that TriggerAbility later passes back to the ability
        // manager.
        for (const auto& [id, ability] : _s.abilityManager->_Abilities) ids.push_back(id);
        list->setOptions(std::move(ids));
    }
}

// Counts down and refreshes the clock label about once a second instead of on each tick. The timer
// is set back to 1 and the overshoot is dropped: with a delta of 0.4 it goes 0.6, 0.2, -0.2, so
// the refresh comes after 1.2.
void MenuDebugTemplateView::onUpdate() {
    _updateTimer -= eng::engine().time().delta;
    if (_updateTimer > 0.0f) return;
    _updateTimer = 1.0f;
    eng::RichLabel* label = _dateTimeDisplay.get();
    // The label shows the cheated time, so the effect of the time commands can be seen here. The
    // invariant culture keeps its format the same whichever language is selected.
    if (label != nullptr && _s.timeManager != nullptr)
        label->text = _s.timeManager->GetCheatedDateTime().ToString("G", eng::Culture::invariant());
}

// Saves the mail target for the next opening while the field can still be read, before the base
// class does its own teardown. If the field has already gone, the earlier saved value stays.
void MenuDebugTemplateView::onDestroy() {
    if (eng::TextInput* field = mailTarget.get())
        eng::engine().prefs().setString(MailTargetPreference, field->text());
    BasicView::onDestroy();
}

// A missing field and an empty one both give an empty string. A command that has to tell them
// apart tests the reference itself first, as RedeemCoupon does.
std::string MenuDebugTemplateView::FieldText(const eng::Ref<eng::TextInput>& field) const {
    const eng::TextInput* held = field.get();
    return held != nullptr ? held->text() : std::string();
}

// Returns an empty string when the list is missing, which GiveBuff treats as nothing chosen.
std::string MenuDebugTemplateView::SelectedText(const eng::Ref<eng::Dropdown>& list) const {
    const eng::Dropdown* held = list.get();
    return held != nullptr ? held->selectedText() : std::string();
}

// The keys are the names that buttons send, and some differ from the method they call: "test" runs
// IncrementTestCounter. The table is built on the first call and then shared by all views. A
// command added here gets its button in BuildScene without further work, because the buttons are
// made from these keys.
const std::map<std::string, MenuDebugTemplateView::Command>& MenuDebugTemplateView::Commands() {
    using V = MenuDebugTemplateView;
    static const std::map<std::string, Command> commands = {
        {"AddTime1min", &V::AddTime1min},
        {"AddTime10min", &V::AddTime10min},
        {"AddTime1hour", &V::AddTime1hour},
        {"AddTime1day", &V::AddTime1day},
        {"AddTime1Week", &V::AddTime1Week},
        {"AddTime30days", &V::AddTime30days},
        {"WipeTimeCheated", &V::WipeTimeCheated},
        {"HC", &V::HC},
        {"SC", &V::SC},
        {"DepleteHC", &V::DepleteHC},
        {"score", &V::Score},
        {"GiveExpansionResources", &V::GiveExpansionResources},
        {"GiveBuff", &V::GiveBuff},
        {"ReceiveAllSetRewards", &V::ReceiveAllSetRewards},
        {"FinishAllMissions", &V::FinishAllMissions},
        {"FinishAllGoals", &V::FinishAllGoals},
        {"Finish1RandomGoal", &V::Finish1RandomGoal},
        {"GiveEventOrderItemsx100", &V::GiveEventOrderItemsx100},
        {"GetSmallGift", &V::GetSmallGift},
        {"GetLargeGift", &V::GetLargeGift},
        {"SendGiftMail", &V::SendGiftMail},
        {"ResetGiftCount", &V::ResetGiftCount},
        {"SendContentMail", &V::SendContentMail},
        {"RedeemCoupon", &V::RedeemCoupon},
        {"GetFriends", &V::GetFriends},
        {"GetFriendCode", &V::GetFriendCode},
        {"AddFriend", &V::AddFriend},
        {"RemoveFriend", &V::RemoveFriend},
        {"test", &V::IncrementTestCounter},
        {"ForceErrorWhenSavingData", &V::ForceErrorWhenSavingData},
        {"logout", &V::Logout},
        {"reload", &V::Reload},
        {"resetData", &V::ResetData},
        {"SpawnSpeciesByID", &V::SpawnSpeciesByID},
        {"SpawnBondedSpeciesByID", &V::SpawnBondedSpeciesByID},
        {"SpawnRemarkableSpeciesByID", &V::SpawnRemarkableSpeciesByID},
        {"PickUpFlower", &V::PickUpFlower},
        {"TriggerAbility", &V::TriggerAbility},
        {"StartCreatureThemingEventByID", &V::StartCreatureThemingEventByID},
        {"EndCreatureThemingEvents", &V::EndCreatureThemingEvents},
        {"StartEnvironmentThemingEventByID", &V::StartEnvironmentThemingEventByID},
        {"EndEnvironmentThemingEvents", &V::EndEnvironmentThemingEvents},
        {"OpenMiniEventView", &V::OpenMiniEventView},
        {"ToggleVideoAvailability", &V::ToggleVideoAvailability},
        {"DumpRoomIDs", &V::DumpRoomIDs},
        {"HideHUD", &V::HideHUD},
        {"SwitchLanguage", &V::SwitchLanguage},
        {"StartZendesk", &V::StartZendesk},
        {"ReviewPrompt", &V::ReviewPrompt},
        {"OpenNotificationPrompt", &V::OpenNotificationPrompt},
        {"ResetAllPlatformAchievements", &V::ResetAllPlatformAchievements},
        {"ResetCMP", &V::ResetCMP},
        {"logError", &V::LogError},
        {"Fatal", &V::Fatal},
        {"FatalThenServer", &V::FatalThenServer},
        {"ServerThenFatal", &V::ServerThenFatal},
        {"ForceMultipleServerErrors", &V::ForceMultipleServerErrors},
        {"breakInterfaceState", &V::BreakInterfaceState},
    };
    return commands;
}

// The names come in the map's key order, with capitals before small letters, so "AddFriend" is
// first and "test" last. BuildScene lays out its buttons in this order, whatever the order of the
// table's text.
std::vector<std::string> MenuDebugTemplateView::CommandNames() {
    std::vector<std::string> names;
    for (const auto& [name, command] : Commands()) names.push_back(name);
    return names;
}

// A built-in command that returns false ends the press, so the host's action under that name
// doesn't run. One that returns true goes on to it, and so does a name the table doesn't hold,
// which is how a host adds buttons of its own. A name found in neither place does nothing.
void MenuDebugTemplateView::OnButtonPressed(const std::string& buttonType) {
    const auto& commands = Commands();
    if (const auto found = commands.find(buttonType); found != commands.end() && !(this->*found->second)())
        return;
    // Copied first: the host's action may close the menu.
    if (const auto action = customActions.find(buttonType); action != customActions.end() && action->second) {
        const Action run = action->second;
        run();
    }
}

// ---- Game clock ----

void MenuDebugTemplateView::AddTime(std::int64_t seconds) {
    // The amount is in seconds and adds to the shift already there, so two presses of the
    // one-minute button give 120. The callers pass plain products: a week is 7 times 86400, or
    // 604800, and thirty days are 2592000.
    if (_s.playerInventory != nullptr) _s.playerInventory->IncrementTimeCheated(seconds);
}

bool MenuDebugTemplateView::AddTime1min() {
    AddTime(60);
    return true;
}
bool MenuDebugTemplateView::AddTime10min() {
    AddTime(600);
    return true;
}
bool MenuDebugTemplateView::AddTime1hour() {
    AddTime(3600);
    return true;
}
bool MenuDebugTemplateView::AddTime1day() {
    AddTime(86400);
    return true;
}
bool MenuDebugTemplateView::AddTime1Week() {
    AddTime(604800);
    return true;
}
bool MenuDebugTemplateView::AddTime30days() {
    AddTime(2592000);
    return true;
}
bool MenuDebugTemplateView::WipeTimeCheated() {
    if (_s.playerInventory != nullptr) _s.playerInventory->WipeLocalTimeCheated();
    return true;
}

// ---- Currencies, score and rewards ----

bool MenuDebugTemplateView::HC() {
    if (_s.playerInventory != nullptr) _s.playerInventory->ModifyHC(10000, "DEBUG__HC", 1);
    return true;
}
bool MenuDebugTemplateView::SC() {
    if (_s.playerInventory != nullptr) _s.playerInventory->ModifySC(10000000, "", false);
    return true;
}
// Sets the balance instead of subtracting from it, so the result is zero whatever the player had.
bool MenuDebugTemplateView::DepleteHC() {
    if (_s.playerInventory != nullptr) _s.playerInventory->SetHC(0);
    return true;
}
bool MenuDebugTemplateView::Score() {
    if (_s.playerInventory != nullptr) _s.playerInventory->ModifyPlayerScoreDEBUG(50);
    return true;
}
bool MenuDebugTemplateView::GiveExpansionResources() {
    if (_s.playerInventory == nullptr) return true;
    for (const char* resource : {"EXPDRESC_A", "EXPDRESC_B", "EXPDRESC_C"})
        _s.playerInventory->GiveReward(resource, "");
    return true;
}
// The empty test covers both a missing list and one with no selection, so the buff manager isn't
// asked to start a buff without an id.
bool MenuDebugTemplateView::GiveBuff() {
    const std::string buff = SelectedText(buffDropdown);
    if (!buff.empty() && _s.buffManager != nullptr) _s.buffManager->ActivateBuffDebug(buff, 1);
    return true;
}
// Each of a set's three rewards has its own claimed test, so a set with one reward taken still
// gets the other two, and a second press doesn't claim again what is already marked as claimed.
// Whether the player has completed the set isn't tested here.
bool MenuDebugTemplateView::ReceiveAllSetRewards() {
    eng::logInfo("Debug: Claiming all set rewards");
    if (_s.reference == nullptr || _s.collectionManager == nullptr) return true;
    Managers::CollectionManager& collection = *_s.collectionManager;
    for (const auto& set : _s.reference->GetAllSets()) {
        if (set == nullptr) continue;
        const std::string& id = set->setID;
        if (!collection.IsSetCompleteRewardClaimed(id)) collection.ClaimSetCompleteReward(id);
        if (!collection.IsSetMaxRewardClaimed(id)) collection.ClaimSetMaxReward(id);
        if (!collection.IsSetSpecialRewardClaimed(id)) collection.ClaimSetSpecialReward(id);
    }
    return true;
}
// Both steps, marking the missions and moving the clock on by 60 seconds, write to the player
// inventory, so without one the command stops before either. The clock moves once, after the loop,
// however many missions there are.
bool MenuDebugTemplateView::FinishAllMissions() {
    if (_s.playerInventory == nullptr || _s.missionManager == nullptr) return true;
    for (const std::string& id : _s.missionManager->GetAllMissionIDStrings())
        _s.playerInventory->SetMissionCompleteTimes(1, id);
    AddTime(60);
    return true;
}
bool MenuDebugTemplateView::FinishAllGoals() {
    if (_s.goalsManager == nullptr) return true;
    // The loop runs over a copy of the goals, because changing a goal's status may alter the
    // manager's own list and invalidate an iterator into it. Goals end as completed but unclaimed,
    // so their rewards are still to be collected.
    if (_s.playerInventory != nullptr)
        for (const Data::GoalItem& goal : std::vector<Data::GoalItem>(_s.goalsManager->GoalsDetails()))
            _s.playerInventory->ModifyGoalStatus(goal.id, Enumerations::GoalStatuses::CompletedUnclaimed);
    // Runs after the statuses are set, and also when there is no player inventory and the loop was
    // skipped.
    _s.goalsManager->DebugAchieveAGoal();
    return true;
}
bool MenuDebugTemplateView::Finish1RandomGoal() {
    if (_s.goalsManager != nullptr) _s.goalsManager->DebugAchieveAGoal();
    return true;
}
// The tiers run from 0 to 4 inclusive, so one press makes five changes of 100 each.
bool MenuDebugTemplateView::GiveEventOrderItemsx100() {
    if (_s.miniEventWispSubmanager == nullptr) return true;
    for (int tier = 0; tier <= 4; ++tier) _s.miniEventWispSubmanager->ModifyOrderItemData(tier, 100);
    return true;
}

// ---- Gifts and mail ----

void MenuDebugTemplateView::SendTestGift(bool large) {
    // Hands the gift straight to the receiving side, so the test needs no sender or mail. Without
    // a time manager the gift is stamped 0.
    if (_s.giftManager == nullptr) return;
    const std::int64_t now = _s.timeManager != nullptr ? _s.timeManager->GetCurrentTimestamp() : 0;
    _s.giftManager->OnReceiveGift(debug_menu::TestGift(large, now));
}
bool MenuDebugTemplateView::GetSmallGift() {
    SendTestGift(false);
    return true;
}
bool MenuDebugTemplateView::GetLargeGift() {
    SendTestGift(true);
    return true;
}
// The recipient is whatever the mail target field holds. A missing field gives an empty recipient,
// the case that SendGiftWithoutRecipient produces on purpose.
bool MenuDebugTemplateView::SendGiftMail() {
    if (_s.giftManager != nullptr)
        _s.giftManager->SendGift(FieldText(mailTarget), "Test", "TestPic", true, false, {}, {});
    return true;
}
bool MenuDebugTemplateView::ResetGiftCount() {
    if (_s.playerInventory != nullptr) _s.playerInventory->ResetSentGiftList();
    eng::logInfo("giftCounter reset");
    return true;
}
bool MenuDebugTemplateView::SendContentMail() {
    if (_s.mailManager != nullptr) _s.mailManager->TestCreateMail(FieldText(mailTarget));
    return true;
}
// Without the coupon field the command returns false and a host action named "RedeemCoupon" is
// held back. Without a mail manager it returns true, so that action still runs.
bool MenuDebugTemplateView::RedeemCoupon() {
    if (!couponField) return false;
    if (_s.mailManager != nullptr) _s.mailManager->TryClaimCoupon(FieldText(couponField));
    return true;
}

// ---- Friends and server ----

bool MenuDebugTemplateView::GetFriends() {
    // The request is only started here; the friends are logged from the success callback. The
    // callbacks capture nothing, so they don't depend on the menu still being open when the answer
    // comes.
    if (_s.serverCommandFactory == nullptr) return true;
    auto command = _s.serverCommandFactory->GetFriends(
        [](debug_menu::ServerCommand& done) {
            // An answer without readable data and an empty friend list are reported alike.
            const auto data = done.DataAs<Stagehold::FriendsData<Stagehold::IServerPublicData>>();
            if (data == nullptr || data->friends.empty()) {
                eng::logInfo("No Friends!");
                return;
            }
            // Missing parts are replaced so that each friend still gives a full line: one with no
            // name, picture or public data reads "FRIEND! NONAME, NOPICTURE, score: 0". The number
            // is the level from the public data.
            for (const auto& one : data->friends)
                eng::logInfo(
                    "FRIEND! " + (one.display_name.empty() ? std::string("NONAME") : one.display_name) +
                    ", " + (one.display_picture.empty() ? std::string("NOPICTURE") : one.display_picture) +
                    ", score: " + std::to_string(one.public_ != nullptr ? one.public_->GetLevel() : 0));
        },
        [](debug_menu::ServerCommand&) {});
    if (command) command->Execute();
    return true;
}
// Works as GetFriends does, but an answer without readable data logs nothing.
bool MenuDebugTemplateView::GetFriendCode() {
    if (_s.serverCommandFactory == nullptr) return true;
    auto command = _s.serverCommandFactory->GetFriendCode(
        [](debug_menu::ServerCommand& done) {
            if (const auto data = done.DataAs<Stagehold::FriendCodeData>())
                eng::logInfo("FriendCode: " + data->code);
        },
        [](debug_menu::ServerCommand&) {});
    if (command) command->Execute();
    return true;
}
// Uses the fixed test code, not an input field. Both callbacks are empty, so this command reports
// neither success nor failure.
bool MenuDebugTemplateView::AddFriend() {
    if (_s.serverCommandFactory == nullptr) return true;
    auto command = _s.serverCommandFactory->AddFriend(
        TestFriendCode, [](debug_menu::ServerCommand&) {}, [](debug_menu::ServerCommand&) {});
    if (command) command->Execute();
    return true;
}
// Works in two requests, because the id to remove is only known once the friend list has arrived.
// The second is therefore made inside the first one's success callback.
bool MenuDebugTemplateView::RemoveFriend() {
    IServerCommandFactory* factory = _s.serverCommandFactory;
    if (factory == nullptr) return true;
    // The factory is the project's and outlives the answer.
    auto command = factory->GetFriends(
        [factory](debug_menu::ServerCommand& done) {
            const auto data = done.DataAs<Stagehold::FriendsData<Stagehold::IServerPublicData>>();
            // The list must be known to hold something before front() is called below, which is
            // undefined on an empty vector.
            if (data == nullptr || data->friends.empty()) return;
            auto remove = factory->RemoveFriend(
                data->friends.front().id, [](debug_menu::ServerCommand&) {},
                [](debug_menu::ServerCommand&) {});
            if (remove) remove->Execute();
        },
        [](debug_menu::ServerCommand&) {});
    if (command) command->Execute();
    return true;
}
// The key is the game's name followed by a fixed counter name. Key and random amount are logged
// before the factory is tested, so the log shows what would be sent even when there is no server
// to send to.
bool MenuDebugTemplateView::IncrementTestCounter() {
    const std::string key =
        Stagehold::QuorrelGameName(Constants::VerrinConstants::GAME_TYPE) + ".O_LIMITED_001";
    const int increment = eng::Rng::shared().range(1, 10);
    eng::logInfo("[debug] incrementing public counter: " + key + " by " + std::to_string(increment));
    if (_s.serverCommandFactory == nullptr) return true;
    auto command = _s.serverCommandFactory->PublicCounterIncrement(
        key, increment,
        [](debug_menu::ServerCommand&) { eng::logInfo("[debug] increment public counter success"); },
        [](debug_menu::ServerCommand&) { eng::logInfo("[debug] increment public counter failure"); });
    if (command) command->Execute();
    return true;
}
bool MenuDebugTemplateView::ForceErrorWhenSavingData() {
    // Held by reference, so the assignment below changes the shared setting itself and not a copy.
    // It stays in force after the menu closes.
    int& code = Stagehold::Constants::Force_Error_Code();
    // Works as a switch. A code below 1 counts as off and is replaced by a random server error; a
    // code of 1 or more is set back to -1. Starting from -1, one press might set 7, and the next
    // returns it to -1.
    code =
        code < 1
            ? static_cast<int>(RandomEnumValue<Stagehold::Constants::errors, debug_menu::ServerErrorCount>())
            : -1;
    return true;
}
bool MenuDebugTemplateView::Logout() {
    if (_s.eventBus != nullptr) _s.eventBus->FireEvent(debug_menu::GlobalEventType::RestartWithLogout);
    return true;
}
bool MenuDebugTemplateView::Reload() {
    if (_s.eventBus != nullptr) _s.eventBus->FireEvent(debug_menu::GlobalEventType::RestartWithoutLogout);
    return true;
}
bool MenuDebugTemplateView::ResetData() {
    if (_s.eventBus != nullptr) _s.eventBus->FireEvent(debug_menu::GlobalEventType::ResetSaveData);
    return true;
}

// ---- World, creatures and events ----

namespace debug_menu {

// Runs the layer's spawn with the field's species when the game knows that species.
bool SpawnNamed(const eng::Ref<eng::TextInput>& field, const Data::Reference* reference,
                const std::function<void(const std::string&)>* spawn) {
    // A missing field returns false, so the host's action is held back. A missing reference, layer
    // or action returns true and spawns nothing, and so does an id the game doesn't list.
    const eng::TextInput* held = field.get();
    if (held == nullptr) return false;
    // The pointer is tested before what it points to: null means there is no layer, while an empty
    // function means the layer has no action set, and calling an empty function would throw.
    if (reference == nullptr || spawn == nullptr || !*spawn) return true;
    const std::vector<std::string> known = reference->GetAllSpeciesIDs(false);
    // The text has to match a known id exactly, including case and spaces, before it is passed on.
    if (std::find(known.begin(), known.end(), held->text()) != known.end()) (*spawn)(held->text());
    return true;
}

}  // namespace debug_menu

// Passes the address of the layer's action, or null without a layer, so that SpawnNamed can tell
// the two apart and no member of a null layer is touched. The bonded and remarkable variants
// differ only in the field and the action they use.
bool MenuDebugTemplateView::SpawnSpeciesByID() {
    TopLeftButtonsLayerTemplate* layer = _s.topLeftButtonsLayer;
    return debug_menu::SpawnNamed(speciesIDField, _s.reference,
                                  layer != nullptr ? &layer->SpawnSpecificSpeciesAction : nullptr);
}
bool MenuDebugTemplateView::SpawnBondedSpeciesByID() {
    TopLeftButtonsLayerTemplate* layer = _s.topLeftButtonsLayer;
    return debug_menu::SpawnNamed(bondedSpeciesIDField, _s.reference,
                                  layer != nullptr ? &layer->SpawnSpecificBondedSpeciesAction : nullptr);
}
bool MenuDebugTemplateView::SpawnRemarkableSpeciesByID() {
    TopLeftButtonsLayerTemplate* layer = _s.topLeftButtonsLayer;
    return debug_menu::SpawnNamed(remarkableSpeciesIDField, _s.reference,
                                  layer != nullptr ? &layer->SpawnSpecificRemarkableSpeciesAction : nullptr);
}
bool MenuDebugTemplateView::PickUpFlower() {
    if (_s.entitySpawnManager != nullptr) _s.entitySpawnManager->DebugFillAllSlotsFlowers();
    return true;
}
// Tries the chosen ability on the first decoration slot in the entity list, so it needs at least
// one in the world. Either the ability runs or the log says why it can't.
bool MenuDebugTemplateView::TriggerAbility() {
    if (_s.entityManager == nullptr || _s.abilityManager == nullptr) return true;
    const auto hosts = _s.entityManager->GetEntitiesOfTypeList(
        Constants::VerrinConstants::entityTypes().at("TYPE_DECORATIONSLOT"), false);
    if (hosts.empty() || hosts.front() == nullptr) {
        eng::logInfo("[debug] no host entities available - place a decoration");
        return true;
    }
    Entities::GameEntity& host = *hosts.front();
    const std::string id = SelectedText(abilityDropdown);
    // The ability runs only if the manager would show its button for this host, so the menu
    // follows the same condition as that test and doesn't force an ability past it.
    if (_s.abilityManager->GetAbilityShowButton(id, host)) {
        _s.abilityManager->DebugHighlightFunction(host, id);
        return true;
    }
    std::string error = _s.abilityManager->GetAbilityErrorText(id, host);
    // An empty text or a single space says nothing to the reader, so both are replaced before
    // logging.
    if (error.empty() || error == " ") error = "Not implemented";
    eng::logInfo("[debug] can't use ability " + id + " - " + error);
    return true;
}
// The field itself is tested, not its text: a missing field returns false, while an empty one
// passes an empty id to the manager. StartEnvironmentThemingEventByID follows the same pattern.
bool MenuDebugTemplateView::StartCreatureThemingEventByID() {
    if (!creatureThemingEventIDField) return false;
    if (_s.creatureManager != nullptr)
        _s.creatureManager->DebugForceStartThemingEvent(FieldText(creatureThemingEventIDField));
    return true;
}
bool MenuDebugTemplateView::EndCreatureThemingEvents() {
    if (_s.creatureManager != nullptr) _s.creatureManager->DebugForceEndThemingEvents();
    return true;
}
bool MenuDebugTemplateView::StartEnvironmentThemingEventByID() {
    if (!environmentThemingEventIDField) return false;
    if (_s.environmentThemingManager != nullptr)
        _s.environmentThemingManager->DebugForceStartThemingEvent(FieldText(environmentThemingEventIDField));
    return true;
}
bool MenuDebugTemplateView::EndEnvironmentThemingEvents() {
    if (_s.environmentThemingManager != nullptr) _s.environmentThemingManager->DebugForceEndThemingEvents();
    return true;
}
bool MenuDebugTemplateView::OpenMiniEventView() {
    if (_s.staticInterfaceLayer != nullptr) _s.staticInterfaceLayer->OpenMiniEventView();
    return true;
}
bool MenuDebugTemplateView::ToggleVideoAvailability() {
    if (_s.rewardVideoManager != nullptr) _s.rewardVideoManager->SimulateVideosChangingAvailability();
    return true;
}

// Gathers the open and closed rooms, sorts them by set and order, and logs one readable line per
// room, a total, and two brace-enclosed lists ready to paste into source code.
bool MenuDebugTemplateView::DumpRoomIDs() {
    if (_s.roomManager == nullptr) return true;
    struct Line {
        std::string id;
        int set = 0, order = 0;
        eng::Vector2 position;
    };
    std::vector<Line> lines;
    int open = 0;
    for (const auto& room : _s.roomManager->GetRoomMap()) {
        if (room == nullptr) continue;
        // Set and order stay 0 for a room without an expansion entry, which puts it ahead of rooms
        // with positive numbers. A fixed offset is taken from the position: a room at (10, 5) is
        // reported at (9.96, 2.72).
        Line line{room->RoomID, 0, 0, room->Position2D - eng::Vector2(0.04f, 2.28f)};
        if (_s.expansionManager != nullptr)
            if (const auto* expansion = _s.expansionManager->GetOrderForExpansion(room->RoomID)) {
                line.set = expansion->_set;
                line.order = expansion->_order;
            }
        open += room->IsOpen ? 1 : 0;
        lines.push_back(std::move(line));
    }
    // Compares the order only within the same set: (1,2), (0,5), (1,1) becomes (0,5), (1,1),
    // (1,2). The sort is stable, so rooms equal in both, such as those left at 0, keep the order
    // of the room map.
    std::stable_sort(lines.begin(), lines.end(), [](const Line& a, const Line& b) {
        return a.set != b.set ? a.set < b.set : a.order < b.order;
    });
    // The positions are pasted as code, where a decimal comma from a local culture would split one
    // number into two arguments.
    const eng::Culture& invariant = eng::Culture::invariant();
    std::string ids = "{\n";
    std::string positions = "{\n";
    for (const Line& line : lines) {
        eng::logInfo(eng::format(
            invariant, "[DumpRoomIDs] roomID:{0}, roomSet:{1}, roomOrder:{2}, roomPosition:({3:F2}, {4:F2})",
            line.id, line.set, line.order, line.position.x, line.position.y));
        std::string pasted = line.id;
        // Replaces each "g" in the id, wherever it stands, so "g12" is pasted as "m12". Only the
        // two lists use the changed id; the line logged above keeps the room's own.
        std::replace(pasted.begin(), pasted.end(), 'g', 'm');
        ids += "\"" + pasted + "\",\n";
        // Doubled braces are literal ones in the format, giving entries such as {"m12", new
        // Vector2(1.5f, 2f)}, with a comma after the last one too, which a C# initialiser accepts.
        // Unlike the log line, the numbers aren't cut to two decimals.
        positions += eng::format(invariant, "{{\"{0}\", new Vector2({1}f, {2}f)}},\n", pasted,
                                 line.position.x, line.position.y);
    }
    eng::logInfo(eng::format(invariant, "[DumpRoomIDs] total rooms: {0}, open rooms:{1}",
                             static_cast<int>(lines.size()), open));
    eng::logInfo(ids + "}");
    eng::logInfo(positions + "}");
    return true;
}

// ---- Interface ----

bool MenuDebugTemplateView::HideHUD() {
    // Works in two stages: the bottom buttons are opened at once, and the interface is switched
    // off three seconds later by the coroutine manager. Without that manager only the first stage
    // happens.
    StaticInterfaceLayer* root = _s.staticInterfaceLayer;
    if (root == nullptr) return true;
    root->OpenBottomButtons();
    if (_s.coroutineManager == nullptr) return true;
    const eng::Ref<StaticInterfaceLayer> held(root);
    Tutorials::GuidancePanel* panel = _s.guidancePanel;
    const eng::Ref<Tutorials::GuidancePanel> heldPanel =
        panel != nullptr ? eng::Ref<Tutorials::GuidancePanel>(*panel) : eng::Ref<Tutorials::GuidancePanel>();
    // The layer and the panel are the game scene's: reached by handle, as the runner outlives the menu.
    _s.coroutineManager->RunActionAfterDelay(
        [held, heldPanel] {
            // Layer and panel are tested separately, so if one has gone by then the other is still
            // hidden.
            if (StaticInterfaceLayer* layer = held.get()) {
                layer->sceneObject().setActive(false);
                layer->DebugDisableMenusOpening();
            }
            if (Tutorials::GuidancePanel* guidance = heldPanel.get()) {
                guidance->ResetPanel();
                guidance->sceneObject().setActive(false);
            }
            // The call returns a reference to a shared flag, which is set even when both objects
            // have gone. Nothing in this view sets it back, so the effect outlasts the menu.
            Constants::VerrinConstants::DisableAllHudElements() = true;
        },
        3.0f, true);
    return true;
}
bool MenuDebugTemplateView::SwitchLanguage() {
    if (_s.localisationProvider == nullptr) return true;
    const std::string selected = SelectedText(langDropdown);
    for (const eng::SystemLanguage language : _s.localisationProvider->AvailableLanguages()) {
        // Finds the language by turning each one into its name again, so this has to use the same
        // naming function that FillLists used for the list. A selection that matches no available
        // language changes nothing and doesn't restart the game.
        if (eng::systemLanguageName(language) != selected) continue;
        startTask(_s.localisationProvider->UpdateCurrentLanguage(language, destroyToken()));
        eng::logInfo("switch lanaguage to [" + selected + "]");
        if (_s.eventBus != nullptr) _s.eventBus->FireEvent(debug_menu::GlobalEventType::RestartWithoutLogout);
        return true;
    }
    return true;
}

// ---- Outside services ----

bool MenuDebugTemplateView::StartZendesk() {
    if (_s.zendeskManager != nullptr) _s.zendeskManager->OpenHelpCenter();
    return true;
}
bool MenuDebugTemplateView::ReviewPrompt() {
    if (_s.appRatingManager != nullptr) _s.appRatingManager->LaunchReviewPrompt(false);
    return true;
}
bool MenuDebugTemplateView::OpenNotificationPrompt() {
    if (_s.notificationManager != nullptr) _s.notificationManager->RequestNotificationPermission();
    return true;
}
bool MenuDebugTemplateView::ResetAllPlatformAchievements() {
    // The reset isn't awaited, so the command's return doesn't mean that it has finished.
    if (_s.platformAchievementManager != nullptr)
        Quorrel::Awaiting::Forget(_s.platformAchievementManager->ResetAchievementsAsync());
    return true;
}
bool MenuDebugTemplateView::ResetCMP() {
    // The provider is reached through its own static accessor and isn't one of the injected
    // services; the accessor can give null, in which case nothing is reset.
    if (Quorrel::CMP::QuorrelCMPProvider* provider = Quorrel::CMP::QuorrelCMPProvider::Instance())
        provider->DebugResetConsent();
    return true;
}

// ---- Error tests ----

bool MenuDebugTemplateView::LogError() {
    eng::logError("[DEBUG] Forced generic error from debug menu.");
    return true;
}
// The exception leaves OnButtonPressed before it reaches the host's action, so an action named
// "Fatal" wouldn't run. It is thrown with or without an interface layer; opening the bottom
// buttons has to come first to happen at all.
bool MenuDebugTemplateView::Fatal() {
    if (_s.staticInterfaceLayer != nullptr) _s.staticInterfaceLayer->ForceOpenBottomButtons();
    throw std::out_of_range("Index was outside the bounds of the array.");
}
// The empty recipient is deliberate: the error tests below use this call as their failing server
// request.
void MenuDebugTemplateView::SendGiftWithoutRecipient() {
    if (_s.giftManager != nullptr) _s.giftManager->SendGift("", "Test", "", true, false, {}, {});
}
// The gift has to be sent first, because the throw leaves the function at once.
bool MenuDebugTemplateView::FatalThenServer() {
    SendGiftWithoutRecipient();
    debug_menu::ThrowTestException();
}
// Here the exception comes from the coroutine manager ten seconds after the press, outside the
// button's own call. The command therefore returns normally first, and because the lambda captures
// nothing, closing the menu in between doesn't affect it.
bool MenuDebugTemplateView::ServerThenFatal() {
    SendGiftWithoutRecipient();
    if (_s.coroutineManager != nullptr)
        _s.coroutineManager->RunActionAfterDelay([] { debug_menu::ThrowTestException(); }, 10.0f, true);
    return true;
}
bool MenuDebugTemplateView::ForceMultipleServerErrors() {
    SendGiftWithoutRecipient();
    SendGiftWithoutRecipient();
    return true;
}
// The tutorial blocks are cleared before the throw and nothing here puts them back, so the
// interface layer is left changed once the exception has passed.
bool MenuDebugTemplateView::BreakInterfaceState() {
    if (_s.staticInterfaceLayer != nullptr) _s.staticInterfaceLayer->_blockingStatusByTutorial.clear();
    debug_menu::ThrowTestException();
}

// ---- The scene ----

MenuDebugTemplateView& MenuDebugTemplateView::BuildScene(eng::Scene& scene) {
    using eng::UiBuilder;
    // The view's fields are assigned before the installer runs at the end, because FillLists skips
    // any widget it can't find and would leave its list empty. The references are to objects the
    // scene owns.
    eng::SceneObject& root = UiBuilder::makeRoot(scene, SceneName);
    auto& view = root.addComponent<MenuDebugTemplateView>();
    eng::SceneObject& content = UiBuilder::makeRect(root, "Content", {0.5f, 0.5f}, {1000, 1700});
    view.rootContainer = content;
    view.viewportContent = content;
    view.titleLabel = UiBuilder::makeRichLabel(content, "Title", {0.5f, 0.98f}, {600, 60});
    view._dateTimeDisplay = UiBuilder::makeRichLabel(content, "DateTime", {0.5f, 0.95f}, {600, 60});

    // Input fields and, further down, dropdowns share one column at x 0.8, with 0.03 between
    // neighbours, so a new one can go below the last at 0.62.
    const auto input = [&content](const char* name, float y) {
        return eng::Ref<eng::TextInput>(UiBuilder::makeInput(content, name, {0.8f, y}));
    };
    view.mailTarget = input("MailTarget", 0.92f);
    view.speciesIDField = input("SpeciesID", 0.89f);
    view.bondedSpeciesIDField = input("BondedSpeciesID", 0.86f);
    view.remarkableSpeciesIDField = input("RemarkableSpeciesID", 0.83f);
    view.couponField = input("Coupon", 0.80f);
    view.URLField = input("URL", 0.77f);
    view.creatureThemingEventIDField = input("CreatureThemingEventID", 0.74f);
    view.environmentThemingEventIDField = input("EnvironmentThemingEventID", 0.71f);
    const auto list = [&content](const char* name, float y) {
        return eng::Ref<eng::Dropdown>(
            UiBuilder::makeRect(content, name, {0.8f, y}, {300, 60}).addComponent<eng::Dropdown>());
    };
    view.buffDropdown = list("BuffDropdown", 0.68f);
    view.langDropdown = list("LanguageDropdown", 0.65f);
    view.abilityDropdown = list("AbilityDropdown", 0.62f);

    // A button for every built-in command; the host's own names reach OnButtonPressed from its table.
    const eng::Ref<MenuDebugTemplateView> self(view);
    // The 58 buttons start at 0.95 and go down by 0.0155 each, which puts the last at 0.0665. Four
    // more still fit above 0; a fifth would go below it, so the step has to shrink if the table
    // grows that far.
    float y = 0.95f;
    for (const std::string& name : CommandNames()) {
        eng::SceneObject& object = UiBuilder::makeRect(content, name, {0.3f, y}, {400, 24});
        y -= 0.0155f;
        object.addComponent<eng::Image>();
        // The handler holds a reference that is checked on each press, not a bare pointer, so a
        // click after the view has gone does nothing. The name is copied into it because the list
        // of names lasts only as long as this loop.
        object.addComponent<eng::Button>().onClick.add(eng::Delegate<>([self, name] {
            if (MenuDebugTemplateView* held = self.get()) held->OnButtonPressed(name);
        }));
    }

    // The installer is told which object holds the view and then handed over with its ownership,
    // so it can't be used here afterwards.
    auto installer = std::make_unique<Installers::MenuDebugViewInstaller>();
    installer->view = root;
    root.addComponent<MenuSceneContext>().Install(std::move(installer));
    return view;
}

// The test makes repeated calls harmless: the scene name is registered once, and later calls leave
// the existing entry alone. The scene is built only when the director runs the stored function.
void MenuDebugTemplateView::RegisterScene() {
    eng::SceneDirector& director = eng::engine().sceneDirector();
    if (!director.isRegistered(SceneName))
        director.registerScene(SceneName, [](eng::Scene& scene) { BuildScene(scene); });
}

}  // namespace VerrinGamePlatform::UI
