/*
 * Lets game code create server commands without knowing the save-data and public-data types behind
 * the implementation. Commands whose class is free of those types come back as their own class, so
 * the caller can use its extra members, while user download, recovery and save come back as the
 * ServerCommand base. A caller creates a command, may adjust its retry counts or permissible
 * errors, then executes it; results arrive through the two callbacks or the command's status.
 * Retries reuse the same command, so one call here covers a whole series of attempts.
 */
#pragma once
// What the game sees of the command factory: one operation per server command. Each builds a new
// command with the caller's arguments and callbacks, registers it with the shared listener and returns
// it without executing it; the caller runs Execute or awaits ExecuteAsync. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Gatewise/Fwd.h"
#include "Gatewise/ServerCommandSystem/ServerCommand.h"

namespace Stagehold {
// A declaration is enough here, since the interface takes the type by reference.
class UserAccountStruct;
}

namespace Stagehold::ServerCommands {

// Methods and command classes share their names. Inside this class the method name hides the type,
// so return types are written with the full namespace; a bare GetAccounts would name the method.
class IServerCommandFactory {
public:
    using CommandCallback = ServerCommand::CommandCallback;
    // The save's success callback also takes the user game's id.
    using SaveUserSuccess = std::function<void(ServerCommand&, std::uint32_t)>;

    // Lets an implementation be destroyed through a pointer to this interface.
    virtual ~IServerCommandFactory() = default;

    // Callbacks are taken by value so that an implementation can move them into the command; an
    // empty one is skipped when its turn comes.
    virtual std::shared_ptr<Stagehold::ServerCommands::GetAccounts> GetAccounts(CommandCallback onSuccess,
                                                                                CommandCallback onFail) = 0;
    virtual std::shared_ptr<Stagehold::ServerCommands::AddAccount> AddAccount(
        const Stagehold::UserAccountStruct& userAccount, CommandCallback onSuccess,
        CommandCallback onFail) = 0;
    // This command class sits in the global namespace, so the leading :: is required to name it
    // rather than the method.
    virtual std::shared_ptr<::EraseAccountData> EraseAccountData(CommandCallback onSuccess,
                                                                 CommandCallback onFail) = 0;
    // The two AddHC overloads differ by argument count, four against five, so the compiler picks
    // by whether lastTransaction is given.
    virtual std::shared_ptr<Stagehold::ServerCommands::AddHC> AddHC(const std::string& source,
                                                                    std::int32_t amount,
                                                                    CommandCallback onSuccess,
                                                                    CommandCallback onFail) = 0;
    // lastTransaction sits right after amount and both are integers, so a swapped pair still
    // compiles, with the wider value narrowed to 32 bits.
    virtual std::shared_ptr<Stagehold::ServerCommands::AddHC> AddHC(const std::string& source,
                                                                    std::int32_t amount,
                                                                    std::int64_t lastTransaction,
                                                                    CommandCallback onSuccess,
                                                                    CommandCallback onFail) = 0;
    virtual std::shared_ptr<Stagehold::ServerCommands::CheckMailbox> CheckMailbox(CommandCallback onSuccess,
                                                                                  CommandCallback onFail) = 0;
    virtual std::shared_ptr<Stagehold::ServerCommands::CreateMail> CreateMail(const std::string& mailBody,
                                                                              CommandCallback onSuccess,
                                                                              CommandCallback onFail) = 0;
    virtual std::shared_ptr<Stagehold::ServerCommands::CheckNews> CheckNews(CommandCallback onSuccess,
                                                                            CommandCallback onFail) = 0;
    virtual std::shared_ptr<Stagehold::ServerCommands::CheckGlobalNews> CheckGlobalNews(
        CommandCallback onSuccess, CommandCallback onFail) = 0;
    virtual std::shared_ptr<Stagehold::ServerCommands::CouponRedeem> CouponRedeem(
        const std::string& couponCode, CommandCallback onSuccess, CommandCallback onFail) = 0;
    virtual std::shared_ptr<Stagehold::ServerCommands::GetSession> GetSession(CommandCallback onSuccess,
                                                                              CommandCallback onFail) = 0;
    virtual std::shared_ptr<Stagehold::ServerCommands::GetSettings> GetSettings(CommandCallback onSuccess,
                                                                                CommandCallback onFail) = 0;
    // Returns the base type because the concrete command is a template on the game's data types,
    // which this interface keeps out. Its answer is reached through Data or DataAs.
    virtual std::shared_ptr<ServerCommand> GetUser(CommandCallback onSuccess, CommandCallback onFail) = 0;
    virtual std::shared_ptr<Stagehold::ServerCommands::InitialiseHCBalance> InitialiseHCBalance(
        const std::string& source, std::int32_t startBalance, CommandCallback onSuccess,
        CommandCallback onFail) = 0;
    // Six of the seven details are strings or optional strings, and neighbours of the same type
    // can be swapped without a compile error. An empty optional stays distinct from an empty
    // string.
    virtual std::shared_ptr<Stagehold::ServerCommands::Login> Login(
        const std::string& deviceID, const std::optional<std::string>& userID,
        const std::optional<std::string>& storeUserID, std::int32_t socialType,
        const std::optional<std::string>& accessToken, const std::optional<std::string>& name,
        const std::optional<std::string>& email, CommandCallback onSuccess, CommandCallback onFail) = 0;
    virtual std::shared_ptr<Stagehold::ServerCommands::LoginQuorrel> LoginQuorrel(const std::string& userID,
                                                                                  CommandCallback onSuccess,
                                                                                  CommandCallback onFail) = 0;
    virtual std::shared_ptr<Stagehold::ServerCommands::LoginQuorrelGetCode> LoginQuorrelGetCode(
        const std::string& userID, CommandCallback onSuccess, CommandCallback onFail) = 0;
    // Four plain strings in a row: keeping the order userID, code, redirectUri, grantType is up to
    // the caller.
    virtual std::shared_ptr<Stagehold::ServerCommands::LoginQuorrelGetOAuthToken> LoginQuorrelGetOAuthToken(
        const std::string& userID, const std::string& code, const std::string& redirectUri,
        const std::string& grantType, CommandCallback onSuccess, CommandCallback onFail) = 0;
    virtual std::shared_ptr<Stagehold::ServerCommands::BindQuorrel> BindQuorrel(
        const std::string& accessToken, CommandCallback onSuccess, CommandCallback onFail) = 0;
    virtual std::shared_ptr<Stagehold::ServerCommands::Logout> Logout(CommandCallback onSuccess,
                                                                      CommandCallback onFail) = 0;
    virtual std::shared_ptr<Stagehold::ServerCommands::MarkAsRead> MarkAsRead(std::int32_t id,
                                                                              CommandCallback onSuccess,
                                                                              CommandCallback onFail) = 0;
    // One command, and so one status and one pair of callbacks, covers the whole list; MarkAsRead
    // handles a single id.
    virtual std::shared_ptr<Stagehold::ServerCommands::MarkListAsRead> MarkListAsRead(
        const std::vector<std::int32_t>& ids, CommandCallback onSuccess, CommandCallback onFail) = 0;
    virtual std::shared_ptr<Stagehold::ServerCommands::PublicCounterCheck> PublicCounterCheck(
        const std::string& counterKey, CommandCallback onSuccess, CommandCallback onFail) = 0;
    virtual std::shared_ptr<Stagehold::ServerCommands::PublicCounterIncrement> PublicCounterIncrement(
        const std::string& counterKey, std::int32_t increment, CommandCallback onSuccess,
        CommandCallback onFail) = 0;
    virtual std::shared_ptr<Stagehold::ServerCommands::PublicCountersCheckAll> PublicCountersCheckAll(
        CommandCallback onSuccess, CommandCallback onFail) = 0;
    // Base type for the same reason as GetUser.
    virtual std::shared_ptr<ServerCommand> RecoverUser(const std::string& deviceID, CommandCallback onSuccess,
                                                       CommandCallback onFail) = 0;
    // Takes a success callback of a different type, by reference, since the implementation wraps
    // it in an ordinary CommandCallback that works out the id first.
    virtual std::shared_ptr<ServerCommand> SaveUserInAccountProvider(std::int32_t expectedServerVersion,
                                                                     const SaveUserSuccess& onSuccess,
                                                                     CommandCallback onFail) = 0;
    // cost comes before quantity; both are 32-bit integers, so an exchange compiles.
    virtual std::shared_ptr<Stagehold::ServerCommands::SpendHC> SpendHC(const std::string& item,
                                                                        std::int32_t cost,
                                                                        std::int32_t quantity,
                                                                        CommandCallback onSuccess,
                                                                        CommandCallback onFail) = 0;
    // Told apart from the other SpendHC by its sixth argument.
    virtual std::shared_ptr<Stagehold::ServerCommands::SpendHC> SpendHC(
        const std::string& item, std::int32_t cost, std::int32_t quantity, std::int64_t lastTransaction,
        CommandCallback onSuccess, CommandCallback onFail) = 0;
    virtual std::shared_ptr<Stagehold::ServerCommands::SubscribeToNewsletter> SubscribeToNewsletter(
        const std::string& email, const std::string& language, CommandCallback onSuccess,
        CommandCallback onFail) = 0;
    // The returned class derives from SubscribeToNewsletter, so it can be passed on wherever that
    // command is expected, and it adds access to the list id.
    virtual std::shared_ptr<Stagehold::ServerCommands::SubscribeToNewsletterWithListID>
    SubscribeToNewsletterWithListID(const std::string& email, const std::string& language,
                                    std::int32_t listId, CommandCallback onSuccess,
                                    CommandCallback onFail) = 0;
    virtual std::shared_ptr<Stagehold::ServerCommands::SetDisplayDetails> SetDisplayDetails(
        const std::string& displayName, const std::string& displayPicture, CommandCallback onSuccess,
        CommandCallback onFail) = 0;
    virtual std::shared_ptr<Stagehold::ServerCommands::GetFriends> GetFriends(CommandCallback onSuccess,
                                                                              CommandCallback onFail) = 0;
    virtual std::shared_ptr<Stagehold::ServerCommands::GetFriendCode> GetFriendCode(
        CommandCallback onSuccess, CommandCallback onFail) = 0;
    virtual std::shared_ptr<Stagehold::ServerCommands::AddFriend> AddFriend(const std::string& friendCode,
                                                                            CommandCallback onSuccess,
                                                                            CommandCallback onFail) = 0;
    // Takes the friend's user id, whereas AddFriend takes a friend code; both are strings, so the
    // compiler does not notice a mix-up.
    virtual std::shared_ptr<Stagehold::ServerCommands::RemoveFriend> RemoveFriend(
        const std::string& friendUserID, CommandCallback onSuccess, CommandCallback onFail) = 0;
};

}  // namespace Stagehold::ServerCommands
