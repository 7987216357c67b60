#pragma once
// The games page's view of the game: the four shelf interfaces on the game's services. The host gives
// the page's address (the platform settings' web address), this game's and the player's ids, the
// language, plain dialogs, the close request and the focus and rotation events; the rewards pay each
// sibling game's visit reward ("HC_2") once, given and recorded in the user bucket's shelfRewards in the
// same call; the news marks and checks go to the news manager; the newsletter sign-up is one server
// command. Made by the interface root for each opening of the games page; Dispose (or its end) unhooks
// it and leaves it inert, so a scene still holding it for its unload's frame reaches nothing.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Gatewise/Fwd.h"
#include "Groundwell/Fwd.h"
#include "engine/Signals/Connection.h"
#include "platform-server/Fwd.h"
#include "platform/Enumerations/QuorrelGame.h"
#include "platform/Fwd.h"
#include "services/Shelf/IShelfAccount.h"
#include "services/Shelf/IShelfHost.h"
#include "services/Shelf/IShelfNews.h"
#include "services/Shelf/IShelfRewards.h"

namespace VerrinGamePlatform::Managers {
class IDecorationManager;
class NewsManager;
class OrientationHandler;
class PlayerInventory;
}  // namespace VerrinGamePlatform::Managers

namespace VerrinGamePlatform::UI {

class ShelfHostAdapter : public Quorrel::Shelf::IShelfHost,
                         public Quorrel::Shelf::IShelfRewards,
                         public Quorrel::Shelf::IShelfNews,
                         public Quorrel::Shelf::IShelfAccount {
public:
    // The visit reward: two hard currency.
    static constexpr const char* REWARD_ITEM = "HC_2";

    // Each may be missing; the shelf then goes without what needs it.
    struct Services {
        Managers::PlayerInventory* playerInventory = nullptr;
        Managers::IDecorationManager* decorationManager = nullptr;
        IDialogManager* dialogManager = nullptr;
        Managers::OrientationHandler* orientationHandler = nullptr;
        Quorrel::Groundwell::Localisation::ILocalisationProvider* localisationProvider = nullptr;
        Stagehold::PlatformSettingsManager* platformSettingsManager = nullptr;
        Stagehold::ServerCommands::IServerCommandFactory* serverCommandFactory = nullptr;
        Quorrel::Groundwell::Core::FoundationCore* foundationCore = nullptr;
        Managers::NewsManager* newsManager = nullptr;
        // Whether the services are still there (they are the game scene's, and the games page's scene
        // may outlive them by its unload); unset: always. While it reads false the adapter is inert.
        std::function<bool()> alive;
    };

    ShelfHostAdapter(Services services, std::string userId, std::function<void()> requestClose);
    ~ShelfHostAdapter() override;
    ShelfHostAdapter(const ShelfHostAdapter&) = delete;
    ShelfHostAdapter& operator=(const ShelfHostAdapter&) = delete;

    // The names by which the games page knows the maker's games; none for a game it does not list.
    static std::optional<std::string> GameToName(Enumerations::QuorrelGame game);
    // The first game of that exact name, in the page's order.
    static std::optional<Enumerations::QuorrelGame> NameToGame(const std::string& name);

    const Services& GetServices() const { return _services; }
    // Unhooks the focus and rotation events and drops the services and the close request; only a late
    // newsletter answer still shows its message, while the services are there.
    void Dispose();

    // ---- IShelfHost ----
    std::string BaseUrl() const override;
    std::string HostGameId() const override;
    std::string UserId() const override { return _userId; }
    std::string LanguageCode() const override;
    void ShowMessage(const std::string& message) override;
    // The shelf's page asked to be closed.
    void RequestClose() override;

    // ---- IShelfRewards ----
    std::vector<std::string> ClaimedGameIds() const override;
    bool TryClaimGameReward(const std::string& gameId) override;
    bool EarlyAccessRewardClaimed() const override;
    void GrantEarlyAccessReward() override;

    // ---- IShelfNews ----
    void CheckForNewNews() override;
    void MarkLatestNewsRead() override;

    // ---- IShelfAccount ----
    void SubscribeToNewsletter(const std::string& email, std::function<void()> onSuccess,
                               std::function<void()> onFailure) override;

private:
    bool Alive() const;

    Services _services;
    std::string _userId;
    std::function<void()> _requestClose;
    eng::Connection _focusConnection;
    eng::Connection _orientationConnection;
};

}  // namespace VerrinGamePlatform::UI
