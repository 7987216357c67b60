/*
 * Creates the game's server commands and connects them to the shared services. A creation method
 * passes the caller's values, callbacks, client and build configuration to a command through
 * make_shared, gives it to the listener by way of Listen and returns it unexecuted. Two of them
 * add behaviour: GetUser hangs a wipe check on the command's event, and SaveUserInAccountProvider
 * wraps the success callback to update the local user-game id. Init has to come before the first
 * creation, because the stored pointers are null until then. The one command executed from here is
 * the logout the account provider asks for.
 */
#pragma once
// The one command factory, generic in the game's save-data and public-data types (those of the typed
// client and the account provider). It hands every command the client and the build configuration,
// registers it with the listener, and logs the client out when the account provider asks for it.
// The listener, the client, the account provider and the build configuration are injected, not owned,
// and outlive the factory and its commands; the save's wrapped callback reaches the account provider
// by address for the same reason. Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Gatewise/ServerCommandSystem/Commands/AddAccount.h"
#include "Gatewise/ServerCommandSystem/Commands/AddFriend.h"
#include "Gatewise/ServerCommandSystem/Commands/AddHC.h"
#include "Gatewise/ServerCommandSystem/Commands/BindQuorrel.h"
#include "Gatewise/ServerCommandSystem/Commands/CheckGlobalNews.h"
#include "Gatewise/ServerCommandSystem/Commands/CheckMailbox.h"
#include "Gatewise/ServerCommandSystem/Commands/CheckNews.h"
#include "Gatewise/ServerCommandSystem/Commands/CouponRedeem.h"
#include "Gatewise/ServerCommandSystem/Commands/CreateMail.h"
#include "Gatewise/ServerCommandSystem/Commands/EraseAccountData.h"
#include "Gatewise/ServerCommandSystem/Commands/GetAccounts.h"
#include "Gatewise/ServerCommandSystem/Commands/GetFriendCode.h"
#include "Gatewise/ServerCommandSystem/Commands/GetFriends.h"
#include "Gatewise/ServerCommandSystem/Commands/GetSession.h"
#include "Gatewise/ServerCommandSystem/Commands/GetSettings.h"
#include "Gatewise/ServerCommandSystem/Commands/GetUser.h"
#include "Gatewise/ServerCommandSystem/Commands/InitialiseHCBalance.h"
#include "Gatewise/ServerCommandSystem/Commands/Login.h"
#include "Gatewise/ServerCommandSystem/Commands/LoginQuorrel.h"
#include "Gatewise/ServerCommandSystem/Commands/LoginQuorrelGetCode.h"
#include "Gatewise/ServerCommandSystem/Commands/LoginQuorrelGetOAuthToken.h"
#include "Gatewise/ServerCommandSystem/Commands/Logout.h"
#include "Gatewise/ServerCommandSystem/Commands/MarkAsRead.h"
#include "Gatewise/ServerCommandSystem/Commands/MarkListAsRead.h"
#include "Gatewise/ServerCommandSystem/Commands/PublicCounterCheck.h"
#include "Gatewise/ServerCommandSystem/Commands/PublicCounterIncrement.h"
#include "Gatewise/ServerCommandSystem/Commands/PublicCountersCheckAll.h"
#include "Gatewise/ServerCommandSystem/Commands/RecoverUser.h"
#include "Gatewise/ServerCommandSystem/Commands/RemoveFriend.h"
#include "Gatewise/ServerCommandSystem/Commands/SaveUser.h"
#include "Gatewise/ServerCommandSystem/Commands/SetDisplayDetails.h"
#include "Gatewise/ServerCommandSystem/Commands/SpendHC.h"
#include "Gatewise/ServerCommandSystem/Commands/SubscribeToNewsletter.h"
#include "Gatewise/ServerCommandSystem/Commands/SubscribeToNewsletterWithListID.h"
#include "Gatewise/ServerCommandSystem/IServerCommandFactory.h"
#include "Gatewise/ServerCommandSystem/ServerCommandListener.h"
#include "Gatewise/ServerData/AccountProvider.h"
#include "engine/Injection/Deps.h"
#include "engine/Logging/Log.h"
#include "engine/Signals/Connection.h"
#include "engine/Text/Format.h"

namespace Stagehold::ServerCommands {

// The method bodies stay in this header because the class is a template and its users must see
// them to instantiate it. The typed client also serves as the IPlatformServer that the commands'
// base class expects.
template <class TGameData, class TPublicData>
class ServerCommandFactory : public IServerCommandFactory {
public:
    using TypedClient = Stagehold::PlatformServer<TGameData, TPublicData>;
    using Provider = Gatewise::AccountProvider<TGameData, TPublicData>;
    using SaveUserCommand = Stagehold::ServerCommands::SaveUser<TGameData, TPublicData>;
    using GetUserCommand = Stagehold::ServerCommands::GetUser<TGameData, TPublicData>;
    using RecoverUserCommand = Stagehold::ServerCommands::RecoverUser<TPublicData>;
    using BuildConfiguration = ServerCommand::BuildConfiguration;
    using Inject = eng::Deps<ServerCommandListener&, TypedClient&, Provider&, BuildConfiguration&>;

    // Leaves the four pointers null; Init must follow before a command is created, since the
    // creation methods dereference them without a check.
    ServerCommandFactory() = default;
    ServerCommandFactory(ServerCommandListener& listener, TypedClient& client, Provider& accountProvider,
                         const BuildConfiguration& build);
    // The logout handler holds this factory's address, which would be wrong for an object that had
    // moved; declaring the copy deleted also suppresses the implicit move.
    ServerCommandFactory(const ServerCommandFactory&) = delete;
    ServerCommandFactory& operator=(const ServerCommandFactory&) = delete;

    // Keeps the four and hears the account provider's logout request for as long as the factory lives.
    void Init(ServerCommandListener& listener, TypedClient& client, Provider& accountProvider,
              const BuildConfiguration& build);

    // Method names hide the command classes of the same name within this scope, hence the fully
    // qualified types here and in the bodies below.
    std::shared_ptr<Stagehold::ServerCommands::GetAccounts> GetAccounts(CommandCallback onSuccess,
                                                                        CommandCallback onFail) override;
    // The account details come by reference and go straight to the command's constructor; the
    // factory keeps no copy.
    std::shared_ptr<Stagehold::ServerCommands::AddAccount> AddAccount(
        const Stagehold::UserAccountStruct& userAccount, CommandCallback onSuccess,
        CommandCallback onFail) override;
    std::shared_ptr<::EraseAccountData> EraseAccountData(CommandCallback onSuccess,
                                                         CommandCallback onFail) override;
    // Both AddHC overloads have to be overridden: leaving one out would keep the class abstract,
    // and declaring one hides the base's other from callers that use the concrete type.
    std::shared_ptr<Stagehold::ServerCommands::AddHC> AddHC(const std::string& source, std::int32_t amount,
                                                            CommandCallback onSuccess,
                                                            CommandCallback onFail) override;
    std::shared_ptr<Stagehold::ServerCommands::AddHC> AddHC(const std::string& source, std::int32_t amount,
                                                            std::int64_t lastTransaction,
                                                            CommandCallback onSuccess,
                                                            CommandCallback onFail) override;
    std::shared_ptr<Stagehold::ServerCommands::CheckMailbox> CheckMailbox(CommandCallback onSuccess,
                                                                          CommandCallback onFail) override;
    std::shared_ptr<Stagehold::ServerCommands::CreateMail> CreateMail(const std::string& mailBody,
                                                                      CommandCallback onSuccess,
                                                                      CommandCallback onFail) override;
    std::shared_ptr<Stagehold::ServerCommands::CheckNews> CheckNews(CommandCallback onSuccess,
                                                                    CommandCallback onFail) override;
    std::shared_ptr<Stagehold::ServerCommands::CheckGlobalNews> CheckGlobalNews(
        CommandCallback onSuccess, CommandCallback onFail) override;
    std::shared_ptr<Stagehold::ServerCommands::CouponRedeem> CouponRedeem(const std::string& couponCode,
                                                                          CommandCallback onSuccess,
                                                                          CommandCallback onFail) override;
    std::shared_ptr<Stagehold::ServerCommands::GetSession> GetSession(CommandCallback onSuccess,
                                                                      CommandCallback onFail) override;
    std::shared_ptr<Stagehold::ServerCommands::GetSettings> GetSettings(CommandCallback onSuccess,
                                                                        CommandCallback onFail) override;
    // startBalance is passed on unchecked, so zero or a negative number reaches the command as
    // given.
    std::shared_ptr<Stagehold::ServerCommands::InitialiseHCBalance> InitialiseHCBalance(
        const std::string& source, std::int32_t startBalance, CommandCallback onSuccess,
        CommandCallback onFail) override;
    // The optional arguments have no defaults: a caller without a value passes std::nullopt
    // explicitly.
    std::shared_ptr<Stagehold::ServerCommands::Login> Login(
        const std::string& deviceID, const std::optional<std::string>& userID,
        const std::optional<std::string>& storeUserID, std::int32_t socialType,
        const std::optional<std::string>& accessToken, const std::optional<std::string>& name,
        const std::optional<std::string>& email, CommandCallback onSuccess, CommandCallback onFail) override;
    std::shared_ptr<Stagehold::ServerCommands::LoginQuorrel> LoginQuorrel(const std::string& userID,
                                                                          CommandCallback onSuccess,
                                                                          CommandCallback onFail) override;
    std::shared_ptr<Stagehold::ServerCommands::LoginQuorrelGetCode> LoginQuorrelGetCode(
        const std::string& userID, CommandCallback onSuccess, CommandCallback onFail) override;
    // The login steps are not linked here: no result of one command is fed to another, so the
    // caller supplies code itself.
    std::shared_ptr<Stagehold::ServerCommands::LoginQuorrelGetOAuthToken> LoginQuorrelGetOAuthToken(
        const std::string& userID, const std::string& code, const std::string& redirectUri,
        const std::string& grantType, CommandCallback onSuccess, CommandCallback onFail) override;
    std::shared_ptr<Stagehold::ServerCommands::BindQuorrel> BindQuorrel(const std::string& accessToken,
                                                                        CommandCallback onSuccess,
                                                                        CommandCallback onFail) override;
    // HandleLogoutRequested goes through this method too, so a change here affects the provider's
    // logout as well as the game's.
    std::shared_ptr<Stagehold::ServerCommands::Logout> Logout(CommandCallback onSuccess,
                                                              CommandCallback onFail) override;
    std::shared_ptr<Stagehold::ServerCommands::MarkAsRead> MarkAsRead(std::int32_t id,
                                                                      CommandCallback onSuccess,
                                                                      CommandCallback onFail) override;
    // The vector is not inspected here; an empty list still produces a command.
    std::shared_ptr<Stagehold::ServerCommands::MarkListAsRead> MarkListAsRead(
        const std::vector<std::int32_t>& ids, CommandCallback onSuccess, CommandCallback onFail) override;
    std::shared_ptr<Stagehold::ServerCommands::PublicCounterCheck> PublicCounterCheck(
        const std::string& counterKey, CommandCallback onSuccess, CommandCallback onFail) override;
    std::shared_ptr<Stagehold::ServerCommands::PublicCounterIncrement> PublicCounterIncrement(
        const std::string& counterKey, std::int32_t increment, CommandCallback onSuccess,
        CommandCallback onFail) override;
    std::shared_ptr<Stagehold::ServerCommands::PublicCountersCheckAll> PublicCountersCheckAll(
        CommandCallback onSuccess, CommandCallback onFail) override;
    std::shared_ptr<Stagehold::ServerCommands::SpendHC> SpendHC(const std::string& item, std::int32_t cost,
                                                                std::int32_t quantity,
                                                                CommandCallback onSuccess,
                                                                CommandCallback onFail) override;
    std::shared_ptr<Stagehold::ServerCommands::SpendHC> SpendHC(const std::string& item, std::int32_t cost,
                                                                std::int32_t quantity,
                                                                std::int64_t lastTransaction,
                                                                CommandCallback onSuccess,
                                                                CommandCallback onFail) override;
    // This command takes no list id; the method below is the one that names a list.
    std::shared_ptr<Stagehold::ServerCommands::SubscribeToNewsletter> SubscribeToNewsletter(
        const std::string& email, const std::string& language, CommandCallback onSuccess,
        CommandCallback onFail) override;
    std::shared_ptr<Stagehold::ServerCommands::SubscribeToNewsletterWithListID>
    SubscribeToNewsletterWithListID(const std::string& email, const std::string& language,
                                    std::int32_t listId, CommandCallback onSuccess,
                                    CommandCallback onFail) override;
    std::shared_ptr<Stagehold::ServerCommands::SetDisplayDetails> SetDisplayDetails(
        const std::string& displayName, const std::string& displayPicture, CommandCallback onSuccess,
        CommandCallback onFail) override;
    std::shared_ptr<Stagehold::ServerCommands::GetFriends> GetFriends(CommandCallback onSuccess,
                                                                      CommandCallback onFail) override;
    std::shared_ptr<Stagehold::ServerCommands::GetFriendCode> GetFriendCode(CommandCallback onSuccess,
                                                                            CommandCallback onFail) override;
    std::shared_ptr<Stagehold::ServerCommands::AddFriend> AddFriend(const std::string& friendCode,
                                                                    CommandCallback onSuccess,
                                                                    CommandCallback onFail) override;
    std::shared_ptr<Stagehold::ServerCommands::RemoveFriend> RemoveFriend(const std::string& friendUserID,
                                                                          CommandCallback onSuccess,
                                                                          CommandCallback onFail) override;

    // A user game the server reports reset marks the game data as wiped before it loads (before the
    // restart the flag brings), so the game's start-up answers the wipe once the save has loaded.
    std::shared_ptr<ServerCommand> GetUser(CommandCallback onSuccess, CommandCallback onFail) override;

    // Returned as the base type, though the object is a RecoverUserCommand, which depends on the
    // public-data type but not on the game-data type.
    std::shared_ptr<ServerCommand> RecoverUser(const std::string& deviceID, CommandCallback onSuccess,
                                               CommandCallback onFail) override;

    // Uploads the account provider's records with its game data as serialised now: every attempt sends
    // these buckets, and the records as they are when it is sent. On success the local user-game id
    // follows the server's before the caller hears of it.
    std::shared_ptr<ServerCommand> SaveUserInAccountProvider(std::int32_t expectedServerVersion,
                                                             const SaveUserSuccess& onSuccess,
                                                             CommandCallback onFail) override;

    // Not part of the interface, so callers need the concrete factory type. The command receives
    // raw pointers to the user and user game, which must stay valid while attempts may still run.
    // The buckets arrive already serialised, as text or as an empty optional.
    std::shared_ptr<SaveUserCommand> SaveUser(const Stagehold::User* user,
                                              Stagehold::UserGame<TPublicData>* userGame,
                                              std::optional<std::string> userGameBucketsJson,
                                              std::int32_t expectedServerVersion, CommandCallback onSuccess,
                                              CommandCallback onFail);
    // The same command built from the game-data object in place of text, with returnUser stated by
    // the caller. Seven arguments select this overload, six the other.
    std::shared_ptr<SaveUserCommand> SaveUser(const Stagehold::User* user,
                                              Stagehold::UserGame<TPublicData>* userGame,
                                              const TGameData* userGameBuckets, bool returnUser,
                                              std::int32_t expectedServerVersion, CommandCallback onSuccess,
                                              CommandCallback onFail);

    // Registers a command built elsewhere with the listener.
    void ListenToCommandLifeCycle(const std::shared_ptr<ServerCommand>& command);

private:
    // Takes the command as its own class and gives the same pointer back, so a creation method can
    // register and return it in one expression with the type intact.
    template <class T>
    std::shared_ptr<T> Listen(std::shared_ptr<T> command) {
        // Registration happens before the caller gets the command, and so before Execute. An
        // offline answer can arrive inside Execute, and a listener added afterwards would miss it.
        _listener->ListenTo(command);
        return command;
    }

    void HandleLogoutRequested();

    // Null until Init, which sets it together with the three below.
    ServerCommandListener* _listener = nullptr;
    // Commands keep this client's address themselves, so calling Init again with another client
    // changes the commands created later, not those already made.
    TypedClient* _client = nullptr;
    // GetUser and SaveUserInAccountProvider copy this pointer into their handlers, so those work
    // without going through the factory.
    Provider* _accountProvider = nullptr;
    // Const here although Inject names a non-const reference, because the factory hands it to
    // commands that take it as const.
    const BuildConfiguration* _build = nullptr;
    // Holds the subscription whose handler captures this factory; it is tied to the factory's
    // lifetime so that the handler is not called on a destroyed object.
    eng::Connection _logoutRequested;
};

template <class TGameData, class TPublicData>
ServerCommandFactory<TGameData, TPublicData>::ServerCommandFactory(ServerCommandListener& listener,
                                                                   TypedClient& client,
                                                                   Provider& accountProvider,
                                                                   const BuildConfiguration& build) {
    Init(listener, client, accountProvider, build);
}

template <class TGameData, class TPublicData>
void ServerCommandFactory<TGameData, TPublicData>::Init(ServerCommandListener& listener, TypedClient& client,
                                                        Provider& accountProvider,
                                                        const BuildConfiguration& build) {
    _listener = &listener;
    _client = &client;
    _accountProvider = &accountProvider;
    _build = &build;
    // Connected last: HandleLogoutRequested builds a command from the pointers above, so they must
    // be set before a request can come in.
    _logoutRequested = accountProvider.OnLogoutRequested.connect([this] { HandleLogoutRequested(); });
}

// The pattern the simple creation methods share. Shared ownership is required, not a convenience:
// the command calls shared_from_this when it issues its request, which throws std::bad_weak_ptr
// for an object no shared_ptr owns. The callbacks are moved because the by-value parameters are
// not used again here.
template <class TGameData, class TPublicData>
std::shared_ptr<Stagehold::ServerCommands::GetAccounts>
ServerCommandFactory<TGameData, TPublicData>::GetAccounts(CommandCallback onSuccess, CommandCallback onFail) {
    return Listen(std::make_shared<Stagehold::ServerCommands::GetAccounts>(
        std::move(onSuccess), std::move(onFail), *_client, *_build));
}

template <class TGameData, class TPublicData>
std::shared_ptr<Stagehold::ServerCommands::AddAccount>
ServerCommandFactory<TGameData, TPublicData>::AddAccount(const Stagehold::UserAccountStruct& userAccount,
                                                         CommandCallback onSuccess, CommandCallback onFail) {
    return Listen(std::make_shared<Stagehold::ServerCommands::AddAccount>(
        userAccount, std::move(onSuccess), std::move(onFail), *_client, *_build));
}

// Without the leading :: the name would find this very method, as the class EraseAccountData lives
// in the global namespace.
template <class TGameData, class TPublicData>
std::shared_ptr<::EraseAccountData> ServerCommandFactory<TGameData, TPublicData>::EraseAccountData(
    CommandCallback onSuccess, CommandCallback onFail) {
    return Listen(
        std::make_shared<::EraseAccountData>(std::move(onSuccess), std::move(onFail), *_client, *_build));
}

// Chooses the AddHC constructor without lastTransaction. No default is put in its place here, so
// the two overloads stay distinct down to the command.
template <class TGameData, class TPublicData>
std::shared_ptr<Stagehold::ServerCommands::AddHC> ServerCommandFactory<TGameData, TPublicData>::AddHC(
    const std::string& source, std::int32_t amount, CommandCallback onSuccess, CommandCallback onFail) {
    return Listen(std::make_shared<Stagehold::ServerCommands::AddHC>(source, amount, std::move(onSuccess),
                                                                     std::move(onFail), *_client, *_build));
}

// Passes lastTransaction on at its full 64 bits, between amount and the callbacks, which is the
// order the constructor expects.
template <class TGameData, class TPublicData>
std::shared_ptr<Stagehold::ServerCommands::AddHC> ServerCommandFactory<TGameData, TPublicData>::AddHC(
    const std::string& source, std::int32_t amount, std::int64_t lastTransaction, CommandCallback onSuccess,
    CommandCallback onFail) {
    return Listen(std::make_shared<Stagehold::ServerCommands::AddHC>(
        source, amount, lastTransaction, std::move(onSuccess), std::move(onFail), *_client, *_build));
}

template <class TGameData, class TPublicData>
std::shared_ptr<Stagehold::ServerCommands::CheckMailbox>
ServerCommandFactory<TGameData, TPublicData>::CheckMailbox(CommandCallback onSuccess,
                                                           CommandCallback onFail) {
    return Listen(std::make_shared<Stagehold::ServerCommands::CheckMailbox>(
        std::move(onSuccess), std::move(onFail), *_client, *_build));
}

// An empty mailBody is not rejected here and goes to the command like other text.
template <class TGameData, class TPublicData>
std::shared_ptr<Stagehold::ServerCommands::CreateMail>
ServerCommandFactory<TGameData, TPublicData>::CreateMail(const std::string& mailBody,
                                                         CommandCallback onSuccess, CommandCallback onFail) {
    return Listen(std::make_shared<Stagehold::ServerCommands::CreateMail>(
        mailBody, std::move(onSuccess), std::move(onFail), *_client, *_build));
}

template <class TGameData, class TPublicData>
std::shared_ptr<Stagehold::ServerCommands::CheckNews> ServerCommandFactory<TGameData, TPublicData>::CheckNews(
    CommandCallback onSuccess, CommandCallback onFail) {
    return Listen(std::make_shared<Stagehold::ServerCommands::CheckNews>(
        std::move(onSuccess), std::move(onFail), *_client, *_build));
}

template <class TGameData, class TPublicData>
std::shared_ptr<Stagehold::ServerCommands::CheckGlobalNews>
ServerCommandFactory<TGameData, TPublicData>::CheckGlobalNews(CommandCallback onSuccess,
                                                              CommandCallback onFail) {
    return Listen(std::make_shared<Stagehold::ServerCommands::CheckGlobalNews>(
        std::move(onSuccess), std::move(onFail), *_client, *_build));
}

// The coupon code is forwarded exactly as received, without trimming or a change of case, so a
// caller that wants normalised input does that first.
template <class TGameData, class TPublicData>
std::shared_ptr<Stagehold::ServerCommands::CouponRedeem>
ServerCommandFactory<TGameData, TPublicData>::CouponRedeem(const std::string& couponCode,
                                                           CommandCallback onSuccess,
                                                           CommandCallback onFail) {
    return Listen(std::make_shared<Stagehold::ServerCommands::CouponRedeem>(
        couponCode, std::move(onSuccess), std::move(onFail), *_client, *_build));
}

template <class TGameData, class TPublicData>
std::shared_ptr<Stagehold::ServerCommands::GetSession>
ServerCommandFactory<TGameData, TPublicData>::GetSession(CommandCallback onSuccess, CommandCallback onFail) {
    return Listen(std::make_shared<Stagehold::ServerCommands::GetSession>(
        std::move(onSuccess), std::move(onFail), *_client, *_build));
}

// Nothing is cached in the factory, so asking twice gives two separate commands with their own
// answers and attempt counts.
template <class TGameData, class TPublicData>
std::shared_ptr<Stagehold::ServerCommands::GetSettings>
ServerCommandFactory<TGameData, TPublicData>::GetSettings(CommandCallback onSuccess, CommandCallback onFail) {
    return Listen(std::make_shared<Stagehold::ServerCommands::GetSettings>(
        std::move(onSuccess), std::move(onFail), *_client, *_build));
}

// source precedes startBalance, the same order as AddHC's source and amount.
template <class TGameData, class TPublicData>
std::shared_ptr<Stagehold::ServerCommands::InitialiseHCBalance>
ServerCommandFactory<TGameData, TPublicData>::InitialiseHCBalance(const std::string& source,
                                                                  std::int32_t startBalance,
                                                                  CommandCallback onSuccess,
                                                                  CommandCallback onFail) {
    return Listen(std::make_shared<Stagehold::ServerCommands::InitialiseHCBalance>(
        source, startBalance, std::move(onSuccess), std::move(onFail), *_client, *_build));
}

// Optionals are forwarded as optionals, so the command can tell a missing userID from an empty
// one. The argument order has to follow the Login constructor by hand: among neighbouring optional
// strings, such as name and email, the compiler would accept a swap.
template <class TGameData, class TPublicData>
std::shared_ptr<Stagehold::ServerCommands::Login> ServerCommandFactory<TGameData, TPublicData>::Login(
    const std::string& deviceID, const std::optional<std::string>& userID,
    const std::optional<std::string>& storeUserID, std::int32_t socialType,
    const std::optional<std::string>& accessToken, const std::optional<std::string>& name,
    const std::optional<std::string>& email, CommandCallback onSuccess, CommandCallback onFail) {
    return Listen(std::make_shared<Stagehold::ServerCommands::Login>(
        deviceID, userID, storeUserID, socialType, accessToken, name, email, std::move(onSuccess),
        std::move(onFail), *_client, *_build));
}

// userID, unlike Login's, is not optional: a caller without an id has no separate value to say so.
template <class TGameData, class TPublicData>
std::shared_ptr<Stagehold::ServerCommands::LoginQuorrel>
ServerCommandFactory<TGameData, TPublicData>::LoginQuorrel(const std::string& userID,
                                                           CommandCallback onSuccess,
                                                           CommandCallback onFail) {
    return Listen(std::make_shared<Stagehold::ServerCommands::LoginQuorrel>(
        userID, std::move(onSuccess), std::move(onFail), *_client, *_build));
}

template <class TGameData, class TPublicData>
std::shared_ptr<Stagehold::ServerCommands::LoginQuorrelGetCode>
ServerCommandFactory<TGameData, TPublicData>::LoginQuorrelGetCode(const std::string& userID,
                                                                  CommandCallback onSuccess,
                                                                  CommandCallback onFail) {
    return Listen(std::make_shared<Stagehold::ServerCommands::LoginQuorrelGetCode>(
        userID, std::move(onSuccess), std::move(onFail), *_client, *_build));
}

// The strings go through in declaration order. Since they share one type, a changed order in the
// constructor would compile unnoticed and put values in the wrong places.
template <class TGameData, class TPublicData>
std::shared_ptr<Stagehold::ServerCommands::LoginQuorrelGetOAuthToken>
ServerCommandFactory<TGameData, TPublicData>::LoginQuorrelGetOAuthToken(
    const std::string& userID, const std::string& code, const std::string& redirectUri,
    const std::string& grantType, CommandCallback onSuccess, CommandCallback onFail) {
    return Listen(std::make_shared<Stagehold::ServerCommands::LoginQuorrelGetOAuthToken>(
        userID, code, redirectUri, grantType, std::move(onSuccess), std::move(onFail), *_client, *_build));
}

// The token goes on to the command and is not stored in the factory.
template <class TGameData, class TPublicData>
std::shared_ptr<Stagehold::ServerCommands::BindQuorrel>
ServerCommandFactory<TGameData, TPublicData>::BindQuorrel(const std::string& accessToken,
                                                          CommandCallback onSuccess, CommandCallback onFail) {
    return Listen(std::make_shared<Stagehold::ServerCommands::BindQuorrel>(
        accessToken, std::move(onSuccess), std::move(onFail), *_client, *_build));
}

// Creating this command leaves the factory's own subscription and pointers alone, so further
// commands can be created after a logout.
template <class TGameData, class TPublicData>
std::shared_ptr<Stagehold::ServerCommands::Logout> ServerCommandFactory<TGameData, TPublicData>::Logout(
    CommandCallback onSuccess, CommandCallback onFail) {
    return Listen(std::make_shared<Stagehold::ServerCommands::Logout>(std::move(onSuccess), std::move(onFail),
                                                                      *_client, *_build));
}

// Whether id exists is not checked here; an unknown one goes to the command as it is.
template <class TGameData, class TPublicData>
std::shared_ptr<Stagehold::ServerCommands::MarkAsRead>
ServerCommandFactory<TGameData, TPublicData>::MarkAsRead(std::int32_t id, CommandCallback onSuccess,
                                                         CommandCallback onFail) {
    return Listen(std::make_shared<Stagehold::ServerCommands::MarkAsRead>(
        id, std::move(onSuccess), std::move(onFail), *_client, *_build));
}

// The ids go on in the order given, duplicates included.
template <class TGameData, class TPublicData>
std::shared_ptr<Stagehold::ServerCommands::MarkListAsRead>
ServerCommandFactory<TGameData, TPublicData>::MarkListAsRead(const std::vector<std::int32_t>& ids,
                                                             CommandCallback onSuccess,
                                                             CommandCallback onFail) {
    return Listen(std::make_shared<Stagehold::ServerCommands::MarkListAsRead>(
        ids, std::move(onSuccess), std::move(onFail), *_client, *_build));
}

// counterKey is free text as far as the factory is concerned; a mistyped key compiles and is
// passed on.
template <class TGameData, class TPublicData>
std::shared_ptr<Stagehold::ServerCommands::PublicCounterCheck>
ServerCommandFactory<TGameData, TPublicData>::PublicCounterCheck(const std::string& counterKey,
                                                                 CommandCallback onSuccess,
                                                                 CommandCallback onFail) {
    return Listen(std::make_shared<Stagehold::ServerCommands::PublicCounterCheck>(
        counterKey, std::move(onSuccess), std::move(onFail), *_client, *_build));
}

// An increment of 0 or below is not filtered out. Retrying belongs to the command, which keeps its
// arguments, so a caller does not create a second one while the first is still being retried.
template <class TGameData, class TPublicData>
std::shared_ptr<Stagehold::ServerCommands::PublicCounterIncrement>
ServerCommandFactory<TGameData, TPublicData>::PublicCounterIncrement(const std::string& counterKey,
                                                                     std::int32_t increment,
                                                                     CommandCallback onSuccess,
                                                                     CommandCallback onFail) {
    return Listen(std::make_shared<Stagehold::ServerCommands::PublicCounterIncrement>(
        counterKey, increment, std::move(onSuccess), std::move(onFail), *_client, *_build));
}

template <class TGameData, class TPublicData>
std::shared_ptr<Stagehold::ServerCommands::PublicCountersCheckAll>
ServerCommandFactory<TGameData, TPublicData>::PublicCountersCheckAll(CommandCallback onSuccess,
                                                                     CommandCallback onFail) {
    return Listen(std::make_shared<Stagehold::ServerCommands::PublicCountersCheckAll>(
        std::move(onSuccess), std::move(onFail), *_client, *_build));
}

// cost and quantity are forwarded separately; the factory does not multiply them, so a cost of 10
// and a quantity of 3 arrive as 10 and 3, not as 30.
template <class TGameData, class TPublicData>
std::shared_ptr<Stagehold::ServerCommands::SpendHC> ServerCommandFactory<TGameData, TPublicData>::SpendHC(
    const std::string& item, std::int32_t cost, std::int32_t quantity, CommandCallback onSuccess,
    CommandCallback onFail) {
    return Listen(std::make_shared<Stagehold::ServerCommands::SpendHC>(
        item, cost, quantity, std::move(onSuccess), std::move(onFail), *_client, *_build));
}

// A lastTransaction of 5000000000 would not fit in 32 bits; it gets through intact because the
// parameter is 64 bits wide.
template <class TGameData, class TPublicData>
std::shared_ptr<Stagehold::ServerCommands::SpendHC> ServerCommandFactory<TGameData, TPublicData>::SpendHC(
    const std::string& item, std::int32_t cost, std::int32_t quantity, std::int64_t lastTransaction,
    CommandCallback onSuccess, CommandCallback onFail) {
    return Listen(std::make_shared<Stagehold::ServerCommands::SpendHC>(
        item, cost, quantity, lastTransaction, std::move(onSuccess), std::move(onFail), *_client, *_build));
}

// Neither the address nor the language is validated at this point.
template <class TGameData, class TPublicData>
std::shared_ptr<Stagehold::ServerCommands::SubscribeToNewsletter>
ServerCommandFactory<TGameData, TPublicData>::SubscribeToNewsletter(const std::string& email,
                                                                    const std::string& language,
                                                                    CommandCallback onSuccess,
                                                                    CommandCallback onFail) {
    return Listen(std::make_shared<Stagehold::ServerCommands::SubscribeToNewsletter>(
        email, language, std::move(onSuccess), std::move(onFail), *_client, *_build));
}

// email and language arrive by reference, but the command's constructor takes them by value, so
// the command has its own strings and the caller's may go out of scope before a retry.
template <class TGameData, class TPublicData>
std::shared_ptr<Stagehold::ServerCommands::SubscribeToNewsletterWithListID>
ServerCommandFactory<TGameData, TPublicData>::SubscribeToNewsletterWithListID(const std::string& email,
                                                                              const std::string& language,
                                                                              std::int32_t listId,
                                                                              CommandCallback onSuccess,
                                                                              CommandCallback onFail) {
    return Listen(std::make_shared<Stagehold::ServerCommands::SubscribeToNewsletterWithListID>(
        email, language, listId, std::move(onSuccess), std::move(onFail), *_client, *_build));
}

// One command carries both displayName and displayPicture; there is no variant that leaves one of
// them out.
template <class TGameData, class TPublicData>
std::shared_ptr<Stagehold::ServerCommands::SetDisplayDetails>
ServerCommandFactory<TGameData, TPublicData>::SetDisplayDetails(const std::string& displayName,
                                                                const std::string& displayPicture,
                                                                CommandCallback onSuccess,
                                                                CommandCallback onFail) {
    return Listen(std::make_shared<Stagehold::ServerCommands::SetDisplayDetails>(
        displayName, displayPicture, std::move(onSuccess), std::move(onFail), *_client, *_build));
}

// The result is not returned from here: the caller reads it from the command's stored answer once
// the command has succeeded.
template <class TGameData, class TPublicData>
std::shared_ptr<Stagehold::ServerCommands::GetFriends>
ServerCommandFactory<TGameData, TPublicData>::GetFriends(CommandCallback onSuccess, CommandCallback onFail) {
    return Listen(std::make_shared<Stagehold::ServerCommands::GetFriends>(
        std::move(onSuccess), std::move(onFail), *_client, *_build));
}

template <class TGameData, class TPublicData>
std::shared_ptr<Stagehold::ServerCommands::GetFriendCode>
ServerCommandFactory<TGameData, TPublicData>::GetFriendCode(CommandCallback onSuccess,
                                                            CommandCallback onFail) {
    return Listen(std::make_shared<Stagehold::ServerCommands::GetFriendCode>(
        std::move(onSuccess), std::move(onFail), *_client, *_build));
}

// friendCode is forwarded unchanged; an empty string still produces a command.
template <class TGameData, class TPublicData>
std::shared_ptr<Stagehold::ServerCommands::AddFriend> ServerCommandFactory<TGameData, TPublicData>::AddFriend(
    const std::string& friendCode, CommandCallback onSuccess, CommandCallback onFail) {
    return Listen(std::make_shared<Stagehold::ServerCommands::AddFriend>(
        friendCode, std::move(onSuccess), std::move(onFail), *_client, *_build));
}

// Expects a user id, not the code AddFriend takes; nothing here converts one into the other.
template <class TGameData, class TPublicData>
std::shared_ptr<Stagehold::ServerCommands::RemoveFriend>
ServerCommandFactory<TGameData, TPublicData>::RemoveFriend(const std::string& friendUserID,
                                                           CommandCallback onSuccess,
                                                           CommandCallback onFail) {
    return Listen(std::make_shared<Stagehold::ServerCommands::RemoveFriend>(
        friendUserID, std::move(onSuccess), std::move(onFail), *_client, *_build));
}

// Builds the download command, hangs the wipe check on it and then registers it. The handler is in
// place before the listener gets the command and before the caller can execute it, so no answer is
// decided without it.
template <class TGameData, class TPublicData>
std::shared_ptr<ServerCommand> ServerCommandFactory<TGameData, TPublicData>::GetUser(
    CommandCallback onSuccess, CommandCallback onFail) {
    auto command =
        std::make_shared<GetUserCommand>(std::move(onSuccess), std::move(onFail), *_client, *_build);
    // Copied to a local so that the lambda captures the provider alone and not this; the command
    // may then outlive the factory.
    Provider* provider = _accountProvider;
    // The event is used instead of the success callback because it is also raised for a restart,
    // for which no callback runs, and because it comes ahead of the success callback.
    command->OnAfterExecution.add([provider](ServerCommand& done) {
        // The event passes the base class, so the cast is needed to reach UserGameReset. Capturing
        // the shared_ptr instead would make the command own a handler that owns the command, and
        // it would not be freed.
        auto* download = dynamic_cast<GetUserCommand*>(&done);
        // Retries and interruptions raise the event as well; they return here unless UserGameReset
        // holds.
        if (download == nullptr || !download->UserGameReset()) return;
        eng::logWarning("GetUser: the server reports the user game reset; the save is marked wiped");
        // The cast makes the call go through IServerGameData, whatever the concrete game-data type
        // declares under the same name.
        static_cast<Stagehold::IServerGameData&>(provider->GameData()).SetDataWipedPreload(true);
    });
    return Listen(command);
}

// Does no more than create and register the command: unlike in GetUser, no handler touches the
// game data here.
template <class TGameData, class TPublicData>
std::shared_ptr<ServerCommand> ServerCommandFactory<TGameData, TPublicData>::RecoverUser(
    const std::string& deviceID, CommandCallback onSuccess, CommandCallback onFail) {
    return Listen(std::make_shared<RecoverUserCommand>(deviceID, std::move(onSuccess), std::move(onFail),
                                                       *_client, *_build));
}

// Sets up a save in three steps: take the buckets now, wrap the success callback, and create the
// command on the provider's own records. The fail callback is passed through unwrapped, so a
// failed save leaves the local id alone.
template <class TGameData, class TPublicData>
std::shared_ptr<ServerCommand> ServerCommandFactory<TGameData, TPublicData>::SaveUserInAccountProvider(
    std::int32_t expectedServerVersion, const SaveUserSuccess& onSuccess, CommandCallback onFail) {
    Provider* provider = _accountProvider;
    // Serialising once means that later changes to the game data are not part of this command,
    // even when it is retried; they need another save.
    std::string buckets = static_cast<const Stagehold::IServerGameData&>(provider->GameData()).ToJson();
    // onSuccess is captured by copy because the parameter is a reference that may be gone when the
    // answer arrives. The command comes in as an argument, so the callback it stores holds no
    // pointer back to it.
    CommandCallback wrapped = [provider, onSuccess](ServerCommand& command) {
        // The current local id is the fallback. Say it is 7: an answer with id 9 stores 9 and
        // reports 9, an answer with 7 stores nothing and reports 7, and one with 0 or of another
        // type leaves 7 in place and reports 7.
        std::uint32_t id = provider->GetLocalSaveUserGameID();
        // DataAs gives null when the stored answer is not a UserDataResponse, which the next test
        // handles.
        auto answer = command.DataAs<typename SaveUserCommand::UserDataResponse>();
        // Zero counts as no id here, so it cannot overwrite the local one.
        if (answer != nullptr && answer->userGame.id != 0) {
            id = answer->userGame.id;
            // Skips the setter when nothing changes, so a save that confirms the known id does not
            // write it again.
            if (id != provider->GetLocalSaveUserGameID()) provider->SetLocalSaveUserGameID(id);
        } else {
            eng::logWarning("SaveUser succeeded without a user game; the local user game id stays.");
        }
        // Called after the local id is updated, so code in the callback that asks the provider
        // already finds the new one. The test matters because calling an empty std::function
        // throws.
        if (onSuccess) onSuccess(command, id);
    };
    // The buckets string selects the six-argument SaveUser. The two records are passed by address
    // rather than copied, which is why attempts see their later state while the buckets stay
    // fixed.
    return SaveUser(&provider->LocalUser(), &provider->LocalUserGame(), std::move(buckets),
                    expectedServerVersion, std::move(wrapped), std::move(onFail));
}

// The optional is moved in, and an empty one is passed on as such; the factory does not serialise
// anything to fill it.
template <class TGameData, class TPublicData>
std::shared_ptr<typename ServerCommandFactory<TGameData, TPublicData>::SaveUserCommand>
ServerCommandFactory<TGameData, TPublicData>::SaveUser(const Stagehold::User* user,
                                                       Stagehold::UserGame<TPublicData>* userGame,
                                                       std::optional<std::string> userGameBucketsJson,
                                                       std::int32_t expectedServerVersion,
                                                       CommandCallback onSuccess, CommandCallback onFail) {
    return Listen(std::make_shared<SaveUserCommand>(user, userGame, std::move(userGameBucketsJson),
                                                    expectedServerVersion, std::move(onSuccess),
                                                    std::move(onFail), *_client, *_build));
}

// userGameBuckets is a raw pointer here: the factory neither tests it for null nor extends the
// object's life, so keeping it valid is up to the caller.
template <class TGameData, class TPublicData>
std::shared_ptr<typename ServerCommandFactory<TGameData, TPublicData>::SaveUserCommand>
ServerCommandFactory<TGameData, TPublicData>::SaveUser(const Stagehold::User* user,
                                                       Stagehold::UserGame<TPublicData>* userGame,
                                                       const TGameData* userGameBuckets, bool returnUser,
                                                       std::int32_t expectedServerVersion,
                                                       CommandCallback onSuccess, CommandCallback onFail) {
    return Listen(std::make_shared<SaveUserCommand>(user, userGame, userGameBuckets, returnUser,
                                                    expectedServerVersion, std::move(onSuccess),
                                                    std::move(onFail), *_client, *_build));
}

// Call this before Execute, and not for commands this factory created, which Listen has already
// registered.
template <class TGameData, class TPublicData>
void ServerCommandFactory<TGameData, TPublicData>::ListenToCommandLifeCycle(
    const std::shared_ptr<ServerCommand>& command) {
    _listener->ListenTo(command);
}

// Fire and forget: the local pointer goes out of scope right after Execute, and the pending
// request or silent retry keeps the command alive from then on. The two callbacks just log, and
// neither runs if the answer calls for a restart or waits for the player.
template <class TGameData, class TPublicData>
void ServerCommandFactory<TGameData, TPublicData>::HandleLogoutRequested() {
    // Inside the class Logout names the creation method, so this command is registered with the
    // listener like one the game asked for.
    auto command = Logout([](ServerCommand&) { eng::logInfo("game logout succeeded"); },
                          [](ServerCommand&) { eng::logInfo("game logout failed"); });
    command->Execute();
}

}  // namespace Stagehold::ServerCommands
