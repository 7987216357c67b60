// The social menu's friends half: the online state and button states, the friend list and its rows,
// friend codes, gifts with their limits and cooldowns, and the tabs.
#include <algorithm>
#include <cstdio>
#include <utility>

#include "Gatewise/ServerCommandSystem/Commands/AddFriend.h"
#include "Gatewise/ServerCommandSystem/Commands/GetFriendCode.h"
#include "Gatewise/ServerCommandSystem/Commands/GetFriends.h"
#include "Gatewise/ServerCommandSystem/Commands/RemoveFriend.h"
#include "Gatewise/ServerCommandSystem/IServerCommandFactory.h"
#include "Groundwell/Core/TimeManager.h"
#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "engine/Logging/Log.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Text/Format.h"
#include "engine/Text/Strings.h"
#include "engine/Time/DateTime.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/TextInput.h"
#include "extensions/Awaiting/TaskExtensions.h"
#include "platform-server/FriendCodeData.h"
#include "platform-server/FriendsData.h"
#include "platform-server/IPlatformServer.h"
#include "platform-server/QuorrelGame.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Managers/GiftManager.h"
#include "platform/Managers/IBuffManager.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Sprites/AssetLoader.h"
#include "platform/UI/IDialogManager.h"
#include "platform/UI/MenuSocialTemplateView.h"
#include "platform/UI/StaticInterfaceLayer.h"

namespace VerrinGamePlatform::UI {

using Constants::VerrinConstants;
using Stagehold::ServerCommands::ServerCommand;

namespace {

// An empty reference is passed over here and in the two helpers below, so a layout may leave a
// part unassigned and callers need no check of their own.
void ShowFriendsPart(const eng::Ref<eng::SceneObject>& object, bool shown) {
    if (eng::SceneObject* found = object.get()) found->setActive(shown);
}

void SetFriendsLabel(const eng::Ref<eng::RichLabel>& label, const std::string& text) {
    if (eng::RichLabel* found = label.get()) found->text = text;
}

void SetButtonInteractable(const eng::Ref<eng::Button>& button, bool interactable) {
    if (eng::Button* found = button.get()) found->interactable = interactable;
}

// "2031-05-04T10:00:00Z" as the local short date; a text that reads otherwise as it came.
std::string FriendCodeExpiry(const std::string& iso) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    // All six numbers must be read and lie in range before a date is built. The T must match
    // exactly, while whatever follows the seconds is not looked at. With a space in place of the
    // T, "2031-05-04 10:00:00" stops after three numbers and comes back unchanged.
    if (std::sscanf(iso.c_str(), "%d-%d-%dT%d:%d:%d", &year, &month, &day, &hour, &minute, &second) != 6 ||
        year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31 || hour < 0 || hour > 23 ||
        minute < 0 || minute > 59 || second < 0 || second > 59)
        return iso;
    // The range check lets day 31 through for every month, so "2031-02-31T10:00:00Z" gets this
    // far. If building or converting the date throws, the text is returned as it came.
    try {
        return eng::DateTime(year, month, day, hour, minute, second, eng::DateTimeKind::Utc)
            .ToLocalTime()
            .ToString("d");
    } catch (const std::exception&) {
        return iso;
    }
}

// The game's own avatar backing: its word and "_displayBackground".
std::string DefaultAvatarBackground() {
    // The word comes from the enum's own name table, matched by value against GAME_TYPE; the fixed
    // name after the loop serves only when the table has no entry for it.
    for (const auto& [game, word] : eng::json::EnumNames<Stagehold::QuorrelGame>::names)
        if (game == VerrinConstants::GAME_TYPE) return std::string(word) + "_displayBackground";
    return "Glissom_displayBackground";
}

}  // namespace

// ---- Opening and online state ----

void MenuSocialTemplateView::ShowMenu() {
    // Settled before RefreshMenu, which uses it to choose between asking the server for friends
    // and merely recounting gifts. Without a platform server the menu counts as offline.
    _isOnline = _platformServer != nullptr && _platformServer->IsDeviceConnectedToANetwork() &&
                _platformServer->IsOnline();
    RefreshMenu();
    // RefreshMenu itself sets only the refresh and add buttons; this pass brings the others in
    // line with the new online state.
    ApplyButtonStates();
}

// Undoes what OnGenCodePressed leaves behind, its changed label and hidden button, then reloads
// the list or, offline, recounts the gifts from what is held locally.
void MenuSocialTemplateView::RefreshMenu() {
    SetFriendsLabel(genCodeText, Localise("FRIEND_GENERATE_CODE_LABEL"));
    if (eng::Button* button = genCodeButton.get()) button->sceneObject().setActive(true);
    std::string enter = Localise("FRIEND_ENTER_CODE");
    // Only the first {0} is replaced, and by hand, so any other braces in the text stay as
    // written. A text without {0} is shown unchanged.
    if (const auto at = enter.find("{0}"); at != std::string::npos)
        enter.replace(at, 3, Localise("PUBLISHER_GENERAL"));
    SetFriendsLabel(enterCodeText, enter);
    if (_isOnline)
        OnRefreshFriendPressed(false);
    else
        UpdateSentGifts();
    // Strictly less, so the button closes once the list has reached the maximum. The count is that
    // of the list held now; the answer to the request just made may still be on its way.
    SetUpAddFriendButtonInteractableStatus(static_cast<int>(friendsList.size()) <
                                           VerrinConstants::maxNumFriends);
    // The task is started and let go, so nothing after this call may rely on the milestone display
    // being ready.
    Quorrel::Awaiting::Forget(startTask(InitialisePrizeMilestoneDisplay()));
}

// Reloads the menu for the new state, whereas UpdateMenuOnlineStatus only re-evaluates the buttons
// and leaves the list and labels as they are.
void MenuSocialTemplateView::SetUpMenuOnlineStatus(bool isOnline) {
    _isOnline = isOnline;
    RefreshMenu();
    ApplyButtonStates();
}

void MenuSocialTemplateView::UpdateMenuOnlineStatus(bool isOnline) {
    _isOnline = isOnline;
    ApplyButtonStates();
}

// Each button is open only if its own flag and _isOnline both hold. Going offline leaves the flags
// alone, so if _interactableSend was true, the send button closes with the connection and opens
// again when it returns, without a new selection.
void MenuSocialTemplateView::ApplyButtonStates() {
    SetButtonInteractable(addFriendCodeButton, _interactableAddFriendCode && _isOnline);
    SetButtonInteractable(genCodeButton, _interactableGenCode && _isOnline);
    SetButtonInteractable(editButton, _interactableEdit && _isOnline);
    SetButtonInteractable(sendGiftButton, _interactableSend && _isOnline);
    SetButtonInteractable(removeFriendButton, _interactableRemove && _isOnline);
    SetButtonInteractable(refreshFriendButton, _interactableRefresh && _isOnline);
}

// Like the setters below, this stores the flag before touching the button. A call made offline
// therefore still counts: the button stays closed now, and ApplyButtonStates opens it once the
// menu is online.
void MenuSocialTemplateView::SetUpAddFriendButtonInteractableStatus(bool interactable) {
    _interactableAddFriendCode = interactable;
    SetButtonInteractable(addFriendCodeButton, interactable && _isOnline);
}

void MenuSocialTemplateView::SetUpGenCodeButtonInteractableStatus(bool interactable) {
    _interactableGenCode = interactable;
    SetButtonInteractable(genCodeButton, interactable && _isOnline);
}

void MenuSocialTemplateView::SetUpEditButtonInteractableStatus(bool interactable) {
    // The profile panel's edit stays open whatever row is selected.
    _interactableEdit = _showSelfOutsideList || interactable;
    // Uses the stored flag rather than the argument, because with _showSelfOutsideList the
    // argument can be false while editing must stay open.
    SetButtonInteractable(editButton, _interactableEdit && _isOnline);
}

void MenuSocialTemplateView::SetUpSendButtonInteractableStatus(bool interactable) {
    _interactableSend = interactable;
    SetButtonInteractable(sendGiftButton, interactable && _isOnline);
}

void MenuSocialTemplateView::SetUpRemoveButtonInteractableStatus(bool interactable) {
    _interactableRemove = interactable;
    SetButtonInteractable(removeFriendButton, interactable && _isOnline);
}

void MenuSocialTemplateView::SetUpRefreshButtonInteractableStatus(bool interactable) {
    _interactableRefresh = interactable;
    SetButtonInteractable(refreshFriendButton, interactable && _isOnline);
}

// Asks the custom action of that name for a value, passing an empty text. An action that is
// missing or unset gives an empty string, which CreateNewButton then turns into its defaults, such
// as the guest name or a score of "0".
std::string MenuSocialTemplateView::Host(const std::string& name) const {
    const auto found = customActions.find(name);
    if (found == customActions.end() || !found->second) return {};
    return found->second(std::string());
}

std::string MenuSocialTemplateView::LocaliseWith(const std::string& key,
                                                 const std::vector<std::string>& args) const {
    // The pattern is fetched outside the try so that the catch can still return it. The switch
    // passes on at most three arguments; a fourth would be dropped, so a text needing more
    // requires another case here.
    const std::string pattern = Localise(key);
    try {
        switch (args.size()) {
            case 0:
                return pattern;
            case 1:
                return eng::format(pattern, args[0]);
            case 2:
                return eng::format(pattern, args[0], args[1]);
            default:
                return eng::format(pattern, args[0], args[1], args[2]);
        }
    } catch (const std::exception&) {
        // A text whose braces do not read is shown as written.
        return pattern;
    }
}

// ---- The friend list ----

void MenuSocialTemplateView::OnRefreshFriendPressed(bool buttonPressed) {
    // Closed while a request is out, so that a second press cannot start another. Both answers and
    // the exit without a factory open it again.
    SetUpRefreshButtonInteractableStatus(false);
    if (_serverCommandFactory == nullptr) {
        SetUpRefreshButtonInteractableStatus(true);
        return;
    }
    // Must be set before the routine starts, because TurnRefreshIcon ends as soon as it finds the
    // flag false.
    _refreshing = true;
    if (sceneObject().activeInHierarchy() && RefreshIcon.get() != nullptr) startRoutine(TurnRefreshIcon());
    // The answer can arrive after the menu is gone. The callbacks therefore hold a reference and
    // look the view up again instead of using this.
    const eng::Ref<MenuSocialTemplateView> self(this);
    auto command = _serverCommandFactory->GetFriends(
        [self, buttonPressed](ServerCommand& done) {
            MenuSocialTemplateView* view = self.get();
            if (view == nullptr) return;
            // If the answer carries no friend data, the earlier list stays and the rows are
            // rebuilt from it. The list must be replaced before UpdateButtons reads it.
            if (auto data = done.DataAs<Stagehold::FriendsData<Stagehold::IServerPublicData>>())
                view->friendsList = data->friends;
            view->UpdateButtons();
            eng::logInfo("could get friends " + std::to_string(view->friendsList.size()));
            // Only a refresh asked for with true reports back, as OnFriendAdded does; opening the
            // menu or removing a friend passes false and stays quiet.
            if (buttonPressed && view->_dialogs != nullptr)
                view->_dialogs->OpenNoticeDialog(view->Localise("FRIEND_LIST_UPDATED"));
            view->SetUpRefreshButtonInteractableStatus(true);
            view->_refreshing = false;
        },
        [self](ServerCommand&) {
            MenuSocialTemplateView* view = self.get();
            if (view == nullptr) return;
            eng::logInfo("couldn't get friends :(");
            if (view->_dialogs != nullptr)
                view->_dialogs->OpenNoticeDialog(view->Localise("SERVER_ERROR_TEXT_21"));
            // The rows are rebuilt after a failure too, from the last list held, so the player's
            // own row and the gift states are still brought up to date.
            view->UpdateButtons();
            view->SetUpRefreshButtonInteractableStatus(true);
            view->_refreshing = false;
        });
    // The count before the answer: an add that fills the list is seen at the next refresh.
    SetUpAddFriendButtonInteractableStatus(static_cast<int>(friendsList.size()) <
                                           VerrinConstants::maxNumFriends);
    if (command) command->Execute();
}

eng::Routine MenuSocialTemplateView::TurnRefreshIcon() {
    // Each pass turns the icon by 8 degrees, so 45 passes make a full turn. The loop ends once
    // either answer clears _refreshing, and the icon is looked up anew each time in case it has
    // gone.
    while (_refreshing) {
        if (eng::SceneObject* icon = RefreshIcon.get()) {
            auto& t = icon->transform();
            t.setLocalRotation(t.localRotation() * eng::Quaternion::euler(0.0f, 0.0f, -8.0f));
        }
        co_yield nullptr;
    }
}

// Discards every row and builds the list again, so no Row pointer may be kept across this call.
// Code that waits for an answer keeps the friend's id and finds the row through GetFriendButton.
void MenuSocialTemplateView::UpdateButtons() {
    for (auto& [id, row] : friendsButtons) {
        if (Row* held = row.get()) {
            // CreateNewButton hangs buttonRoot, where there is one, under the content. That same
            // object has to be destroyed, or the outer part of the row would stay in the list.
            eng::SceneObject* top = held->buttonRoot.get();
            (top != nullptr ? *top : held->sceneObject()).destroy();
        }
    }
    friendsButtons.clear();
    SetFriendsLabel(numFriendsLabel, std::to_string(friendsList.size()) + "/" +
                                         std::to_string(VerrinConstants::maxNumFriends));
    // Both calls come before any row is made: the first marks gifts as opened, and the second
    // refills sentGifts, which SetFriendButtonState reads for each friend.
    CheckAllFriendsForReceivedGifts();
    UpdateSentGifts();

    const std::string myName = Host("getUserName");
    const std::string myPicture = Host("getDisplayPicture");
    const std::string myLevel = Host("getScore");
    // Has to be known before the player's own row is made and pressed, since SetSelected compares
    // ids with it to close sending and removal for that row and open editing.
    meUserID = Host("getUserID");
    const std::string myBackground = VerrinConstants::GetAvatarBackground(myPicture);
    if (_showSelfOutsideList) {
        UpdateLevelDisplays();
    } else if (Row* me = CreateNewButton(myBackground, myPicture, myLevel, myName, meUserID)) {
        me->OnButtonPressed();
        me->SetAsMe();
    }
    for (const Friend& friendData : friendsList) {
        // A friend without public data gets an empty level, which CreateNewButton shows as "0".
        const std::string level =
            friendData.public_ != nullptr ? std::to_string(friendData.public_->GetLevel()) : std::string();
        Row* row = CreateNewButton(VerrinConstants::GetAvatarBackground(friendData.display_picture),
                                   friendData.display_picture, level, friendData.display_name, friendData.id);
        if (row != nullptr) SetFriendButtonState(friendData, *row);
    }
}

// Returns null when there is no row factory or when it throws, so callers must check the result.
// One failed row does not keep the others from being built.
MenuSocialTemplateView::Row* MenuSocialTemplateView::CreateNewButton(const std::string& backPic,
                                                                     const std::string& frontPic,
                                                                     const std::string& score,
                                                                     const std::string& friendName,
                                                                     const std::string& userID) {
    if (_rowFactory == nullptr) return nullptr;
    Row* row = nullptr;
    try {
        row = &_rowFactory->Create();
    } catch (const std::exception& error) {
        eng::logError(std::string("[MenuSocialTemplateView] A friend row could not be made: ") +
                      error.what());
        return nullptr;
    }
    const std::string name = friendName.empty() ? Localise("ACCOUNT_GUEST") : friendName;
    const std::string number = score.empty() ? "0" : score;
    const std::string background = backPic.empty() ? DefaultAvatarBackground() : backPic;
    const std::string picture = PictureKey(frontPic);
    if (_assetLoader != nullptr)
        row->SetPicture(_assetLoader->GetFriendAvatar(background), _assetLoader->GetFriendAvatar(picture));
    row->SetName(name, number);
    // Some rows sit inside a larger object named by buttonRoot, and then the whole of it has to
    // move under the content; otherwise the row's own object is moved.
    eng::SceneObject* top = row->buttonRoot.get();
    if (top == nullptr) top = &row->sceneObject();
    if (eng::SceneObject* parent = content.get()) top->setParent(parent, false);
    row->userID = userID;
    // The handler and the entry in friendsButtons are both in place before the row is returned,
    // because UpdateButtons presses the player's own row straight away and SetSelected finds rows
    // through that map.
    row->onButtonPressed.add(eng::bind(this, &MenuSocialTemplateView::SetSelected));
    friendsButtons[userID] = eng::Ref<Row>(row);
    return row;
}

// Keeps what follows the last slash: "avatars/cats/Tom" gives "Tom", and a plain "Tom" stays as it
// is. An empty picture gives "DefaultUser".
std::string MenuSocialTemplateView::PictureKey(const std::string& picture) {
    if (picture.empty()) return "DefaultUser";
    const auto slash = picture.rfind('/');
    return slash == std::string::npos ? picture : picture.substr(slash + 1);
}

// ---- Sent gifts ----

void MenuSocialTemplateView::UpdateSentGifts() {
    // Rebuilt from the gift manager each time. With several gifts to one friend, the later one in
    // the manager's order overwrites the earlier, so the map holds one time per friend.
    sentGifts.clear();
    if (_giftManager != nullptr)
        for (const auto& gift : _giftManager->GetSentGifts())
            sentGifts[gift.recipientUserGameID.value_or("")] = gift.timestamp;
    // The number can be negative, so anything below 1 is shown as "0".
    const int remaining = GetNumGiftsRemaining();
    SetFriendsLabel(sendGiftAttentionLabel, remaining < 1 ? "0" : std::to_string(remaining));
}

// The multiplier is cut to a whole number before it scales the daily maximum: 2.0 doubles it,
// while 1.5 counts as 1. Nothing stops the result from falling below zero, for instance when a
// multiplier drops after gifts were sent, so callers test for less than 1 or more than 0, not for
// equality with 0.
int MenuSocialTemplateView::GetNumGiftsRemaining() const {
    const float multiplier = _buffManager != nullptr ? _buffManager->GetMultiplierDailyGifts() : 1.0f;
    const int sentToday = _giftManager != nullptr ? _giftManager->GetSentGiftsNumberToday() : 0;
    return VerrinConstants::maxNumGiftsSentPerDay * static_cast<int>(multiplier) - sentToday;
}

bool MenuSocialTemplateView::HasFriendReceivedLastGift(const Friend& friendData) {
    if (_giftManager == nullptr || _playerInventory == nullptr) return true;
    // A friend without public data counts as having last started the game at 0, so a gift with a
    // positive timestamp is then not received.
    const std::int64_t lastStart =
        friendData.public_ != nullptr ? friendData.public_->GetLastGameStartTime() : 0;
    // A gift counts as received once the friend has started the game at or after its timestamp,
    // and is marked as opened on the inventory's own record. With a last start of 1000, a gift
    // from 900 is marked, while one from 1200 ends the search with false. If no gift went to this
    // friend, the answer is true.
    for (auto& gift : _playerInventory->GetSentGifts()) {
        if (gift.recipientUserGameID != friendData.id) continue;
        if (gift.timestamp > lastStart) return false;
        gift.giftOpened = true;
    }
    return true;
}

// Called only for its side effect of marking received gifts as opened; the results are dropped on
// purpose.
void MenuSocialTemplateView::CheckAllFriendsForReceivedGifts() {
    for (const Friend& friendData : friendsList) HasFriendReceivedLastGift(friendData);
}

bool MenuSocialTemplateView::IsFriendOnCooldown(const Friend& friendData) const {
    if (_playerInventory == nullptr) return false;
    // Without a time manager the time is 0, so a gift with a positive timestamp always falls
    // inside the cooldown.
    const std::int64_t now = _timeManager != nullptr ? _timeManager->GetCurrentTimestamp() : 0;
    const auto& sent = _playerInventory->GetSentGifts();
    return std::any_of(sent.begin(), sent.end(), [&](const auto& gift) {
        // Sent at 1000, a gift still blocks at 1000 + SecondsPerDay - 1 and no longer does one
        // second later.
        return gift.recipientUserGameID == friendData.id && now - gift.timestamp <= SecondsPerDay - 1;
    });
}

std::int64_t MenuSocialTemplateView::GetFriendGiftCooldownTime(const Friend& friendData) const {
    if (_playerInventory == nullptr) return SecondsPerDay;
    const std::int64_t now = _timeManager != nullptr ? _timeManager->GetCurrentTimestamp() : 0;
    std::optional<std::int64_t> last;
    for (const auto& gift : _playerInventory->GetSentGifts())
        if (gift.recipientUserGameID == friendData.id) last = gift.timestamp;
    // A gift sent 3600 seconds ago leaves SecondsPerDay - 3600. The result is not clamped and
    // drops to zero or below once the cooldown is over, which is why SetFriendButtonState asks for
    // it only after IsFriendOnCooldown has said yes.
    return last ? SecondsPerDay + (*last - now) : SecondsPerDay;
}

void MenuSocialTemplateView::SetFriendButtonState(const Friend& friendData, Row& row) {
    // A gift on its way (one a start sent again, or sent before the menu opened) is awaited here.
    const eng::Ref<MenuSocialTemplateView> self(this);
    const std::string friendID = friendData.id;
    // The order of the checks matters: a gift still on its way wins over anything recorded as
    // sent. When AwaitGift returns true, the row stays in processing until OnGiftSent or
    // OnGiftFailed moves it on. The callbacks carry the id, since the row may have been rebuilt by
    // then.
    if (_giftManager != nullptr &&
        _giftManager->AwaitGift(
            friendID,
            [self, friendID] {
                if (MenuSocialTemplateView* view = self.get()) view->OnGiftSent(friendID);
            },
            [self, friendID] {
                if (MenuSocialTemplateView* view = self.get()) view->OnGiftFailed(friendID);
            })) {
        row.SetAsProcessing();
        return;
    }
    const auto found = sentGifts.find(friendData.id);
    // A recorded time of 0 is treated like no gift at all.
    if (found == sentGifts.end() || found->second == 0) {
        row.SetAsNoPendingGift();
        return;
    }
    if (IsFriendOnCooldown(friendData)) {
        if (HasFriendReceivedLastGift(friendData)) {
            // The countdown starts even if the row has no image for an opened gift; such a row
            // then falls through to the plain cooldown look.
            row.StartCooldownCountdown(GetFriendGiftCooldownTime(friendData));
            if (row.HasOpenedGiftImage()) {
                row.SetAsGiftOpened();
                return;
            }
        }
        row.SetAsOnCooldown();
        return;
    }
    row.SetAsNotReceived();
}

// Null for an empty or unknown id, and also when the map still has an entry but its row object is
// gone.
MenuSocialTemplateView::Row* MenuSocialTemplateView::GetFriendButton(const std::string& id) const {
    if (id.empty()) return nullptr;
    const auto found = friendsButtons.find(id);
    return found != friendsButtons.end() ? found->second.get() : nullptr;
}

// The pointer leads into friendsList, which the next successful refresh replaces. Use it at once
// and keep the id, not the pointer, for anything that runs later.
const MenuSocialTemplateView::Friend* MenuSocialTemplateView::GetFriend(const std::string& id) const {
    const auto found =
        std::find_if(friendsList.begin(), friendsList.end(), [&](const Friend& f) { return f.id == id; });
    return found != friendsList.end() ? &*found : nullptr;
}

// ---- Selection and gifts ----

void MenuSocialTemplateView::SetSelected(const std::string& id) {
    // Remembered because OnSendGiftPressed and OnRemoveFriendPressed act on this id rather than on
    // a row passed to them.
    currentlySelectedButtonID = id;
    for (auto& [key, row] : friendsButtons)
        if (Row* held = row.get()) held->SetSelected(key == id);
    const bool isMe = id == meUserID;
    const Row* selected = GetFriendButton(id);
    bool allowed = false;
    // A row in the notReceived state is let through on purpose: the button stays open so that
    // OnSendGiftPressed can explain why no gift can go out.
    if (selected != nullptr && !isMe && selected->CurrentGiftState != Row::GiftState::processing &&
        selected->CurrentGiftState != Row::GiftState::onCooldown) {
        allowed = true;
        // With no free gifts left the button stays open but changes to its paid look with the
        // price, matching the offer OnSendGiftPressed then makes.
        const bool bought = GetNumGiftsRemaining() < 1;
        if (_assetLoader != nullptr)
            if (eng::Image* backing = sendGiftBacking.get())
                backing->sprite = _assetLoader->GetButtonSprite(
                    bought ? VerrinConstants::buttonCostBacking : VerrinConstants::buttonNormalBacking);
        if (bought) SetFriendsLabel(sendGiftCostLabel, std::to_string(VerrinConstants::GIFT_COST_TO_BUY));
        ShowFriendsPart(sendGiftCostContainer, bought);
    } else {
        ShowFriendsPart(sendGiftCostContainer, false);
    }
    SetUpSendButtonInteractableStatus(allowed);
    SetUpEditButtonInteractableStatus(isMe);
    SetUpRemoveButtonInteractableStatus(!isMe);
}

void MenuSocialTemplateView::OnSendGiftPressed() {
    Row* row = GetFriendButton(currentlySelectedButtonID);
    if (row == nullptr) return;
    if (row->CurrentGiftState == Row::GiftState::notReceived) {
        if (_dialogs != nullptr)
            _dialogs->OpenBasicDialog(Localise("GIFT_NOT_RECEIVED_TEXT"), nullptr, nullptr, nullptr);
        return;
    }
    // A gift still pending (its last send got no answer) goes again as it was made, bought or not.
    if (GetNumGiftsRemaining() > 0 || (_giftManager != nullptr && _giftManager->IsGiftPending(row->userID))) {
        SendGift(*row, false);
        return;
    }
    OfferBoughtGift(row->userID);
}

void MenuSocialTemplateView::OfferBoughtGift(const std::string& friendID) {
    if (_dialogs == nullptr) return;
    const Friend* friendData = GetFriend(friendID);
    // The price also picks the currency word, so that a cost of 1 reads as a singular.
    const int cost = VerrinConstants::GIFT_COST_TO_BUY;
    const std::string text = LocaliseWith(
        "SOCIAL_EXTRA_GIFT", {friendData != nullptr ? friendData->display_name : std::string(),
                              std::to_string(cost), Localise(cost == 1 ? "HC_1_STRING" : "HC_STRING")});
    const eng::Ref<MenuSocialTemplateView> self(this);
    // The action looks everything up again, since time passes while the dialog is open: the menu
    // may have closed, the rows may have been rebuilt and the balance may have changed. The
    // balance is therefore checked on confirmation, not before the offer.
    _dialogs->OpenBasicDialog(
        text,
        [self, friendID] {
            MenuSocialTemplateView* view = self.get();
            if (view == nullptr || view->_playerInventory == nullptr) return;
            if (view->_playerInventory->GetHC() < VerrinConstants::GIFT_COST_TO_BUY) {
                // The offer's dialog has closed before its action runs; the shop's offer follows it.
                view->startRoutine(view->OpenBuyHCLater());
                return;
            }
            // If the friend's row is no longer there, nothing is sent and so nothing is charged.
            if (Row* row = view->GetFriendButton(friendID)) view->SendGift(*row, true);
        },
        nullptr, nullptr);
}

eng::Routine MenuSocialTemplateView::OpenBuyHCLater() {
    eng::WaitForSeconds wait{0.1f};
    co_yield std::move(wait);
    if (_dialogs != nullptr) _dialogs->OpenBuyHCDialog();
}

void MenuSocialTemplateView::SendGift(Row& row, bool bought) {
    // Closed first so that a second press cannot send the same gift twice. OnGiftSent and
    // OnGiftFailed both decide it afresh through SetSelected.
    SetUpSendButtonInteractableStatus(false);
    const std::string name = Host("getUserName");
    const std::string picture = Host("getDisplayPicture");
    // Copied out of the row because the callbacks may run after UpdateButtons has destroyed it.
    const std::string friendID = row.userID;
    const Friend* friendData = GetFriend(friendID);
    // True only for a friend in the list whose public data shows a save version of at least
    // GiftMailSaveVersion; without that data it is false.
    const bool sendToPlatform = friendData != nullptr && friendData->public_ != nullptr &&
                                friendData->public_->GetSaveVersion() >= GiftMailSaveVersion;
    // Set before the gift manager is called, so that a callback's new state is not overwritten by
    // this one if the answer comes at once.
    row.SetAsProcessing();
    if (_giftManager == nullptr) {
        OnGiftFailed(friendID);
        return;
    }
    const eng::Ref<MenuSocialTemplateView> self(this);
    // A bought gift is charged by the gift manager in the frame the gift is recorded as sent.
    _giftManager->SendGift(
        friendID, name, picture, sendToPlatform, bought,
        [self, friendID] {
            if (MenuSocialTemplateView* view = self.get()) view->OnGiftSent(friendID);
        },
        [self, friendID] {
            if (MenuSocialTemplateView* view = self.get()) view->OnGiftFailed(friendID);
        });
}

void MenuSocialTemplateView::OnGiftSent(const std::string& friendID) {
    Managers::MessagePost<>::Instance().Broadcast(Managers::MessageIDs::Goal_SendGift);
    // The row may be missing if the list was rebuilt while the gift was on its way. The goal
    // message and the reward point are given all the same; only the effects are skipped.
    Row* row = GetFriendButton(friendID);
    if (row != nullptr) {
        row->SetAsOnCooldown();
        row->PlayGiftEffect();
        if (eng::RichLabel* bar = SocialXPBarLabel.get()) {
            const eng::Ref<MenuSocialTemplateView> self(this);
            row->PlayRewardPointEffect(bar->sceneObject().transform().position(), 1, false, [self] {
                if (MenuSocialTemplateView* view = self.get()) view->HandleXPGainUI(true);
            });
        }
    }
    // Follows the change to cooldown, because SetSelected reads the row's state to close the send
    // button.
    SetSelected(friendID);
    UpdateSentGifts();
    // Where the row has its own reward effect, the XP display is left to HandleXPGainUI, which
    // that effect calls back. Otherwise GiveRewardPoints is told to update the display itself.
    const bool handleUIUpdate = row == nullptr || !row->CheckHasRewardPointEffect();
    GiveRewardPoints(1, handleUIUpdate);
}

void MenuSocialTemplateView::OnGiftFailed(const std::string& friendID) {
    eng::logInfo("gift not sent");
    // The row must leave the processing state before SetSelected runs, or the send button would
    // stay closed and the player could not try again.
    if (Row* row = GetFriendButton(friendID)) row->SetAsNoPendingGift();
    SetSelected(friendID);
    UpdateSentGifts();
}

// ---- Friend codes, removal, editing ----

void MenuSocialTemplateView::OnGenCodePressed() {
    SetFriendsLabel(genCodeText, Localise("SOCIAL_LOADING"));
    if (_serverCommandFactory == nullptr) return;
    const eng::Ref<MenuSocialTemplateView> self(this);
    auto command = _serverCommandFactory->GetFriendCode(
        [self](ServerCommand& done) {
            MenuSocialTemplateView* view = self.get();
            const auto data = done.DataAs<Stagehold::FriendCodeData>();
            if (view == nullptr || data == nullptr) return;
            // The code is drawn at double size and the tag after it returns the rest of the
            // sentence to normal. The three arguments fill the text in the order code, expiry, app
            // name.
            SetFriendsLabel(view->genCodeText, view->LocaliseWith("FRIEND_GIVE_CODE",
                                                                  {"<size=200%>" + data->code + "<size=100%>",
                                                                   FriendCodeExpiry(data->expires),
                                                                   view->Localise("APP_NAME")}));
            // Hidden once a code is on show; RefreshMenu brings the button back and resets its
            // label.
            if (eng::Button* button = view->genCodeButton.get()) button->sceneObject().setActive(false);
        },
        [](ServerCommand&) { eng::logInfo("couldn't get friendCode"); });
    if (command) command->Execute();
}

void MenuSocialTemplateView::OnAddFriendPressed() {
    eng::TextInput* input = addFriendInputField.get();
    if (input == nullptr || input->text().empty() || _serverCommandFactory == nullptr) return;
    // Codes are sent in upper case whatever was typed, so "abc1" goes out as "ABC1", independent
    // of the device's language.
    const std::string code = eng::toUpperInvariant(input->text());
    eng::logInfo("Add Friend [" + code + "]");
    const eng::Ref<MenuSocialTemplateView> self(this);
    auto command = _serverCommandFactory->AddFriend(
        code,
        [self](ServerCommand& done) {
            if (MenuSocialTemplateView* view = self.get()) view->OnFriendAdded(done);
        },
        [](ServerCommand&) { eng::logInfo("that is not a valid friend code"); });
    if (command) command->Execute();
}

void MenuSocialTemplateView::OnFriendAdded(ServerCommand& command) {
    eng::logInfo("friend added");
    if (eng::TextInput* input = addFriendInputField.get()) input->setText(std::string());
    // A refused code reaches here with its reason: each shows its own panel rather than a list that
    // did not change.
    for (const std::int32_t code : {47, 21, 45, 46, 48}) {
        // The first match in the order of the list is the only one shown. The number also ends the
        // text keys, so 47 leads to SERVER_ERROR_NAME_47 and SERVER_ERROR_TEXT_47; adding a code
        // here means adding both texts.
        if (!command.HasError(code)) continue;
        if (_dialogs != nullptr)
            _dialogs->OpenErrorDialogWithText(Localise("SERVER_ERROR_NAME_" + std::to_string(code)),
                                              Localise("SERVER_ERROR_TEXT_" + std::to_string(code)));
        return;
    }
    OnRefreshFriendPressed(true);
}

void MenuSocialTemplateView::OnRemoveFriendPressed() {
    if (_dialogs == nullptr) return;
    const eng::Ref<MenuSocialTemplateView> self(this);
    _dialogs->OpenBasicDialog(
        Localise("FRIEND_DELETE_BODY"),
        [self] {
            MenuSocialTemplateView* view = self.get();
            if (view == nullptr || view->_serverCommandFactory == nullptr) return;
            const eng::Ref<MenuSocialTemplateView> again(view);
            auto command = view->_serverCommandFactory->RemoveFriend(
                view->currentlySelectedButtonID,
                [again](ServerCommand&) {
                    // The row stays until the new list has arrived and UpdateButtons rebuilds the
                    // rows; false keeps the refresh from opening a notice on top.
                    if (MenuSocialTemplateView* shown = again.get()) shown->OnRefreshFriendPressed(false);
                    eng::logInfo("friend removed");
                },
                [](ServerCommand&) { eng::logInfo("friend not removed"); });
            if (command) command->Execute();
        },
        nullptr, nullptr);
}

void MenuSocialTemplateView::OnEditPresed() {
    if (_staticInterfaceLayer != nullptr) _staticInterfaceLayer->OpenEditDisplayNameMenu();
}

// ---- Tabs ----

void MenuSocialTemplateView::SwitchTab(const eng::Ref<eng::SceneObject>& newTab,
                                       const eng::Ref<eng::SceneObject>& newSelectTab) {
    // The old tab is fully undone before the new one is set up, while the current references still
    // point to it. In this order, pressing the tab that is already open leaves it shown and
    // highlighted.
    ShowFriendsPart(_currentTab, false);
    if (eng::SceneObject* previous = _currentSelectTab.get()) {
        if (auto* image = previous->getComponent<eng::Image>(); image != nullptr && _assetLoader != nullptr)
            image->sprite = _assetLoader->GetButtonSprite("GridMenuTab");
        if (_animateTabHighlight) {
            auto position = previous->transform().localPosition();
            position.y = _defaultTabY;
            previous->transform().setLocalPosition(position);
        }
    }
    if (eng::SceneObject* next = newSelectTab.get()) {
        if (auto* image = next->getComponent<eng::Image>(); image != nullptr && _assetLoader != nullptr)
            image->sprite = _assetLoader->GetButtonSprite("GridMenuTab-Active");
        if (_animateTabHighlight) {
            auto position = next->transform().localPosition();
            // Set from _defaultTabY instead of added to the present height, so repeated switches
            // do not make the tab creep upwards. With a default of 10 the active tab stands at 16
            // and returns to 10.
            position.y = _defaultTabY + 6.0f;
            next->transform().setLocalPosition(position);
        }
    }
    _currentTab = newTab;
    _currentSelectTab = newSelectTab;
    ShowFriendsPart(_currentTab, true);
}

void MenuSocialTemplateView::DisplayAddFriendTab() {
    SwitchTab(AddFriendsTab, AddFriendsSelectTab);
}

void MenuSocialTemplateView::DisplayActivityTab() {
    SwitchTab(ActivityTab, ActivitySelectTab);
}

}  // namespace VerrinGamePlatform::UI
