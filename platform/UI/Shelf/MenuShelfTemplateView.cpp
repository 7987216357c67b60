/*
 * Builds a row of game icons, lets one be selected and turns the play button into a confirmed trip
 * to that game's page, with one reward on offer at a time. onStart builds the rows and icons and
 * starts a picture fetch for each row; a finished fetch wires its icon's press and calls
 * RefreshMenu, which hands out bubbles and the marker. A press moves _activeAppIcon, from which
 * OnPlayPressed takes the game for its dialog, and an accepted dialog runs ClaimReward before
 * opening the address. Rows, icons, claims and pictures are all matched by the QuorrelGame value.
 */
#include "platform/UI/Shelf/MenuShelfTemplateView.h"

#include <memory>

#include "Groundwell/Analytics/AnalyticsExtensions.h"
#include "Groundwell/Analytics/EventParameter.h"
#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "audio/IAudioController.h"
#include "engine/Http/HttpClient.h"
#include "engine/Http/HttpRequest.h"
#include "engine/Http/HttpResponse.h"
#include "engine/Logging/Log.h"
#include "engine/Runtime/Engine.h"
#include "engine/Runtime/SystemLanguage.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Sprites/Sprite.h"
#include "engine/Sprites/SpriteDefinition.h"
#include "engine/Sprites/Texture.h"
#include "engine/Tasks/Awaiters.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/RichLabel.h"
#include "engine/UI/UiBuilder.h"
#include "extensions/Awaiting/TaskExtensions.h"
#include "platform-server/CalendarItem.h"
#include "platform-server/Constants.h"
#include "platform-server/PlatformSettingsManager.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/UserBucket.h"
#include "platform/Installers/Menus/MenuShelfViewInstaller.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/UI/IDialogManager.h"
#include "platform/UI/MenuSceneContext.h"

namespace VerrinGamePlatform::UI {

namespace shelf_menu {

using QuorrelGame = Stagehold::QuorrelGame;

void ShowObject(eng::Component* part, bool shown) {
    if (part != nullptr) part->sceneObject().setActive(shown);
}

// The pictures live on the maker's file storage.
constexpr const char* IconStorage = "https://files.quorrel.com/shelf/icons/";

}  // namespace shelf_menu

// BodyText and LeaveText hold localisation keys, resolved by Text when they are shown, and the
// order here is the order in which RefreshMenu looks for a game to mark. Four rows lead to a store
// path on the production server, the other two straight to a website.
std::vector<std::pair<Stagehold::QuorrelGame, MenuShelfTemplateView::AppLinkData>>
MenuShelfTemplateView::BuildAppData() {
    using shelf_menu::IconStorage;
    const std::string server = Stagehold::Constants::PRODUCTION_SERVER_URL();
    std::vector<std::pair<QuorrelGame, AppLinkData>> rows = {
        {QuorrelGame::Glissom,
         {"Glissom", std::string(IconStorage) + "Glissom.png", "SHELF_GLISOM_DESC", "SHELF_LEAVE_FOR_GLISSOM",
          "PLAY", server + "/glissom/api/store"}},
        {QuorrelGame::Mirabow,
         {"Whiskaro", std::string(IconStorage) + "Whiskaro.png", "SHELF_MIRABOW_DESC",
          "SHELF_LEAVE_FOR_MIRABOW", "PLAY", server + "/mirabow/api/store"}},
        {QuorrelGame::Wavendel,
         {"Wavendel", std::string(IconStorage) + "Wavendel.png", "SHELF_WAVENDEL_DESC",
          "SHELF_LEAVE_FOR_WAVENDEL", "PLAY", server + "/wavendel/api/store"}},
        {QuorrelGame::Nocterra,
         {"Nocterra", std::string(IconStorage) + "Nocterra.png", "SHELF_NOCTERRA_DESC",
          "SHELF_LEAVE_FOR_NOCTERRA", "PLAY", server + "/nocterra/api/store"}},
        {QuorrelGame::Kindlewood,
         {"Kindlewood", std::string(IconStorage) + "Kindlewood.png", "SHELF_KINDLEWOOD_DESC",
          "SHELF_LEAVE_FOR_KINDLEWOOD", "PLAY", "https://www.kindlewoodgame.com"}},
        {QuorrelGame::Plumaro,
         {"Corvane", std::string(IconStorage) + "Corvane.png", "SHELF_CORVANE_DESC",
          "SHELF_LEAVE_FOR_CORVANE", "PLAY", "https://www.quorrel.com/corvane"}},
    };
    // With the host's row gone, Row and Icon return null for the host game, so it can be neither
    // pressed nor marked.
    std::erase_if(rows, [](const auto& row) { return row.first == Constants::VerrinConstants::GAME_TYPE; });
    return rows;
}

void MenuShelfTemplateView::Init(ShelfAppIconTemplate::Factory* iconFactory,
                                 ILocalisationProvider* localisation,
                                 Stagehold::PlatformSettingsManager* platformSettings,
                                 Managers::PlayerInventory* playerInventory, AnalyticsManager* analytics,
                                 IAudioController* audioController, IDialogManager* dialogManager) {
    _iconFactory = iconFactory;
    _localisation = localisation;
    _platformSettings = platformSettings;
    _playerInventory = playerInventory;
    _analytics = analytics;
    _audioController = audioController;
    _dialogManager = dialogManager;
    LoadOffScreen();
}

std::string MenuShelfTemplateView::Text(const std::string& key) const {
    return _localisation != nullptr ? _localisation->GetString(key) : key;
}

void MenuShelfTemplateView::Play(const std::vector<std::string>& events) {
    if (_audioController == nullptr) return;
    for (const std::string& event : events) _audioController->PlayAudioEvent(event);
}

// The pointer leads into _appData and holds only while that list lives unchanged; OnPlayPressed
// copies what it needs past the call.
const MenuShelfTemplateView::AppLinkData* MenuShelfTemplateView::Row(QuorrelGame game) const {
    for (const auto& [key, row] : _appData)
        if (key == game) return &row;
    return nullptr;
}

// Null both for a game whose icon was never made and for one whose icon has since been destroyed,
// so callers check each time.
ShelfAppIconTemplate* MenuShelfTemplateView::Icon(QuorrelGame game) const {
    for (const auto& [key, icon] : _iconButtons)
        if (key == game) return icon.get();
    return nullptr;
}

// A claim is an entry of exactly 1; a missing entry or another value reads as unclaimed. So does a
// missing inventory or bucket, which lets a marker appear without save data, but ClaimReward tests
// for the bucket itself before it pays.
bool MenuShelfTemplateView::Claimed(QuorrelGame game) const {
    const Data::UserBucket* bucket =
        _playerInventory != nullptr ? _playerInventory->UserBucketData() : nullptr;
    if (bucket == nullptr) return false;
    const auto found = bucket->shelfRewards.find(game);
    return found != bucket->shelfRewards.end() && found->second == 1;
}

void MenuShelfTemplateView::onStart() {
    UIViewVGP::onStart();
    _rewardActive = false;
    _activeAppIcon = QuorrelGame::Wavendel;
    _appData = BuildAppData();
    CreateIconButtons();
    // Both stay hidden until a press on an icon decides what they show.
    shelf_menu::ShowObject(EventDescription.get(), false);
    shelf_menu::ShowObject(PlayButton.get(), false);
    if (eng::RichLabel* description = GameDescription.get()) description->text = Text("SHELF_INTRO");
}

void MenuShelfTemplateView::CreateIconButtons() {
    for (const auto& [game, row] : _appData) {
        ShelfAppIconTemplate* icon = nullptr;
        if (_iconFactory != nullptr) {
            try {
                icon = &_iconFactory->Create();
            } catch (const std::exception& error) {
                eng::logError(std::string("[MenuShelfTemplateView] An icon could not be made: ") +
                              error.what());
                // One icon that fails leaves the others in place; its row stays in _appData and is
                // still fetched below.
                continue;
            }
        } else {
            eng::SceneObject& made = eng::engine().createObject(ShelfAppIconTemplate::TemplateName);
            ShelfAppIconTemplate::BuildTemplate(made);
            icon = made.getComponentInChildren<ShelfAppIconTemplate>(true);
        }
        if (icon == nullptr) continue;
        // Transparent until FetchIconTexture sets a picture and alpha 1; after a failed download
        // the image stays invisible but its button still works.
        if (eng::Image* image = icon->IconImage.get()) image->color.a = 0.0f;
        // If the icon component sits below another object, that parent is what moves into the
        // container, and the icon is set at its origin.
        eng::SceneObject& holder =
            icon->sceneObject().parent() != nullptr ? *icon->sceneObject().parent() : icon->sceneObject();
        if (eng::SceneObject* container = IconContainer.get()) holder.setParent(container, false);
        holder.transform().setLocalScale({1.0f, 1.0f, 1.0f});
        icon->sceneObject().transform().setLocalPosition({0.0f, 0.0f, 0.0f});
        icon->ActivateRewardPopup(false);
        icon->ActivateEventBubble(false, std::nullopt, _localisation);
        _iconButtons.emplace_back(game, eng::Ref<ShelfAppIconTemplate>(icon));
    }
    // A second pass, because a fetch looks its icon up in _iconButtons and ends in a refresh of
    // the whole list. Rows without an icon are fetched too: the Kindlewood row's fetch has to end
    // for the menu to open, icon or not.
    for (const auto& [game, row] : _appData)
        Quorrel::Awaiting::Forget(startTask(FetchIconTexture(game, row.IconImageLink)));
}

eng::Task<> MenuShelfTemplateView::FetchIconTexture(QuorrelGame game, std::string address) {
    struct Fetch {
        bool done = false;
        bool ok = false;
    };
    // Shared with the callback, which can run after this task has ended with the view and then
    // still writes to live memory.
    auto fetch = std::make_shared<Fetch>();
    eng::HttpRequest request;
    request.url = address;
    request.read = eng::HttpReadMode::Bytes;
    eng::httpClient().send(std::move(request), [fetch](const eng::HttpResponse& answer) {
        fetch->ok = answer.isSuccess() && !answer.bytes.empty();
        fetch->done = true;
    });
    // The wait reads the fetch through a plain pointer (the frame's `fetch` keeps it): g++ 12 destroys a
    // co_await operand's temporaries twice, which a copy of the shared pointer would not survive.
    const Fetch* watched = fetch.get();
    co_await eng::waitUntil([watched] { return watched->done; }, destroyToken());

    ShelfAppIconTemplate* icon = Icon(game);
    if (fetch->ok && icon != nullptr) {
        // Headless, the picture's pixels are not decoded: the icon shows a texture standing for it.
        eng::SpriteDefinition definition;
        definition.name = address;
        definition.rect = {0, 0, 1, 1};
        auto sprite =
            std::make_shared<eng::Sprite>(definition, std::make_shared<eng::Texture>(address, 1, 1));
        if (eng::Image* image = icon->IconImage.get()) {
            image->sprite = std::move(sprite);
            image->color.a = 1.0f;
        }
    } else if (!fetch->ok) {
        eng::logWarning("Shelf App Icon '" + Stagehold::QuorrelGameName(game) + "' failed to load from server.");
    }
    if (icon != nullptr) {
        if (eng::Button* button = icon->Button.get()) {
            // Wired after a failed download as well, so the game stays selectable. Clearing first
            // leaves OnIconPressed as the one click handler, and the reference in it yields null
            // once the view is gone.
            button->onClick.clear();
            const eng::Ref<MenuShelfTemplateView> self(this);
            button->onClick += [self, game] {
                if (MenuShelfTemplateView* view = self.get()) view->OnIconPressed(game);
            };
        }
    }
    // Set on success and failure alike. Fetches that end before this one call RefreshMenu to no
    // effect; those that end after it refresh the menu again.
    if (game == QuorrelGame::Kindlewood) _pageLoading = false;
    RefreshMenu();
}

void MenuShelfTemplateView::RefreshMenu() {
    // Inert until the last picture fetch the menu waits for has ended.
    if (_pageLoading) return;
    // The marker is dealt out afresh: with this cleared, the first unclaimed game in row order
    // takes it. With Glissom claimed and Mirabow not, and both in the list, Mirabow is marked.
    _rewardActive = false;
    for (const auto& [game, held] : _iconButtons) {
        ShelfAppIconTemplate* icon = held.get();
        if (icon == nullptr) continue;
        RefreshEventBubble(game, *icon);
        RefreshReward(game, *icon);
    }
}

void MenuShelfTemplateView::RefreshEventBubble(QuorrelGame game, ShelfAppIconTemplate& icon) {
    const Stagehold::CalendarItem* item =
        _platformSettings != nullptr ? _platformSettings->GetActiveEventCalendarItem(game) : nullptr;
    const std::optional<Stagehold::CalendarEventType> kind =
        _platformSettings != nullptr ? std::optional(_platformSettings->GetActiveEventTypeForGame(game))
                                     : std::nullopt;
    icon.ActivateEventBubble(item != nullptr, item != nullptr ? kind : std::nullopt, _localisation);
    ShowRewardContainer();
}

// The reward sign on the play button mirrors the selected icon's own marker, not _rewardActive,
// which may belong to another game.
void MenuShelfTemplateView::ShowRewardContainer() {
    const ShelfAppIconTemplate* selected = Icon(_activeAppIcon);
    if (eng::SceneObject* container = RewardPlayButtonContainer.get())
        container->setActive(selected != nullptr && selected->RewardActive());
}

void MenuShelfTemplateView::RefreshReward(QuorrelGame game, ShelfAppIconTemplate& icon) {
    if (_rewardActive) return;
    icon.ActivateRewardPopup(false);
    // Every game's claim counts: a claimed game carries no marker, in this menu or a later one.
    if (_rewardClaimedThisSession || Claimed(game)) return;
    // Means something only while _rewardActive is true; ClaimReward compares the confirmed game
    // with it.
    _activeAppReward = game;
    icon.ActivateRewardPopup(true);
    _rewardActive = true;
}

void MenuShelfTemplateView::OnIconPressed(QuorrelGame game) {
    // Leaves before anything changes for the selected game or one without an icon, so no sound
    // plays and no icon bounces.
    if (game == _activeAppIcon || Icon(game) == nullptr) return;
    const AppLinkData* row = Row(game);
    if (row == nullptr) return;
    if (eng::Image* art = FeatureArtContainer.get()) {
        const auto found = FeatureArt.find(game);
        art->sprite = found != FeatureArt.end() ? found->second : nullptr;
    }
    if (eng::RichLabel* description = GameDescription.get()) description->text = Text(row->BodyText);

    using Constants::VerrinConstants;
    const Stagehold::CalendarItem* item =
        _platformSettings != nullptr ? _platformSettings->GetActiveEventCalendarItem(game) : nullptr;
    eng::RichLabel* eventText = EventDescription.get();
    if (item != nullptr && VerrinConstants::GAME_TYPE != QuorrelGame::Plumaro) {
        const bool english =
            _localisation != nullptr && _localisation->Language() == eng::SystemLanguage::English;
        // The calendar's own text is used only when the language is English and the text is filled
        // in; otherwise a fallback or nothing takes its place.
        const bool ownDescription = english && !item->eventDesc.empty();
        std::string text;
        bool shown = true;
        if (game == VerrinConstants::GAME_TYPE || game == QuorrelGame::Nocterra) {
            // An event falls back to EVENT_DESC with the generic event name filled in, a weekend
            // bonus to a key made from its id: an id of "spring" looks for spring_DESC and gives
            // empty text if that is missing.
            if (item->type == "event") {
                text = ownDescription ? item->eventDesc
                                      : (_localisation != nullptr
                                             ? _localisation->GetString("EVENT_DESC", {Text("EVENT_GENERIC")})
                                             : "EVENT_DESC");
            } else if (item->type == "weekendBonus") {
                const std::string key = item->id + "_DESC";
                text = ownDescription
                           ? item->eventDesc
                           : (_localisation != nullptr && _localisation->ContainsString(key) ? Text(key)
                                                                                             : std::string());
            }
        } else {
            // The other games have no fallback: without an English text of its own the event line
            // is hidden.
            text = ownDescription ? item->eventDesc : std::string();
            shown = ownDescription;
        }
        if (eventText != nullptr) {
            eventText->text = text;
            eventText->sceneObject().setActive(shown);
        }
    } else {
        shelf_menu::ShowObject(eventText, false);
    }

    shelf_menu::ShowObject(PlayButton.get(), true);
    // The old icon must bounce down before _activeAppIcon changes, as that field is the one record
    // of it; ShowRewardContainer below needs the new value.
    if (ShelfAppIconTemplate* previous = Icon(_activeAppIcon)) previous->ButtonBounceDown();
    _activeAppIcon = game;
    if (ShelfAppIconTemplate* selected = Icon(game)) selected->ButtonBounceUp();
    ShowRewardContainer();
    Play({"GUI/Button_Activate"});
}

void MenuShelfTemplateView::OnPlayPressed() {
    Play({"GUI/Button_Activate"});
    const QuorrelGame game = _activeAppIcon;
    const AppLinkData* row = Row(game);
    if (row == nullptr || _dialogManager == nullptr) return;
    // Copied, as the dialog is answered later, when the selection may have moved and the row may
    // have gone with the view.
    const std::string address = row->ButtonLinkURL;
    const eng::Ref<MenuShelfTemplateView> self(this);
    _dialogManager->OpenBasicDialog(
        Text(row->LeaveText),
        [self, game, address] {
            // The claim comes first, so it is recorded before the player leaves for the page. If
            // the view has gone, nothing is claimed but the page still opens.
            if (MenuShelfTemplateView* view = self.get()) view->ClaimReward(game);
            eng::engine().application().openUrl(address);
        },
        [] {}, nullptr);
}

void MenuShelfTemplateView::ClaimReward(QuorrelGame game) {
    // Pays only for the marked game. With the marker on Glissom, confirming Mirabow opens its page
    // and earns nothing; nor does a second confirmation, since the claim sets both the flag and
    // the saved entry.
    if (_rewardClaimedThisSession || !_rewardActive || game != _activeAppReward || Claimed(game)) return;
    if (_playerInventory == nullptr || _playerInventory->UserBucketData() == nullptr) return;
    // Recorded and paid in one call: a kill keeps both or neither.
    _playerInventory->UserBucketData()->shelfRewards[game] = 1;
    // Never reset in this view, so one menu pays at most once; RefreshMenu then takes the marker
    // away and gives it to no other game.
    _rewardClaimedThisSession = true;
    const std::string name = Stagehold::QuorrelGameName(game);
    _playerInventory->ModifyHC(HCReward, "shelfReward__ app: " + name, 1);
    if (_analytics != nullptr) {
        const Quorrel::Groundwell::Managers::Analytics::EventParameter parameter("AppLinkClicked", name);
        Quorrel::Groundwell::Managers::Analytics::AnalyticsExtensions::LogEventHCSource(
            *_analytics, HCReward, "ShelfReward", {&parameter, 1});
    }
    RefreshMenu();
    Play({"GUI/Button_Activate", "Player/Receive_Reward"});
}

MenuShelfTemplateView& MenuShelfTemplateView::BuildScene(eng::Scene& scene) {
    using eng::UiBuilder;
    eng::SceneObject& root = UiBuilder::makeRoot(scene, SceneName);
    auto& view = root.addComponent<MenuShelfTemplateView>();
    eng::SceneObject& content = UiBuilder::makeRect(root, "Content", {0.5f, 0.5f}, {1000, 1600});
    view.rootContainer = content;
    view.IconContainer = UiBuilder::makeRect(content, "Icons", {0.5f, 0.85f}, {1000, 260});
    eng::SceneObject& art = UiBuilder::makeRect(content, "FeatureArt", {0.5f, 0.55f}, {900, 500});
    view.FeatureArtContainer = art.addComponent<eng::Image>();
    view.GameDescription = UiBuilder::makeRichLabel(content, "GameDescription", {0.5f, 0.3f}, {850, 200});
    view.EventDescription = UiBuilder::makeRichLabel(content, "EventDescription", {0.5f, 0.2f}, {850, 120});
    eng::SceneObject& play = UiBuilder::makeRect(content, "PlayButton", {0.5f, 0.08f}, {400, 130});
    play.addComponent<eng::Image>();
    view.PlayButton = play.addComponent<eng::Button>();
    view.PlayButton->onClick.add(eng::bind(&view, &MenuShelfTemplateView::OnPlayPressed));
    // A child of the play button, so it is hidden together with it whatever its own state.
    view.RewardPlayButtonContainer = UiBuilder::makeRect(play, "Reward", {0.9f, 0.8f}, {90, 90});

    auto installer = std::make_unique<Installers::MenuShelfViewInstaller>();
    installer->view = root;
    root.addComponent<MenuSceneContext>().Install(std::move(installer));
    return view;
}

}  // namespace VerrinGamePlatform::UI
