#pragma once
// A platform server fake for the gift and social-menu tests, over the ledger's recorder: the friends
// calls answered as the test scripts them, gift mail answered at once or held until the test answers
// it (a fault, a refusal or success), the mails a server that stores a key's mail once would keep, and
// a command factory that builds the real friend and mail commands over it (the ledger's three
// as LedgerCommandFactory does).
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Gatewise/ServerCommandSystem/Commands/AddFriend.h"
#include "Gatewise/ServerCommandSystem/Commands/CreateMail.h"
#include "Gatewise/ServerCommandSystem/Commands/GetFriendCode.h"
#include "Gatewise/ServerCommandSystem/Commands/GetFriends.h"
#include "Gatewise/ServerCommandSystem/Commands/RemoveFriend.h"
#include "engine/Json/Value.h"
#include "platform-server/FriendCodeData.h"
#include "platform-server/FriendsData.h"
#include "tests/support/LedgerCommandFactory.h"
#include "tests/support/MailTagServer.h"
#include "tests/support/PlayerInventoryFixture.h"
#include "tests/support/TestSaveTypes.h"

namespace test {

class FriendsServer : public MailTagServer<RecordingLedgerServer> {
public:
    using Friend = Stagehold::FriendData<Stagehold::IServerPublicData>;

    bool online = true;
    std::vector<Friend> friends;
    // A failing call answers with a code no command lets pass.
    bool friendsFail = false;
    std::vector<std::int32_t> addErrors;
    std::string code = "ABCD1234";
    std::string expires = "2031-05-04T10:00:00Z";
    std::vector<std::string> added, removed, mails;
    int friendCalls = 0;
    bool holdMail = false;
    // A fault (an offline answer) or the server's own refusal (recipient not found).
    bool mailFails = false;
    bool mailRefused = false;
    std::vector<EmptyDataDelegate> heldMail;

    bool IsDeviceConnectedToANetwork() const override { return online; }
    bool IsOnline() const override { return online; }

    void GetFriends(ProcessFriendsDelegate callback) override {
        ++friendCalls;
        Stagehold::FriendsData<Stagehold::IServerPublicData> data;
        Succeed(data, friendsFail);
        if (!friendsFail) data.friends = friends;
        callback(data);
    }
    void GetFriendCode(ProcessFriendCodeDelegate callback) override {
        Stagehold::FriendCodeData data(nullptr);
        Succeed(data, false);
        data.code = code;
        data.expires = expires;
        callback(data);
    }
    void AddFriend(const std::string& friendCode, EmptyDataDelegate callback) override {
        added.push_back(friendCode);
        AnswerEmpty(callback, addErrors);
    }
    void RemoveFriend(const std::string& id, EmptyDataDelegate callback) override {
        removed.push_back(id);
        AnswerEmpty(callback, {});
    }
    void CreateMail(const std::string& body, EmptyDataDelegate callback) override {
        mails.push_back(body);
        if (holdMail) {
            heldMail.push_back(std::move(callback));
            return;
        }
        AnswerEmpty(callback, mailRefused ? std::vector<std::int32_t>{8}
                              : mailFails ? std::vector<std::int32_t>{43}
                                          : std::vector<std::int32_t>{});
    }
    // The gift mails the recipient holds: a key's mail is stored once, a mail without one each time.
    std::size_t MailsStoredFor(const std::string& recipient) const {
        std::set<std::string> keys;
        std::size_t unkeyed = 0;
        for (const std::string& body : mails) {
            const auto mail = eng::json::Value::parse(body);
            const std::string* to = mail ? (*mail)["recipientID"].asString() : nullptr;
            if (to == nullptr || *to != recipient) continue;
            if (const std::string* key = (*mail)["idempotencyKey"].asString()) {
                keys.insert(*key);
            } else {
                ++unkeyed;
            }
        }
        return keys.size() + unkeyed;
    }
    // Answers the oldest held mail.
    void AnswerMail(bool ok) {
        auto callback = std::move(heldMail.front());
        heldMail.erase(heldMail.begin());
        AnswerEmpty(callback, ok ? std::vector<std::int32_t>{} : std::vector<std::int32_t>{43});
    }

    static Friend MakeFriend(std::string id, std::string name, std::int64_t lastStart, float saveVersion = 25,
                             std::string picture = "Glissom_03", std::uint32_t level = 4) {
        auto profile = std::make_shared<TestPublicData>();
        profile->lastGameStartTime = lastStart;
        profile->saveVersion = saveVersion;
        profile->score = level;
        Friend made;
        made.id = std::move(id);
        made.public_ = std::move(profile);
        made.display_name = std::move(name);
        made.display_picture = std::move(picture);
        return made;
    }

private:
    static void Succeed(Stagehold::ReturnedData& data, bool fail) {
        data.StatusCode = 200;
        data.IsSuccessStatusCode = true;
        if (fail) data.errors = {43};
    }
};

class FriendsCommands : public LedgerCommandFactory {
public:
    FriendsCommands(FriendsServer& server, const Quorrel::Forgewright::BuildConfiguration& build)
        : LedgerCommandFactory(server, build), _server(server), _build(build) {}
    using Cb = CommandCallback;
    std::shared_ptr<Stagehold::ServerCommands::GetFriends> GetFriends(Cb ok, Cb fail) override {
        return std::make_shared<Stagehold::ServerCommands::GetFriends>(ok, fail, _server, _build);
    }
    std::shared_ptr<Stagehold::ServerCommands::GetFriendCode> GetFriendCode(Cb ok, Cb fail) override {
        return std::make_shared<Stagehold::ServerCommands::GetFriendCode>(ok, fail, _server, _build);
    }
    std::shared_ptr<Stagehold::ServerCommands::AddFriend> AddFriend(const std::string& code, Cb ok,
                                                                    Cb fail) override {
        return std::make_shared<Stagehold::ServerCommands::AddFriend>(code, ok, fail, _server, _build);
    }
    std::shared_ptr<Stagehold::ServerCommands::RemoveFriend> RemoveFriend(const std::string& id, Cb ok,
                                                                          Cb fail) override {
        return std::make_shared<Stagehold::ServerCommands::RemoveFriend>(id, ok, fail, _server, _build);
    }
    std::shared_ptr<Stagehold::ServerCommands::CreateMail> CreateMail(const std::string& body, Cb ok,
                                                                      Cb fail) override {
        return std::make_shared<Stagehold::ServerCommands::CreateMail>(body, ok, fail, _server, _build);
    }

private:
    FriendsServer& _server;
    const Quorrel::Forgewright::BuildConfiguration& _build;
};

}  // namespace test
