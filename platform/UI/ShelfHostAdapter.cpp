/*
 * Answers the games page's questions and requests by passing them to the game's services,
 * translating between the page's game names and the game's own enum on the way. The services are
 * raw pointers this class does not own, so methods that use them ask Alive first and then check
 * the single pointer they need, falling back to an empty, "en", false or failed answer. Focus and
 * rotation events travel the other way, through two connections made in the constructor. Dispose
 * cuts those connections and clears nearly all the services, after which the same null checks make
 * the calls do nothing.
 */
#include "platform/UI/ShelfHostAdapter.h"

#include <array>
#include <memory>
#include <utility>

#include "Gatewise/ServerCommandSystem/Commands/SubscribeToNewsletterWithListID.h"
#include "Gatewise/ServerCommandSystem/IServerCommandFactory.h"
#include "Groundwell/Core/FoundationCore.h"
#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "engine/Logging/Log.h"
#include "platform-server/PlatformSettingsManager.h"
#include "platform-server/SubscriptionData.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/UserBucket.h"
#include "platform/Managers/DecorationManager.h"
#include "platform/Managers/NewsManager.h"
#include "platform/Managers/OrientationHandler.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/UI/IDialogManager.h"
#include "services/Shelf/ShelfUrlBuilder.h"

namespace VerrinGamePlatform::UI {

namespace {

using Enumerations::QuorrelGame;
using Quorrel::Shelf::ShelfUrlBuilder;

// The games in the page's order: each one's name is the page's name at the same place.
constexpr std::array<QuorrelGame, ShelfUrlBuilder::GameNames.size()> PageGames = {
    QuorrelGame::Glissom,  QuorrelGame::Nocterra, QuorrelGame::Plumaro,  QuorrelGame::Nestory,
    QuorrelGame::Kindlewood, QuorrelGame::Mirabow, QuorrelGame::Tuftmere, QuorrelGame::Wavendel,
    QuorrelGame::Ambrelle, QuorrelGame::Wyrmfell};

}  // namespace

ShelfHostAdapter::ShelfHostAdapter(Services services, std::string userId, std::function<void()> requestClose)
    : _services(services), _userId(std::move(userId)), _requestClose(std::move(requestClose)) {
    // The handlers capture this, so both connections must be cut before the adapter goes; the
    // destructor sees to that through Dispose.
    if (_services.foundationCore != nullptr)
        _focusConnection =
            _services.foundationCore->OnAppFocusChange.connect([this](bool focused) { AppFocusChanged(focused); });
    if (_services.orientationHandler != nullptr)
        _orientationConnection =
            _services.orientationHandler->OnOrientationChange.connect([this](Managers::Orientation orientation) {
                // Anything other than landscape is reported as portrait.
                OrientationChanged(orientation == Managers::Orientation::landscape
                                       ? Quorrel::Shelf::ShelfOrientation::Landscape
                                       : Quorrel::Shelf::ShelfOrientation::Portrait);
            });
}

ShelfHostAdapter::~ShelfHostAdapter() {
    Dispose();
}

void ShelfHostAdapter::Dispose() {
    _focusConnection.disconnect();
    _orientationConnection.disconnect();
    // The dialog manager stays so that ShowMessage still works for a late answer, and alive stays
    // with it because that pointer may be used only while the check passes. A second Dispose, such
    // as the destructor's, carries the same two over again.
    Services kept;
    kept.dialogManager = _services.dialogManager;
    kept.alive = std::move(_services.alive);
    _services = std::move(kept);
    _requestClose = nullptr;
}

// Pairs the two lists by index, so a game added to one needs its counterpart at the same place in
// the other. A linear search is enough for so short a list.
std::optional<std::string> ShelfHostAdapter::GameToName(QuorrelGame game) {
    for (std::size_t i = 0; i < PageGames.size(); ++i)
        if (PageGames[i] == game) return std::string(ShelfUrlBuilder::GameNames[i]);
    return std::nullopt;
}

std::optional<QuorrelGame> ShelfHostAdapter::NameToGame(const std::string& name) {
    for (std::size_t i = 0; i < PageGames.size(); ++i)
        if (ShelfUrlBuilder::GameNames[i] == name) return PageGames[i];
    return std::nullopt;
}

// Asked anew on each call, since the services can go between two calls. It must come before any
// service pointer is followed, as a pointer to a departed service is not null.
bool ShelfHostAdapter::Alive() const {
    return !_services.alive || _services.alive();
}

// ---- Host ----

std::string ShelfHostAdapter::BaseUrl() const {
    if (!Alive()) return {};
    const Stagehold::PlatformSettingsManager* settings = _services.platformSettingsManager;
    return settings != nullptr && settings->Data ? settings->Data->store_url_web : std::string();
}

// Needs no Alive check: it reads only constants. A game the page does not list gives an empty id.
std::string ShelfHostAdapter::HostGameId() const {
    return GameToName(Constants::VerrinConstants::GAME_TYPE).value_or(std::string());
}

std::string ShelfHostAdapter::LanguageCode() const {
    if (!Alive()) return "en";
    return _services.localisationProvider != nullptr ? _services.localisationProvider->LanguageCode() : "en";
}

void ShelfHostAdapter::ShowMessage(const std::string& message) {
    if (!Alive()) return;
    if (_services.dialogManager != nullptr) _services.dialogManager->OpenBasicDialog(message, {}, {}, {});
}

void ShelfHostAdapter::RequestClose() {
    // The close disposes this adapter, which drops the request while it runs.
    const std::function<void()> close = _requestClose;
    // After Dispose the copy is empty and nothing happens. No member is read after the call, as
    // the adapter may already be disposed by then.
    if (close) close();
}

// ---- Rewards ----

std::vector<std::string> ShelfHostAdapter::ClaimedGameIds() const {
    std::vector<std::string> names;
    if (!Alive()) return names;
    const Managers::PlayerInventory* inventory = _services.playerInventory;
    const Data::UserBucket* bucket = inventory != nullptr ? inventory->UserBucketData() : nullptr;
    if (bucket == nullptr) return names;
    // Only the value 1 counts as claimed, and games without a page name are left out: with Plumaro
    // at 1 and Nestory at 0, the result holds Plumaro's name alone.
    for (const auto& [game, claimed] : bucket->shelfRewards)
        if (claimed == 1)
            if (std::optional<std::string> name = GameToName(game)) names.push_back(std::move(*name));
    return names;
}

bool ShelfHostAdapter::TryClaimGameReward(const std::string& gameId) {
    if (!Alive()) return false;
    Managers::PlayerInventory* inventory = _services.playerInventory;
    Data::UserBucket* bucket = inventory != nullptr ? inventory->UserBucketData() : nullptr;
    const std::optional<QuorrelGame> game = NameToGame(gameId);
    if (bucket == nullptr || !game) return false;
    // Looked up with find, because indexing would add an entry for a game merely asked about. The
    // first successful claim stores 1, so the next one for that game stops here and returns false.
    if (const auto found = bucket->shelfRewards.find(*game); found != bucket->shelfRewards.end() && found->second == 1)
        return false;
    // Given and recorded in one call: a kill keeps both or neither.
    inventory->GiveReward(REWARD_ITEM, "");
    bucket->shelfRewards[*game] = 1;
    return true;
}

bool ShelfHostAdapter::EarlyAccessRewardClaimed() const {
    // Reads as claimed when the services are gone, so the page has no reason to offer a reward
    // that could not be given.
    if (!Alive()) return true;
    const auto* decorations = dynamic_cast<const Managers::DecorationManager*>(_services.decorationManager);
    // Without the decoration rules there is nothing to grant.
    return decorations == nullptr || decorations->IsEarlyAccessRewardClaimed();
}

// Does not consult EarlyAccessRewardClaimed, so the caller has to ask that first.
void ShelfHostAdapter::GrantEarlyAccessReward() {
    if (!Alive()) return;
    const auto* decorations = dynamic_cast<const Managers::DecorationManager*>(_services.decorationManager);
    if (decorations == nullptr || _services.playerInventory == nullptr) return;
    _services.playerInventory->GiveItems(decorations->GetEarlyAccessReward(), 1, "");
}

// ---- News ----

void ShelfHostAdapter::CheckForNewNews() {
    if (Alive() && _services.newsManager != nullptr) _services.newsManager->CheckForNewNews();
}

void ShelfHostAdapter::MarkLatestNewsRead() {
    if (Alive() && _services.newsManager != nullptr) _services.newsManager->SetLastNewsItemRead();
}

// ---- Newsletter ----

void ShelfHostAdapter::SubscribeToNewsletter(const std::string& email, std::function<void()> onSuccess,
                                             std::function<void()> onFailure) {
    Stagehold::ServerCommands::IServerCommandFactory* factory = Alive() ? _services.serverCommandFactory : nullptr;
    if (factory == nullptr) {
        if (onFailure) onFailure();
        return;
    }
    // Exactly one of the two runs: the callbacks are shared by the command's two ends.
    auto once = std::make_shared<bool>(false);
    // The callbacks capture the shared flag and the caller's functions but not this, so an answer
    // may arrive after the adapter is gone.
    auto command = factory->SubscribeToNewsletterWithListID(
        email, "en", Constants::VerrinConstants::NEWSLETTER_LIST_ID,
        [once, onSuccess, onFailure](Stagehold::ServerCommands::ServerCommand& done) {
            // exchange returns the old value while setting true: the first end to run sees false
            // and goes on, a later one sees true and leaves.
            if (std::exchange(*once, true)) return;
            const auto result = done.DataAs<Stagehold::SubscriptionData>();
            // An answer that arrives without readable data, or with success unset, counts as a
            // failure.
            if (result && result->success) {
                if (onSuccess) onSuccess();
            } else if (onFailure) {
                onFailure();
            }
        },
        [once, onFailure](Stagehold::ServerCommands::ServerCommand&) {
            if (std::exchange(*once, true)) return;
            if (onFailure) onFailure();
        });
    // With no command nothing will ever answer, so the failure is reported here, through the same
    // flag.
    if (command)
        command->Execute();
    else if (!std::exchange(*once, true) && onFailure)
        onFailure();
}

}  // namespace VerrinGamePlatform::UI
