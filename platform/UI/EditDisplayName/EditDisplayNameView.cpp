/*
 * Edits the player's display name and picture and sends both in one server command. RefreshMenu
 * fills the field and the picture grid from the caller's customActions; a press on an option
 * updates selectedAvatar; Done checks the name and sends it with that picture. Only when the
 * command reports success are the new values passed back through customActions and the social menu
 * opened. Separately, the connection state and the loading of the profanity list decide whether
 * the done button can be pressed. Each service may be null, and the step that needs it is then
 * skipped or falls back.
 */
#include "platform/UI/EditDisplayName/EditDisplayNameView.h"

#include <exception>
#include <memory>
#include <utility>

#include "Gatewise/ServerCommandSystem/Commands/SetDisplayDetails.h"
#include "Gatewise/ServerCommandSystem/IServerCommandFactory.h"
#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "engine/Logging/Log.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Tasks/OperationCanceledException.h"
#include "engine/Text/Strings.h"
#include "engine/UI/Button.h"
#include "engine/UI/RichLabel.h"
#include "engine/UI/TextInput.h"
#include "engine/UI/UiRect.h"
#include "extensions/Awaiting/TaskExtensions.h"
#include "extensions/Text/NameText.h"
#include "platform-server/IPlatformServer.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Sprites/AssetLoader.h"
#include "platform/UI/NameListReader.h"
#include "platform/UI/StaticInterfaceLayer.h"

namespace VerrinGamePlatform::UI {

using Constants::VerrinConstants;
using Quorrel::Extensions::NameText;

namespace {

// The grid's cells: six avatars a row.
constexpr int AvatarColumns = 6;
constexpr float AvatarCell = 150.0f;

}  // namespace

void EditDisplayNameView::Init(DisplayImageOptionTemplate::Factory* avatarFactory,
                               Sprites::AssetLoader* assetLoader, ILocalisationProvider* localisationProvider,
                               IServerCommandFactory* serverCommandFactory,
                               StaticInterfaceLayer* staticInterfaceLayer,
                               Stagehold::IPlatformServer* platformServer) {
    _avatarFactory = avatarFactory;
    _assetLoader = assetLoader;
    _localisationProvider = localisationProvider;
    _serverCommandFactory = serverCommandFactory;
    _staticInterfaceLayer = staticInterfaceLayer;
    _platformServer = platformServer;
    // Takes the current state once here; the subscription made in onStart is a separate step. No
    // platform server counts as offline.
    SetUpMenuOnlineStatus(_platformServer != nullptr && _platformServer->IsDeviceConnectedToANetwork() &&
                          _platformServer->IsOnline());
}

void EditDisplayNameView::onStart() {
    UIViewVGP::onStart();
    // The flag keeps the subscription single and tells Dispose whether there is one to remove.
    if (_platformServer != nullptr && !_subscribed) {
        _platformServer->Subscribe(this);
        _subscribed = true;
    }
    LoadOffScreen();
}

void EditDisplayNameView::onDestroy() {
    Dispose();
    UIViewVGP::onDestroy();
}

void EditDisplayNameView::Dispose() {
    // Has to come before the pointer is cleared. Since the flag and the pointers are reset
    // afterwards, a second call does nothing.
    if (_platformServer != nullptr && _subscribed) _platformServer->Unsubscribe(this);
    _subscribed = false;
    _platformServer = nullptr;
    _serverCommandFactory = nullptr;
    _staticInterfaceLayer = nullptr;
    _avatarFactory = nullptr;
    _assetLoader = nullptr;
    _localisationProvider = nullptr;
}

std::string EditDisplayNameView::Text(const std::string& key) const {
    return _localisationProvider != nullptr ? _localisationProvider->GetString(key) : key;
}

void EditDisplayNameView::SetTitle(const std::string& text) {
    if (eng::RichLabel* title = titleText.get()) title->text = text;
}

void EditDisplayNameView::RefreshMenu() {
    if (eng::RichLabel* placeholder = placeholderText.get()) placeholder->text = Text("ENTER_DISPLAY_NAME");
    eng::TextInput* input = inputField.get();
    if (input != nullptr) input->setTextWithoutNotify("");
    SetTitle(Text("EDIT_PROFILE_INSTRUCTION"));
    if (eng::RichLabel* tutorial = tutorialText.get()) tutorial->text = Text("EDIT_PROFILE_TUTORIAL");

    // A missing or empty action gives an empty string, which the code below treats as no name or
    // no picture.
    const auto ask = [this](const char* name) {
        const auto found = customActions.find(name);
        return found != customActions.end() && found->second ? found->second("") : std::string();
    };
    const std::string userName = ask("getUserName");
    // A player still on the default name gets an empty field, not the default as an entry.
    if (input != nullptr && userName != VerrinConstants::defaultUserName)
        input->setTextWithoutNotify(RemoveEmojis(userName));

    std::string defaultAvatar = ask("getDisplayPicture");
    for (const auto& [backingKey, avatars] : VerrinConstants::Avatars())
        for (const std::string& avatarID : avatars) {
            // Options already made are kept, so refreshing again adds only those whose id is not
            // yet in the map.
            if (!AvatarButtons.count(avatarID)) MakeAvatarOption(backingKey, avatarID);
            // When the caller reports no picture, the first listed avatar becomes the selection.
            if (defaultAvatar.empty()) defaultAvatar = avatarID;
        }
    // Comes after the loop because only an id already in AvatarButtons can become selectedAvatar.
    OnAvatarButtonPressed(defaultAvatar);
    startRoutine(ScrollToAvatar(defaultAvatar));
}

void EditDisplayNameView::MakeAvatarOption(const std::string& backingKey, const std::string& avatarID) {
    if (_avatarFactory == nullptr) return;
    DisplayImageOptionTemplate* option = nullptr;
    try {
        option = &_avatarFactory->Create();
    } catch (const std::exception& error) {
        // One option that fails is logged and left out, and the loop in RefreshMenu goes on with
        // the next.
        eng::logError("[EditDisplayNameView] The avatar option " + avatarID +
                      " could not be made: " + error.what());
        return;
    }
    eng::SceneObject* top = option->root.get();
    if (top == nullptr) top = &option->sceneObject();
    top->setParent(panelContainer.get(), false);
    // The cell comes from the number of options already stored, so a failed one leaves no gap. The
    // ninth option has index 8: column 2, row 1, hence x = 300 and y = -150, with rows running
    // downwards.
    const int index = static_cast<int>(AvatarButtons.size());
    if (auto* rect = top->getComponent<eng::UiRect>())
        rect->setAnchoredPosition({static_cast<float>(index % AvatarColumns) * AvatarCell,
                                   -static_cast<float>(index / AvatarColumns) * AvatarCell});
    if (_assetLoader != nullptr) {
        option->SetBackground(_assetLoader->GetFriendAvatar(backingKey));
        option->SetForeground(_assetLoader->GetFriendAvatar(avatarID));
    }
    option->avatarID = avatarID;
    // The option holds the view by Ref, so a press that arrives after the view is gone is ignored.
    const eng::Ref<EditDisplayNameView> self(this);
    option->onButtonPressed = [self](const std::string& id) {
        if (EditDisplayNameView* view = self.get()) view->OnAvatarButtonPressed(id);
    };
    AvatarButtons[avatarID] = eng::Ref<DisplayImageOptionTemplate>(option);
}

// The id is taken by value because the routine outlives the caller's string, a local of
// RefreshMenu. Everything is looked up after the wait, since options and containers may have gone
// by then.
eng::Routine EditDisplayNameView::ScrollToAvatar(std::string avatarID) {
    eng::WaitForSeconds wait{0.1f};
    co_yield std::move(wait);
    const auto found = AvatarButtons.find(avatarID);
    DisplayImageOptionTemplate* option = found != AvatarButtons.end() ? found->second.get() : nullptr;
    eng::SceneObject* panel = panelContainer.get();
    eng::SceneObject* window = scrollviewWindow.get();
    if (option == nullptr || panel == nullptr || window == nullptr) co_return;
    eng::SceneObject* top = option->root.get();
    if (top == nullptr) top = &option->sceneObject();
    auto* panelRect = panel->getComponent<eng::UiRect>();
    auto* windowRect = window->getComponent<eng::UiRect>();
    auto* topRect = top->getComponent<eng::UiRect>();
    if (panelRect == nullptr || windowRect == nullptr || topRect == nullptr) co_return;
    // Only y moves. With a window 600 high and an option at y = -450, the panel goes to -300 + 450
    // = 150; an option in the next row, at -600, gives 300.
    panelRect->setAnchoredPosition(
        {panelRect->anchoredPosition().x, -windowRect->sizeDelta().y / 2.0f - topRect->anchoredPosition().y});
}

void EditDisplayNameView::OnAvatarButtonPressed(const std::string& avatarID) {
    for (auto& [id, held] : AvatarButtons)
        if (DisplayImageOptionTemplate* option = held.get()) option->SetSelected(id == avatarID);
    // An unknown id clears every mark but leaves the previous selectedAvatar in place.
    if (AvatarButtons.count(avatarID)) selectedAvatar = avatarID;
}

std::string EditDisplayNameView::RemoveEmojis(std::string_view text) {
    return NameText::RemoveEmojis(text);
}

// Returns the localisation key of the first rule broken, or nothing when the name passes, so the
// order of the checks decides which message the player sees. Profanity is searched anywhere in the
// lowercased name, and list entries are compared as they stand; the reserved name is matched with
// its exact case.
std::optional<std::string> EditDisplayNameView::InvalidNameMessage(std::string_view name,
                                                                   const std::vector<std::string>& swears,
                                                                   std::size_t minLength,
                                                                   std::size_t maxLength) {
    const std::string lower = eng::toLowerInvariant(name);
    for (const std::string& swear : swears)
        if (lower.find(swear) != std::string::npos) return std::string("EDIT_PROFILE_INVALID_PROFANITY");
    if (NameText::HasMarkupTag(name)) return std::string("EDIT_PROFILE_INVALID_SPECIAL");
    if (name.find(VerrinConstants::QUORREL_NAME) != std::string_view::npos)
        return std::string("EDIT_PROFILE_INVALID_QUORREL");
    // The lower bound is exclusive: with minLength 1 and maxLength 15, lengths 2 to 15 pass.
    const std::size_t length = NameText::Length(name);
    if (length > maxLength) return std::string("EDIT_PROFILE_INVALID_LONG");
    if (length <= minLength) return std::string("EDIT_PROFILE_INVALID_SHORT");
    return std::nullopt;
}

void EditDisplayNameView::OnDoneButtonPressed() {
    eng::TextInput* input = inputField.get();
    // The stripped text is what gets checked and sent; the field itself is not rewritten.
    const std::string name = RemoveEmojis(input != nullptr ? input->text() : std::string());
    // A negative limit becomes 0, because converted directly to size_t it would turn into a huge
    // number.
    const auto clamp = [](int limit) { return static_cast<std::size_t>(limit < 0 ? 0 : limit); };
    if (const std::optional<std::string> message =
            InvalidNameMessage(name, swears, clamp(minNameLength), clamp(maxNameLength))) {
        // Ends the previous countdown, so each message stays for its full time.
        if (flashRoutine) stopRoutine(*flashRoutine);
        SetTitle(Text(*message));
        flashRoutine = startRoutine(PutInstructionBack());
        return;
    }
    if (_serverCommandFactory == nullptr) {
        eng::logWarning("[EditDisplayNameView] No server commands; the display name is not sent");
        return;
    }
    const eng::Ref<EditDisplayNameView> self(this);
    // Copied now, so the success handler reports the picture that was sent even if another option
    // is pressed before the answer arrives.
    const std::string avatar = selectedAvatar;
    auto command = _serverCommandFactory->SetDisplayDetails(
        name, avatar,
        [self, name, avatar](Stagehold::ServerCommands::ServerCommand&) {
            eng::logInfo("set display successful");
            if (EditDisplayNameView* view = self.get()) view->OnDisplayDetailsSet(name, avatar);
        },
        [](Stagehold::ServerCommands::ServerCommand&) { eng::logWarning("set display unsuccessful"); });
    if (command == nullptr) return;
    // Counts commands about to be executed, whatever their outcome; refused names and a null
    // command do not reach this line.
    ++_changesSent;
    command->Execute();
}

void EditDisplayNameView::OnDisplayDetailsSet(const std::string& name, const std::string& avatar) {
    const auto call = [this](const char* action, const std::string& value) {
        const auto found = customActions.find(action);
        if (found != customActions.end() && found->second) found->second(value);
    };
    call("setUserName", name);
    call("setDisplayPicture", avatar);
    if (_staticInterfaceLayer != nullptr) _staticInterfaceLayer->OpenSocialMenu();
}

eng::Routine EditDisplayNameView::PutInstructionBack() {
    eng::WaitForSeconds wait{ErrorSeconds};
    co_yield std::move(wait);
    flashRoutine.reset();
    SetTitle(Text("EDIT_PROFILE_INSTRUCTION"));
}

void EditDisplayNameView::SetUpMenuOnlineStatus(bool isOnline) {
    // Stored before the early return, because LoadSwears reads it when the list arrives.
    _online = isOnline;
    // The list comes first: the done button follows the connection once it has loaded.
    if (isOnline && swears.empty()) {
        // The flag prevents a second load when the state is reported online again while one is
        // running. Going offline skips this branch and disables the button at once.
        if (!_loadingSwears) Quorrel::Awaiting::Forget(startTask(LoadSwears()));
        return;
    }
    if (eng::Button* done = doneButton.get()) done->interactable = isOnline;
}

eng::Task<> EditDisplayNameView::LoadSwears() {
    _loadingSwears = true;
    std::optional<std::vector<std::string>> list;
    try {
        list = co_await NameListReader::Load("profanityList", destroyToken());
    } catch (const eng::OperationCanceledException&) {
        // Cancellation leaves without touching the view's members again.
        throw;
    } catch (const std::exception& error) {
        // The button stays as it was; the next change to online tries again.
        _loadingSwears = false;
        eng::logError(std::string("[EditDisplayNameView] The profanity list did not load: ") + error.what());
        co_return;
    }
    _loadingSwears = false;
    if (list) swears = std::move(*list);
    // Uses the latest state, not the one that started the load: if the connection dropped
    // meanwhile, the button stays disabled.
    if (eng::Button* done = doneButton.get()) done->interactable = _online;
}

}  // namespace VerrinGamePlatform::UI
