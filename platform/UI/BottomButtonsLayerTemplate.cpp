/*
 * Builds the bar of six menu buttons, locks and unlocks them by score or owned decorations, and
 * opens the matching menu on a tap. ManualStart seeds the state from the current score and
 * subscribes to changes; from then on UpdateScoreOnBookButton keeps the locks current. The badge
 * methods read those locks, so they must run after it. Each tap goes through PressMenuButton,
 * which puts the button to rest until EndRest asks UnlockedNow whether it may be used again.
 * Questions about other features go through optional hooks, and an unset one counts as "nothing to
 * show".
 */
#include "platform/UI/BottomButtonsLayerTemplate.h"

#include <cmath>

#include "Gatewise/Core/Services/CoroutineManager.h"
#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "audio/IAudioController.h"
#include "engine/Logging/Log.h"
#include "engine/Signals/Delegate.h"
#include "engine/Tasks/Awaiters.h"
#include "engine/Text/Format.h"
#include "engine/UI/Button.h"
#include "engine/UI/Display.h"
#include "engine/UI/UiRect.h"
#include "extensions/Awaiting/TaskExtensions.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/MiscDictionaries.h"
#include "platform/Data/PediaImageTier.h"
#include "platform/Data/UserBucket.h"
#include "platform/Enumerations/ShopViewItemTypes.h"
#include "platform/Managers/CollectionManager.h"
#include "platform/Managers/MessagePost.h"
#include "platform/Managers/MiscManager.h"
#include "platform/Managers/OrientationHandler.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Sprites/AssetLoader.h"
#include "platform/UI/InterfaceButton.h"
#include "platform/UI/StaticInterfaceLayer.h"

namespace VerrinGamePlatform::UI {

using Constants::VerrinConstants;
using Managers::MessageIDs;
using Managers::MessagePost;

namespace {

// Each key names the score threshold of one button. The same key serves the lock, the tooltip that
// explains it and the check at the end of a rest, so the three agree on the number.
constexpr const char* ShopUnlockKey = "shopUnlckScr";
constexpr const char* SocialUnlockKey = "socialUnlckScr";
constexpr const char* StorageUnlockKey = "storageUnlckScr";
constexpr const char* CalendarUnlockKey = "calendarUnlckScr";
// The built bar's buttons: their side and the space between them.
constexpr float BuiltButtonSize = 150.0f;
constexpr float BuiltButtonGap = 20.0f;

// Walks the tree depth first, the object's own buttons before its children's. The buttons are held
// by handle, so one destroyed later reads as null and is skipped when the bar moves its buttons.
void GatherButtons(const eng::SceneObject& object, std::vector<eng::Ref<InterfaceButton>>& into) {
    for (InterfaceButton* button : object.getComponents<InterfaceButton>()) into.emplace_back(*button);
    for (const auto& child : object.children()) GatherButtons(*child, into);
}

}  // namespace

// Stores the services and does nothing else; reading the score and subscribing wait for
// ManualStart. The methods here test a service for null before using it, so a bar given only some
// of them still runs.
void BottomButtonsLayerTemplate::Init(StaticInterfaceLayer* staticInterfaceLayer, IAudioController* audioController,
                                      Managers::CollectionManager* collectionManager,
                                      Managers::PlayerInventory* playerInventory, Managers::MiscManager* miscManager,
                                      Gatewise::CoroutineManager* coroutineManager,
                                      ILocalisationProvider* localisationProvider,
                                      Managers::OrientationHandler* orientationHandler,
                                      Sprites::AssetLoader* assetLoader,
                                      Managers::IDecorationManager* decorationManager) {
    _staticInterfaceLayer = staticInterfaceLayer;
    _audioController = audioController;
    _collectionManager = collectionManager;
    _playerInventory = playerInventory;
    _miscManager = miscManager;
    _coroutineManager = coroutineManager;
    _localisationProvider = localisationProvider;
    _orientationHandler = orientationHandler;
    _assetLoader = assetLoader;
    _decorationManager = decorationManager;
}

// Creates the object tree and wires the taps, but does not start the bar: Init and ManualStart are
// not called here, so locks, labels and subscriptions are not yet set on the returned bar.
BottomButtonsLayerTemplate& BottomButtonsLayerTemplate::BuildDefault(eng::SceneObject& parent) {
    // A strip along the screen's bottom edge: only the buttons take touches, so the garden above stays
    // tappable.
    eng::SceneObject& root = parent.createChild("BottomButtonsLayer");
    auto& strip = root.addComponent<eng::UiRect>();
    strip.setAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    strip.setPivot({0.5f, 0.0f});
    // The height is one button plus a gap above and below, 150 + 2 * 20 = 190.
    strip.setSizeDelta({0.0f, BuiltButtonSize + 2.0f * BuiltButtonGap});
    auto& bar = root.addComponent<BottomButtonsLayerTemplate>();
    const eng::Ref<BottomButtonsLayerTemplate> self(bar);
    eng::SceneObject& row = root.createChild("HorizontalContainer");
    auto& rowRect = row.addComponent<eng::UiRect>();
    rowRect.setAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rowRect.setSizeDelta({0.0f, 0.0f});
    // The landscape column runs up the right edge.
    eng::SceneObject& column = root.createChild("VerticalContainer");
    auto& columnRect = column.addComponent<eng::UiRect>();
    columnRect.setAnchors({1.0f, 0.0f}, {1.0f, 0.0f});
    columnRect.setPivot({1.0f, 0.0f});
    // Room for six buttons, each with one gap: 6 * (150 + 20) = 1020 high and 190 wide.
    columnRect.setSizeDelta(
        {BuiltButtonSize + 2.0f * BuiltButtonGap, 6.0f * (BuiltButtonSize + BuiltButtonGap)});
    bar.horizontalContainer = row;
    bar.verticalContainer = column;
    auto label = [](eng::SceneObject& on, const char* name) {
        eng::SceneObject& made = on.createChild(name);
        made.addComponent<eng::UiRect>();
        return eng::Ref<eng::RichLabel>(made.addComponent<eng::RichLabel>());
    };
    // One row per button, pointing at the bar's fields to fill and the method its tap calls, so
    // the loop below can build all six alike.
    struct Slot {
        const char* name;
        void (BottomButtonsLayerTemplate::*handler)();
        eng::Ref<InterfaceButton>* button;
        eng::Ref<eng::SceneObject>* badge;
        eng::Ref<eng::RichLabel>* badgeLabel;
    };
    const Slot slots[] = {
        {"BookButton", &BottomButtonsLayerTemplate::OpenBook, &bar.BookButton, &bar.BookAttentionBadge,
         &bar.BookAttentionBadgeLabel},
        {"ShopButton", &BottomButtonsLayerTemplate::OpenShop, &bar.ShopButton, &bar.ShopAttentionBadge,
         &bar.ShopAttentionBadgeLabel},
        {"FriendsButton", &BottomButtonsLayerTemplate::OpenFriends, &bar.FriendsButton,
         &bar.FriendsAttentionBadge, &bar.FriendsAttentionBadgeLabel},
        {"StorageButton", &BottomButtonsLayerTemplate::OpenStorage, &bar.StorageButton,
         &bar.StorageAttentionBadge, &bar.StorageAttentionBadgeLabel},
        {"CalendarButton", &BottomButtonsLayerTemplate::OpenCalendar, &bar.CalendarButton,
         &bar.CalendarAttentionBadge, &bar.CalendarAttentionBadgeLabel},
        {"DecorationButton", &BottomButtonsLayerTemplate::OpenDecorationStorage, &bar.DecorationButton,
         &bar.DecorationAttentionBadge, &bar.DecorationAttentionBadgeLabel},
    };
    const float pitch = BuiltButtonSize + BuiltButtonGap;
    // Positions are button centres, measured from the middle of the row. With a pitch of 170 they
    // run -425, -255, -85, 85, 255, 425; the -2.5 centres exactly six slots and must change if a
    // slot is added or removed.
    float place = -2.5f * pitch;
    for (const Slot& slot : slots) {
        eng::SceneObject& made = row.createChild(slot.name);
        auto& rect = made.addComponent<eng::UiRect>();
        rect.setSizeDelta({BuiltButtonSize, BuiltButtonSize});
        rect.setAnchoredPosition({place, 0.0f});
        place += pitch;
        made.addComponent<eng::Image>();
        made.addComponent<eng::Button>().onClick.add(eng::bind(self, slot.handler));
        *slot.button = made.addComponent<InterfaceButton>();
        eng::SceneObject& badge = made.createChild("AttentionBadge");
        badge.addComponent<eng::UiRect>();
        *slot.badge = badge;
        *slot.badgeLabel = label(badge, "AttentionBadgeLabel");
        // A badge stays hidden until one of the badge methods finds something to show.
        badge.setActive(false);
    }
    // The loop above has just made this button, so the handle is filled and can be dereferenced
    // without a test.
    InterfaceButton& book = *bar.BookButton.get();
    bar.BookScoreLabel = label(book.sceneObject(), "BookScoreLabel");
    eng::SceneObject& icon = book.sceneObject().createChild("BookIcon");
    icon.addComponent<eng::UiRect>();
    bar.BookIcon = icon.addComponent<eng::Image>();
    return bar;
}

// Needs Init first, because the score, the thresholds and the subscriptions come from the services
// it stores. The order inside matters too: unlock state, then locks, then badges.
void BottomButtonsLayerTemplate::ManualStart() {
    // Forgetting the gathered buttons makes the next orientation change collect them afresh from
    // the tree.
    interfaceButtons.clear();
    _buttonsGathered = false;

    const int score = PlayerScore();
    // Set before the first update, so that a player already past the threshold is not shown the
    // storage unlocked panel at every start; the update opens it only when this flag goes from
    // false to true.
    _storageUnlocked = score >= MiscInt(StorageUnlockKey);
    // The first check runs from a score of 0, so a player past the calendar's threshold tells it again.
    _oldScore = 0;
    UpdateScoreOnBookButton(score);

    // Comes after the score update because a locked shop, friends or calendar button gets no
    // badge, and the update is what sets those locks.
    CalculateButtonsAttentionBadges();
    CalculateCalendarAttentionBadge(hooks.HasTodayRewardClaimed ? !hooks.HasTodayRewardClaimed() : false);

    if (_playerInventory != nullptr)
        _playerInventory->OnScoreChange.add(eng::bind(this, &BottomButtonsLayerTemplate::UpdateScoreOnBookButton));
    if (_orientationHandler != nullptr)
        _orientationHandler->OnOrientationChange.add(eng::bind(this, &BottomButtonsLayerTemplate::OrientationChange));
    SetLabel(BookScoreLabel, std::to_string(score));

    // The actions below are stored on the buttons, so they hold the bar by handle and do nothing
    // once it is gone.
    const eng::Ref<BottomButtonsLayerTemplate> self(*this);
    const std::pair<eng::Ref<InterfaceButton>*, const char*> locked[] = {
        {&ShopButton, ShopUnlockKey},
        {&FriendsButton, SocialUnlockKey},
        {&StorageButton, StorageUnlockKey},
        {&CalendarButton, CalendarUnlockKey},
    };
    for (const auto& [button, key] : locked) {
        // The key is copied into the action as a string, and the button is captured as a handle,
        // so neither depends on this loop's variables when the action runs.
        if (InterfaceButton* shown = button->get())
            shown->NotInteractableAction = [self, target = *button, thresholdKey = std::string(key)] {
                if (BottomButtonsLayerTemplate* bar = self.get()) bar->ExplainScoreLock(target, thresholdKey);
            };
    }
    if (InterfaceButton* decorations = DecorationButton.get())
        decorations->NotInteractableAction = [self] {
            if (BottomButtonsLayerTemplate* bar = self.get()) bar->ExplainDecorationLock();
        };

    // Without a misc manager the flag reads as false and the shop button is hidden altogether,
    // whatever the score.
    const bool shopEnabled = _miscManager != nullptr && _miscManager->GetMiscValue<bool>("enableShop");
    if (InterfaceButton* shop = ShopButton.get()) shop->sceneObject().setActive(shopEnabled);
    _oldScore = score;

    // Decided at compile time by the game type: in other games the book keeps its icon, and no
    // score subscription is added for it.
    if constexpr (VerrinConstants::GAME_TYPE == Enumerations::QuorrelGame::Glissom) {
        if (_playerInventory != nullptr)
            _playerInventory->OnScoreChange.add(eng::bind(this, &BottomButtonsLayerTemplate::UpdatePediaBookIcon));
        UpdatePediaBookIcon(score);
    }

    auto& texts = MessagePost<std::string>::Instance();
    // A player who owns a decoration starts with the button usable. Otherwise it is locked, and
    // the OnDecorGot message unlocks it without waiting for a restart.
    if (OwnsDecoration()) {
        SetInteractable(DecorationButton, true);
    } else {
        SetInteractable(DecorationButton, false);
        texts.Listen(MessageIDs::OnDecorGot, eng::bind(this, &BottomButtonsLayerTemplate::MakeDecorationButtonUsable),
                     true);
    }
    // Registered in both cases, since each new decoration can raise the unseen count even when the
    // button has long been usable.
    texts.Listen(MessageIDs::OnDecorGot,
                 eng::bind(this, &BottomButtonsLayerTemplate::CheckToShowDecorationAttentionBadge));
}

// Sets the locks again from the new score alone, so a score that fell below a threshold would lock
// its button once more. The storage panel and the calendar hook react to the crossing, not to the
// level.
void BottomButtonsLayerTemplate::UpdateScoreOnBookButton(int newPlayerScore) {
    SetLabel(BookScoreLabel, std::to_string(newPlayerScore));
    SetInteractable(ShopButton, newPlayerScore >= MiscInt(ShopUnlockKey));
    SetInteractable(FriendsButton, newPlayerScore >= MiscInt(SocialUnlockKey));

    const bool storageUnlocked = newPlayerScore >= MiscInt(StorageUnlockKey);
    // With a threshold of 10, going from 9 to 10 opens the panel and going from 10 to 11 does not,
    // because the flag is already set by then.
    if (storageUnlocked && !_storageUnlocked && _staticInterfaceLayer != nullptr)
        _staticInterfaceLayer->OpenStorageUnlockedPanel();
    _storageUnlocked = storageUnlocked;
    SetInteractable(StorageButton, storageUnlocked);

    const int calendarThreshold = MiscInt(CalendarUnlockKey);
    SetInteractable(CalendarButton, newPlayerScore >= calendarThreshold);
    // The old score must still be below the threshold. With a threshold of 20, a jump from 18 to
    // 25 calls the hook, and the next one from 25 to 30 does not. The old score is therefore
    // stored last.
    if (newPlayerScore >= calendarThreshold && _oldScore < calendarThreshold && hooks.CalendarUnlocked)
        hooks.CalendarUnlocked();
    _oldScore = newPlayerScore;
}

// Clears first because the shop and friends methods return early for a locked button without
// touching its badge; this is what hides it. The calendar and decoration badges are left alone, as
// other methods look after them.
void BottomButtonsLayerTemplate::CalculateButtonsAttentionBadges() {
    for (const eng::Ref<eng::SceneObject>* badge :
         {&BookAttentionBadge, &ShopAttentionBadge, &FriendsAttentionBadge, &StorageAttentionBadge})
        ShowBadge(*badge, false);
    const int count = hooks.GetAllSectionsAttentionBadgesCount ? hooks.GetAllSectionsAttentionBadgesCount() : 0;
    if (count > 0) {
        ShowBadge(BookAttentionBadge, true);
        SetLabel(BookAttentionBadgeLabel, std::to_string(count));
    }
    CalculateShopButtonsAttentionBadge();
    CalculateFriendsAttentionBadge();
}

// Hides the badge before the lock test, so a locked calendar ends up without one. The refresh
// timer hook is not called in that case either. A missing button counts as locked here, unlike in
// the shop and friends methods.
void BottomButtonsLayerTemplate::CalculateCalendarAttentionBadge(bool dailyRewardAvailable) {
    ShowBadge(CalendarAttentionBadge, false);
    if (!IsInteractable(CalendarButton)) return;
    SetLabel(CalendarAttentionBadgeLabel, dailyRewardAvailable ? "!" : "");
    ShowBadge(CalendarAttentionBadge, dailyRewardAvailable);
    if (hooks.HandleRewardRefreshTimerSetUp) hooks.HandleRewardRefreshTimerSetUp(dailyRewardAvailable);
}

// For a locked shop this returns with the badge as it was, so a caller that wants it hidden must
// clear it first, as CalculateButtonsAttentionBadges does.
void BottomButtonsLayerTemplate::CalculateShopButtonsAttentionBadge() {
    // A bar without a shop button has nothing to lock the badge behind.
    if (ShopButton.get() != nullptr && !IsInteractable(ShopButton)) return;
    const bool news = hooks.IsThereAnyUnviewedPacks && hooks.IsThereAnyUnviewedPacks();
    SetLabel(ShopAttentionBadgeLabel, news ? "!" : "");
    ShowBadge(ShopAttentionBadge, news);
}

// Follows the shop's rule: a locked button leaves the badge untouched, while a bar without the
// button still updates it. With no news the label keeps its old text, which is hidden along with
// the badge.
void BottomButtonsLayerTemplate::CalculateFriendsAttentionBadge() {
    if (FriendsButton.get() != nullptr && !IsInteractable(FriendsButton)) return;
    const bool news = hooks.ShouldShowSocialAttention && hooks.ShouldShowSocialAttention();
    if (news) SetLabel(FriendsAttentionBadgeLabel, "!");
    ShowBadge(FriendsAttentionBadge, news);
}

// The message's text is ignored; the number comes from the hook. A count below 1 leaves the badge
// as it is, and opening the decoration menu is what hides it.
void BottomButtonsLayerTemplate::CheckToShowDecorationAttentionBadge(const std::string&) {
    const int unseen = hooks.GetUnseenDecorationCount ? hooks.GetUnseenDecorationCount() : 0;
    if (unseen < 1) return;
    ShowBadge(DecorationAttentionBadge, true);
    SetLabel(DecorationAttentionBadgeLabel, std::to_string(unseen));
}

// Takes the last tier whose score the player has reached. The records must be sorted by rising
// score, because the loop stops at the first one that is too high. With no tier reached the result
// is tier 1.
std::string BottomButtonsLayerTemplate::PediaBookIconName(const std::vector<Data::PediaImageTier>& tiers, int score) {
    int tier = 1;
    for (const Data::PediaImageTier& record : tiers) {
        if (record.score > score) break;
        // Four records share one picture: indexes 1 to 4 give tier 1 and index 5 gives ceil(1.25)
        // = 2.
        tier = static_cast<int>(std::ceil(static_cast<double>(record.index) * 0.25));
    }
    // Names are padded to two digits: index 36 gives tier 9 and "TierBadge_Level_09", index 37
    // gives tier 10 and "TierBadge_Level_10".
    return eng::format(tier <= 9 ? "TierBadge_Level_0{0}" : "TierBadge_Level_{0}", tier);
}

void BottomButtonsLayerTemplate::UpdatePediaBookIcon(int currentScore) {
    // An empty list that outlives the call, so the reference below has something to bind to when
    // the misc data is absent; the icon is then that of tier 1.
    static const std::vector<Data::PediaImageTier> noTiers;
    const auto& tiers =
        _miscManager != nullptr && _miscManager->miscDict ? _miscManager->miscDict->pediaImageTiers : noTiers;
    const std::string name = PediaBookIconName(tiers, currentScore);
    eng::Image* icon = BookIcon.get();
    if (icon == nullptr || _assetLoader == nullptr) return;
    // When the loader has no sprite of that name the book keeps the icon it already shows.
    if (auto sprite = _assetLoader->GetGlissompediaIconSprite(name)) icon->sprite = std::move(sprite);
}

// Moves the buttons between the row and the column by changing their parent. A bar without a
// column has no second layout, so nothing moves.
void BottomButtonsLayerTemplate::OrientationChange(Managers::Orientation orientation) {
    eng::SceneObject* column = verticalContainer.get();
    if (column == nullptr) return;
    // The tree is searched once, at the first change, from the bar's own object, so buttons under
    // either container are found. Later changes reuse the list, and a button added after that is
    // not moved until ManualStart resets it.
    if (!_buttonsGathered) {
        GatherButtons(sceneObject(), interfaceButtons);
        _buttonsGathered = true;
    }
    const eng::Display& screen = eng::display();
    // The row needs both a portrait report and a screen no wider than it is tall. A portrait
    // report on a 1920 by 1080 screen still gives the column, while a square portrait screen gives
    // the row.
    const bool row = orientation == Managers::Orientation::portrait && screen.width() <= screen.height();
    eng::SceneObject* into = row ? horizontalContainer.get() : column;
    if (into == nullptr) return;
    for (const eng::Ref<InterfaceButton>& button : interfaceButtons)
        if (InterfaceButton* moved = button.get()) moved->sceneObject().setParent(into);
}

void BottomButtonsLayerTemplate::OpenBook() {
    PressMenuButton(BookButton, "OpenBook");
    if (_staticInterfaceLayer != nullptr) _staticInterfaceLayer->OpenBook(0.0f);
}

void BottomButtonsLayerTemplate::OpenShop() {
    PressMenuButton(ShopButton, "OpenShop");
    if (_staticInterfaceLayer != nullptr) _staticInterfaceLayer->OpenShopMenu(Enumerations::ShopViewItemTypes::Unknown);
}

void BottomButtonsLayerTemplate::OpenFriends() {
    PressMenuButton(FriendsButton, "OpenFriends");
    if (_staticInterfaceLayer != nullptr) {
        const auto& actions = _staticInterfaceLayer->friendsCustomActions;
        const auto getUserName = actions.find("getUserName");
        // A player counts as nameless only when the lookup is registered and returns an empty
        // name; without a lookup the social menu opens directly.
        const bool nameless = getUserName != actions.end() && getUserName->second && getUserName->second("").empty();
        if (nameless)
            _staticInterfaceLayer->OpenEditDisplayNameMenu();
        else
            _staticInterfaceLayer->OpenSocialMenu();
    }
    // Recorded on either path, so being sent to the name menu also counts as having opened the
    // social side.
    if (_playerInventory != nullptr)
        if (Data::UserBucket* user = _playerInventory->UserBucketData()) user->hasEverOpenedSocial = true;
    ShowBadge(FriendsAttentionBadge, false);
}

void BottomButtonsLayerTemplate::OpenStorage() {
    PressMenuButton(StorageButton, "OpenStorage");
    if (_staticInterfaceLayer != nullptr) _staticInterfaceLayer->OpenEntityStorageMenu();
}

void BottomButtonsLayerTemplate::OpenCalendar() {
    PressMenuButton(CalendarButton, "OpenCalendar");
    if (_staticInterfaceLayer != nullptr) _staticInterfaceLayer->OpenCalendarMenu();
}

void BottomButtonsLayerTemplate::OpenDecorationStorage() {
    PressMenuButton(DecorationButton, "OpenShelf");
    // Opening the menu is what clears this badge; the next OnDecorGot message with unseen
    // decorations brings it back.
    ShowBadge(DecorationAttentionBadge, false);
    if (_staticInterfaceLayer != nullptr) _staticInterfaceLayer->OpenDecorationMenu("", nullptr, nullptr, true);
}

// The shared first half of every menu tap: sounds, log line, then the button's rest. Sounds and
// log come before the null test, so they also happen on a bar that lacks the button.
void BottomButtonsLayerTemplate::PressMenuButton(const eng::Ref<InterfaceButton>& button, const char* logLine) {
    if (_audioController != nullptr) {
        _audioController->PlayAudioEvent("GUI/Button_Activate");
        _audioController->PlayAudioEvent("GUI/Menu_Open");
    }
    eng::logInfo(logLine, this);
    if (button.get() == nullptr) return;
    // The button rests for the delay, so a second press in between opens nothing.
    SetInteractable(button, false);
    // The rest outlives the bar's own routines (the bar hides as the menu comes in), so it runs on the
    // shared runner, or else as a task of the bar; either way it holds the bar and the button by handle.
    const eng::Ref<BottomButtonsLayerTemplate> self(*this);
    if (_coroutineManager != nullptr)
        _coroutineManager->RunActionAfterDelay([self, button] { EndRest(self, button); }, INTERACTIVITY_DELAY);
    else
        Quorrel::Awaiting::Forget(startTask(EndRestAfterDelay(self, button)));
}

// With the bar gone nobody can say whether the button is unlocked, so it is left as it is.
void BottomButtonsLayerTemplate::EndRest(const eng::Ref<BottomButtonsLayerTemplate>& self,
                                         const eng::Ref<InterfaceButton>& button) {
    // The button takes what its lock says now: a score that unlocked it during the rest keeps it usable.
    if (const BottomButtonsLayerTemplate* bar = self.get()) SetInteractable(button, bar->UnlockedNow(button));
}

// The handles are taken by value so that the suspended task keeps its own copies; references would
// point at the caller's variables, which are gone by the time the delay ends.
eng::Task<> BottomButtonsLayerTemplate::EndRestAfterDelay(eng::Ref<BottomButtonsLayerTemplate> self,
                                                          eng::Ref<InterfaceButton> button) {
    co_await eng::delay(INTERACTIVITY_DELAY);
    EndRest(self, button);
}

// Finds the button by comparing pointers and applies the same threshold as the score update. A
// button that has no lock, such as the book, falls through to true and always becomes usable after
// its rest.
bool BottomButtonsLayerTemplate::UnlockedNow(const eng::Ref<InterfaceButton>& button) const {
    const InterfaceButton* pressed = button.get();
    const int score = PlayerScore();
    if (pressed == ShopButton.get()) return score >= MiscInt(ShopUnlockKey);
    if (pressed == FriendsButton.get()) return score >= MiscInt(SocialUnlockKey);
    if (pressed == StorageButton.get()) return score >= MiscInt(StorageUnlockKey);
    if (pressed == CalendarButton.get()) return score >= MiscInt(CalendarUnlockKey);
    if (pressed == DecorationButton.get()) return OwnsDecoration();
    return true;
}

// A resting button is not interactable either, though its score may be high enough. Testing the
// score again keeps a tap during the rest from claiming that the button is still locked.
void BottomButtonsLayerTemplate::ExplainScoreLock(const eng::Ref<InterfaceButton>& button,
                                                  const std::string& thresholdKey) {
    const int threshold = MiscInt(thresholdKey);
    InterfaceButton* target = button.get();
    if (target == nullptr || _staticInterfaceLayer == nullptr || PlayerScore() >= threshold) return;
    _staticInterfaceLayer->CreateToolTip(target->sceneObject(),
                                         Localised("UNLOCKS_AT_SCORE", {std::to_string(threshold)}), {0.0f, 0.0f},
                                         false);
}

// Stays silent for a player who owns a decoration, so a tap during the button's rest shows no
// unlock text.
void BottomButtonsLayerTemplate::ExplainDecorationLock() {
    InterfaceButton* target = DecorationButton.get();
    if (target == nullptr || _staticInterfaceLayer == nullptr || OwnsDecoration()) return;
    _staticInterfaceLayer->CreateToolTip(target->sceneObject(), Localised("DECOR_MENU_UNLOCK_TEXT"), {0.0f, 0.0f},
                                         false);
}

void BottomButtonsLayerTemplate::MakeDecorationButtonUsable(const std::string&) {
    SetInteractable(DecorationButton, true);
}

// The bucket is tested before the inventory is read, so a player whose decoration data is not
// there counts as owning none.
bool BottomButtonsLayerTemplate::OwnsDecoration() const {
    return _playerInventory != nullptr && _playerInventory->DecorationBucketData() != nullptr &&
           !_playerInventory->GetDecorationInventory().empty();
}

// Without a misc manager each threshold is 0, so a score of 0 already unlocks the score-locked
// buttons.
int BottomButtonsLayerTemplate::MiscInt(const std::string& key) const {
    return _miscManager != nullptr ? _miscManager->GetMiscValue<int>(key) : 0;
}

int BottomButtonsLayerTemplate::PlayerScore() const {
    return _playerInventory != nullptr ? _playerInventory->GetPlayerScore() : 0;
}

// Without a provider the key itself becomes the visible text, so a tooltip still has something to
// show.
std::string BottomButtonsLayerTemplate::Localised(const std::string& key, const std::vector<std::string>& args) const {
    if (_localisationProvider == nullptr) return key;
    return args.empty() ? _localisationProvider->GetString(key) : _localisationProvider->GetString(key, args);
}

// A missing button reads as not interactable. Callers that treat "missing" and "locked"
// differently must test the handle themselves, as the shop and friends badges do.
bool BottomButtonsLayerTemplate::IsInteractable(const eng::Ref<InterfaceButton>& button) {
    InterfaceButton* shown = button.get();
    return shown != nullptr && shown->Interactable();
}

void BottomButtonsLayerTemplate::SetInteractable(const eng::Ref<InterfaceButton>& button, bool interactable) {
    if (InterfaceButton* shown = button.get()) shown->SetInteractable(interactable, false);
}

// A badge the template lacks is skipped, so callers need not test the handle; SetInteractable and
// SetLabel work the same way.
void BottomButtonsLayerTemplate::ShowBadge(const eng::Ref<eng::SceneObject>& badge, bool shown) {
    if (eng::SceneObject* object = badge.get()) object->setActive(shown);
}

void BottomButtonsLayerTemplate::SetLabel(const eng::Ref<eng::RichLabel>& label, const std::string& text) {
    if (eng::RichLabel* shown = label.get()) shown->text = text;
}

}  // namespace VerrinGamePlatform::UI
