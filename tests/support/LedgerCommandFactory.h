/*
 * Turns calls for ledger operations into command objects, so that a test can hand this factory to
 * code written against IServerCommandFactory. A ledger call passes its own arguments first, then
 * its two callbacks, then the server client and build configuration that the factory borrows. The
 * factory keeps no list of what it has made, so a command lives as long as someone holds the
 * returned pointer. The other overrides drop their arguments, so neither of their callbacks is
 * called.
 */
#pragma once
// A command factory for tests of code that reports to the hard-currency ledger: its three ledger
// operations build the real commands over the given server client; every other operation gives null.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Gatewise/ServerCommandSystem/Commands/AddHC.h"
#include "Gatewise/ServerCommandSystem/Commands/InitialiseHCBalance.h"
#include "Gatewise/ServerCommandSystem/Commands/SpendHC.h"
#include "Gatewise/ServerCommandSystem/IServerCommandFactory.h"
#include "build-settings/BuildConfiguration.h"

namespace test {

// Command types are written with their full namespace because the member functions share their
// names. Inside this class a plain AddHC means the function, which hides the type, so shortening a
// return type or a make_shared argument would not compile.
class LedgerCommandFactory : public Stagehold::ServerCommands::IServerCommandFactory {
public:
    // Both arguments are kept by reference, so the caller must keep them alive for as long as the
    // factory is used. A temporary BuildConfiguration would bind to the const reference and
    // compile, but it would be gone once the statement that constructs the factory ends.
    LedgerCommandFactory(Stagehold::IPlatformServer& server,
                         const Quorrel::Forgewright::BuildConfiguration& build)
        : _server(server), _build(build) {}

    // The overloads are told apart by their argument count: AddHC("gift", 5, ok, fail) lands here,
    // while AddHC("gift", 5, 42, ok, fail) picks the one that also takes lastTransaction. The
    // amount is not checked, so zero or a negative number goes to the command unchanged.
    std::shared_ptr<Stagehold::ServerCommands::AddHC> AddHC(const std::string& source, std::int32_t amount,
                                                            CommandCallback onSuccess,
                                                            CommandCallback onFail) override {
        // The callbacks arrive by value and are moved on, so the factory keeps no copy of them.
        // Anything a test's lambda captures by reference must stay alive until the command can no
        // longer call it.
        return std::make_shared<Stagehold::ServerCommands::AddHC>(source, amount, std::move(onSuccess),
                                                                  std::move(onFail), _server, _build);
    }
    // The amount comes before the transaction number. Both are integers, so a caller that swaps
    // them still compiles, with at most a narrowing warning.
    std::shared_ptr<Stagehold::ServerCommands::AddHC> AddHC(const std::string& source, std::int32_t amount,
                                                            std::int64_t lastTransaction,
                                                            CommandCallback onSuccess,
                                                            CommandCallback onFail) override {
        // The transaction number goes through as given. The factory does not remember the last
        // one, so a test that needs a rising sequence must supply it, and two equal calls give two
        // separate commands.
        return std::make_shared<Stagehold::ServerCommands::AddHC>(
            source, amount, lastTransaction, std::move(onSuccess), std::move(onFail), _server, _build);
    }
    // Cost and quantity are both 32-bit integers standing side by side, so the compiler does not
    // notice if a caller swaps them.
    std::shared_ptr<Stagehold::ServerCommands::SpendHC> SpendHC(const std::string& item, std::int32_t cost,
                                                                std::int32_t quantity,
                                                                CommandCallback onSuccess,
                                                                CommandCallback onFail) override {
        // No total is worked out here: a cost of 30 with a quantity of 2 reaches the command as 30
        // and 2, not as 60.
        return std::make_shared<Stagehold::ServerCommands::SpendHC>(
            item, cost, quantity, std::move(onSuccess), std::move(onFail), _server, _build);
    }
    // Six arguments select this overload and five select the one above. The 64-bit transaction
    // number sits between the quantity and the callbacks, the same place it has in the longer
    // AddHC.
    std::shared_ptr<Stagehold::ServerCommands::SpendHC> SpendHC(const std::string& item, std::int32_t cost,
                                                                std::int32_t quantity,
                                                                std::int64_t lastTransaction,
                                                                CommandCallback onSuccess,
                                                                CommandCallback onFail) override {
        // The order must match the SpendHC constructor: make_shared forwards by position, and the
        // neighbouring integers convert into one another, so a mix-up could pass unnoticed.
        return std::make_shared<Stagehold::ServerCommands::SpendHC>(
            item, cost, quantity, lastTransaction, std::move(onSuccess), std::move(onFail), _server, _build);
    }
    // Unlike the adding and spending calls, this one has no overload with a transaction number.
    // The start balance is passed on unchecked.
    std::shared_ptr<Stagehold::ServerCommands::InitialiseHCBalance> InitialiseHCBalance(
        const std::string& source, std::int32_t startBalance, CommandCallback onSuccess,
        CommandCallback onFail) override {
        // The factory does not track whether a balance was already initialised, so a second call
        // simply builds another command.
        return std::make_shared<Stagehold::ServerCommands::InitialiseHCBalance>(
            source, startBalance, std::move(onSuccess), std::move(onFail), _server, _build);
    }

    // From here on the result is null whatever the arguments. Code under test that reaches one of
    // these operations must check the pointer before using it, and a test that waits for either
    // callback would wait in vain. To support an operation, construct its command as the ledger
    // overrides do.
    std::shared_ptr<Stagehold::ServerCommands::GetAccounts> GetAccounts(CommandCallback,
                                                                        CommandCallback) override {
        return nullptr;
    }
    std::shared_ptr<Stagehold::ServerCommands::AddAccount> AddAccount(const Stagehold::UserAccountStruct&,
                                                                      CommandCallback,
                                                                      CommandCallback) override {
        return nullptr;
    }
    // This command type lives in the global namespace, unlike the others. The leading colons are
    // needed because the member function of the same name hides it here.
    std::shared_ptr<::EraseAccountData> EraseAccountData(CommandCallback, CommandCallback) override {
        return nullptr;
    }
    std::shared_ptr<Stagehold::ServerCommands::CheckMailbox> CheckMailbox(CommandCallback,
                                                                          CommandCallback) override {
        return nullptr;
    }
    std::shared_ptr<Stagehold::ServerCommands::CreateMail> CreateMail(const std::string&, CommandCallback,
                                                                      CommandCallback) override {
        return nullptr;
    }
    std::shared_ptr<Stagehold::ServerCommands::CheckNews> CheckNews(CommandCallback,
                                                                    CommandCallback) override {
        return nullptr;
    }
    std::shared_ptr<Stagehold::ServerCommands::CheckGlobalNews> CheckGlobalNews(CommandCallback,
                                                                                CommandCallback) override {
        return nullptr;
    }
    std::shared_ptr<Stagehold::ServerCommands::CouponRedeem> CouponRedeem(const std::string&, CommandCallback,
                                                                          CommandCallback) override {
        return nullptr;
    }
    std::shared_ptr<Stagehold::ServerCommands::GetSession> GetSession(CommandCallback,
                                                                      CommandCallback) override {
        return nullptr;
    }
    std::shared_ptr<Stagehold::ServerCommands::GetSettings> GetSettings(CommandCallback,
                                                                        CommandCallback) override {
        return nullptr;
    }
    // The return type is the general ServerCommand rather than a type of its own, as it also is
    // for RecoverUser and SaveUserInAccountProvider.
    std::shared_ptr<Stagehold::ServerCommands::ServerCommand> GetUser(CommandCallback,
                                                                      CommandCallback) override {
        return nullptr;
    }
    // The parameter list must match the interface exactly, down to which strings are optional.
    // With override in place, a change to the interface's signature stops the build here instead
    // of leaving an unrelated function behind.
    std::shared_ptr<Stagehold::ServerCommands::Login> Login(
        const std::string&, const std::optional<std::string>&, const std::optional<std::string>&,
        std::int32_t, const std::optional<std::string>&, const std::optional<std::string>&,
        const std::optional<std::string>&, CommandCallback, CommandCallback) override {
        return nullptr;
    }
    std::shared_ptr<Stagehold::ServerCommands::LoginQuorrel> LoginQuorrel(const std::string&, CommandCallback,
                                                                          CommandCallback) override {
        return nullptr;
    }
    std::shared_ptr<Stagehold::ServerCommands::LoginQuorrelGetCode> LoginQuorrelGetCode(
        const std::string&, CommandCallback, CommandCallback) override {
        return nullptr;
    }
    std::shared_ptr<Stagehold::ServerCommands::LoginQuorrelGetOAuthToken> LoginQuorrelGetOAuthToken(
        const std::string&, const std::string&, const std::string&, const std::string&, CommandCallback,
        CommandCallback) override {
        return nullptr;
    }
    std::shared_ptr<Stagehold::ServerCommands::BindQuorrel> BindQuorrel(const std::string&, CommandCallback,
                                                                        CommandCallback) override {
        return nullptr;
    }
    std::shared_ptr<Stagehold::ServerCommands::Logout> Logout(CommandCallback, CommandCallback) override {
        return nullptr;
    }
    std::shared_ptr<Stagehold::ServerCommands::MarkAsRead> MarkAsRead(std::int32_t, CommandCallback,
                                                                      CommandCallback) override {
        return nullptr;
    }
    std::shared_ptr<Stagehold::ServerCommands::MarkListAsRead> MarkListAsRead(
        const std::vector<std::int32_t>&, CommandCallback, CommandCallback) override {
        return nullptr;
    }
    std::shared_ptr<Stagehold::ServerCommands::PublicCounterCheck> PublicCounterCheck(
        const std::string&, CommandCallback, CommandCallback) override {
        return nullptr;
    }
    std::shared_ptr<Stagehold::ServerCommands::PublicCounterIncrement> PublicCounterIncrement(
        const std::string&, std::int32_t, CommandCallback, CommandCallback) override {
        return nullptr;
    }
    std::shared_ptr<Stagehold::ServerCommands::PublicCountersCheckAll> PublicCountersCheckAll(
        CommandCallback, CommandCallback) override {
        return nullptr;
    }
    std::shared_ptr<Stagehold::ServerCommands::ServerCommand> RecoverUser(const std::string&, CommandCallback,
                                                                          CommandCallback) override {
        return nullptr;
    }
    // The success callback has its own type, SaveUserSuccess, taken by const reference, while the
    // failure callback is the usual CommandCallback.
    std::shared_ptr<Stagehold::ServerCommands::ServerCommand> SaveUserInAccountProvider(
        std::int32_t, const SaveUserSuccess&, CommandCallback) override {
        return nullptr;
    }
    std::shared_ptr<Stagehold::ServerCommands::SubscribeToNewsletter> SubscribeToNewsletter(
        const std::string&, const std::string&, CommandCallback, CommandCallback) override {
        return nullptr;
    }
    std::shared_ptr<Stagehold::ServerCommands::SubscribeToNewsletterWithListID>
    SubscribeToNewsletterWithListID(const std::string&, const std::string&, std::int32_t, CommandCallback,
                                    CommandCallback) override {
        return nullptr;
    }
    std::shared_ptr<Stagehold::ServerCommands::SetDisplayDetails> SetDisplayDetails(
        const std::string&, const std::string&, CommandCallback, CommandCallback) override {
        return nullptr;
    }
    std::shared_ptr<Stagehold::ServerCommands::GetFriends> GetFriends(CommandCallback,
                                                                      CommandCallback) override {
        return nullptr;
    }
    std::shared_ptr<Stagehold::ServerCommands::GetFriendCode> GetFriendCode(CommandCallback,
                                                                            CommandCallback) override {
        return nullptr;
    }
    std::shared_ptr<Stagehold::ServerCommands::AddFriend> AddFriend(const std::string&, CommandCallback,
                                                                    CommandCallback) override {
        return nullptr;
    }
    std::shared_ptr<Stagehold::ServerCommands::RemoveFriend> RemoveFriend(const std::string&, CommandCallback,
                                                                          CommandCallback) override {
        return nullptr;
    }

private:
    // Borrowed, not owned. As a reference it cannot be pointed at another client later, so a test
    // that changes servers needs a new factory.
    Stagehold::IPlatformServer& _server;
    // Read through the reference at each ledger call, so a change the test makes to its
    // configuration is seen by commands built afterwards.
    const Quorrel::Forgewright::BuildConfiguration& _build;
};

}  // namespace test
