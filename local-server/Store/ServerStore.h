#pragma once
// Everything the local server keeps, in SQLite: accounts, devices and tokens, saves, the hard-currency
// ledger, counters, mail, news, friends, coupons, error reports, maker accounts and their OAuth grants.
// Made and owned by RequestRouter, one store (one SQLite connection) for each request in progress; not
// thread-safe itself. Tokens and passwords are kept as SHA-256 digests, so the file holds nothing a
// client could replay.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "local-server/Store/Statement.h"
#include "local-server/Store/UserRow.h"

namespace glissom::server {

class Database;

class ServerStore {
public:
    struct MailRow {
        std::int64_t id = 0;
        std::int64_t createdOn = 0;
        std::string sender;
        std::string bodyJson;
    };
    struct CounterRow {
        std::string key;
        std::int64_t id = 0;
        std::int64_t value = 0;
        std::int64_t createdOn = 0;
    };
    struct LedgerResult {
        std::int64_t transactionId = 0;
        std::int64_t balance = 0;
        bool repeat = false;  // the key was booked before: its first entry, nothing new
    };
    struct LedgerEntry {
        std::int64_t id = 0;
        std::string kind;
        std::string label;
        std::int64_t delta = 0;
        std::int64_t balance = 0;
    };
    struct LinkedAccount {
        std::int64_t accountType = 0;
        std::string accountId;
        std::string email;
        std::string username;
        std::string displayPicture;
    };
    enum class CouponResult { Redeemed, Invalid, Expired, Exhausted };

    // An empty path keeps everything in memory; otherwise the file is created when missing.
    explicit ServerStore(const std::string& path);
    ~ServerStore();
    ServerStore(const ServerStore&) = delete;
    ServerStore& operator=(const ServerStore&) = delete;

    // Ends the reads of the last unit of work, so its writes are final (see Database::settle).
    void settle();

    // Devices, users and platform tokens.
    std::optional<std::int64_t> userOfDevice(std::string_view deviceId);
    std::int64_t createUser(std::string_view deviceId, std::int64_t now);
    std::optional<UserRow> user(std::int64_t userId);
    // Whether the user exists, without reading their save.
    bool hasUser(std::int64_t userId);
    void saveUserGame(const UserRow& row);
    void setDisplayDetails(std::int64_t userId, std::string_view name, std::string_view picture);
    void eraseUserData(std::int64_t userId);
    void addToken(std::string_view token, std::string_view deviceId, std::int64_t userId,
                  std::int64_t expires);
    std::optional<std::int64_t> userOfToken(std::string_view token, std::string_view deviceId,
                                            std::int64_t now);
    std::vector<std::int64_t> usersOfDevice(std::string_view deviceId);

    // Linked logins of a user.
    bool addLinkedAccount(std::int64_t userId, const LinkedAccount& account);
    std::vector<LinkedAccount> linkedAccounts(std::int64_t userId);
    std::optional<std::int64_t> userOfLinkedAccount(std::int64_t accountType, std::string_view accountId);
    void linkDevice(std::string_view deviceId, std::int64_t userId);

    // The hard-currency ledger records what the device did: every change is booked, also one that takes
    // the balance below 0. A change that comes with an idempotency key is booked once per user and key;
    // a repeat gives the first booking's entry and balance and books nothing.
    std::optional<std::int64_t> balance(std::int64_t userId);
    LedgerResult addLedgerEntry(std::int64_t userId, std::string_view kind, std::string_view label,
                                std::int64_t delta, std::int64_t lastTransaction, std::int64_t now,
                                std::string_view idempotencyKey = {});
    // Every entry of the user's ledger, oldest first.
    std::vector<LedgerEntry> ledger(std::int64_t userId);

    // Public counters, shared by every player.
    std::optional<CounterRow> counter(std::string_view key);
    CounterRow incrementCounter(std::string_view key, std::int64_t by, std::int64_t now);
    std::vector<CounterRow> counters();

    // Mail.
    std::int64_t addMail(std::int64_t recipient, std::string_view sender, std::string_view bodyJson,
                         std::int64_t now);
    std::vector<MailRow> unreadMail(std::int64_t userId);
    // The first mail, read or not, the sender gave the recipient with exactly this body.
    std::optional<std::int64_t> sentMail(std::int64_t recipient, std::string_view sender, std::string_view bodyJson);
    // A player's mail that comes with an idempotency key is stored once per sender and key: a repeat
    // stores nothing and names the first mail (repeat true). The mail and its key are one transaction.
    struct SentMail {
        std::int64_t id = 0;
        bool repeat = false;
    };
    SentMail addMailOnce(std::int64_t recipient, std::int64_t sender, std::string_view bodyJson, std::int64_t now,
                         std::string_view idempotencyKey);
    bool markRead(std::int64_t userId, std::int64_t mailId);

    // News items as whole JSON objects; kind "news" or "global".
    void addNews(std::string_view kind, std::string_view itemJson);
    std::vector<std::string> news(std::string_view kind);

    // Friends.
    std::string friendCode(std::int64_t userId, std::string_view freshCode);
    std::optional<std::int64_t> userOfFriendCode(std::string_view code);
    bool addFriends(std::int64_t a, std::int64_t b);
    bool removeFriends(std::int64_t a, std::int64_t b);
    std::vector<std::int64_t> friendsOf(std::int64_t userId);

    // Coupons: a redeemed coupon leaves its mail in the player's mailbox.
    void addCoupon(std::string_view code, std::string_view mailBodyJson, std::int64_t maxUses,
                   std::int64_t expires);
    CouponResult redeemCoupon(std::string_view code, std::int64_t userId, std::int64_t now);

    // Store purchases, known by the store's transaction id: the first player to confirm one owns it, and
    // it stays open until that player closes it.
    struct PurchaseRecord {
        std::string transactionId;
        std::int64_t userId = 0;
        std::string sku;
        bool closed = false;
    };
    std::optional<PurchaseRecord> purchase(std::string_view transactionId);
    // The transaction's record, made (open, this player's) when it is new.
    PurchaseRecord confirmPurchase(std::int64_t userId, std::string_view store,
                                   std::string_view transactionId, std::string_view sku, std::int64_t now);
    // False when the transaction is not this player's open one.
    bool closePurchase(std::int64_t userId, std::string_view transactionId);

    // What error reports may take: each device's (reports without one share the empty id) and all of
    // them together, in reports and in bytes of body.
    struct ErrorReportLimits {
        std::int64_t perDevice = 0;
        std::int64_t bytesPerDevice = 0;
        std::int64_t inAll = 0;
        std::int64_t bytesInAll = 0;
    };
    // Keeps the report, then takes out the oldest of the device's and then of all reports while they are
    // beyond a bound; a report beyond a bytes bound on its own is not kept. Answers how many went, which
    // are counted.
    std::int64_t addErrorReport(std::optional<std::int64_t> userId, std::string_view deviceId,
                                std::string_view bodyJson, std::int64_t now, const ErrorReportLimits& limits);
    std::int64_t errorReportCount();
    // The kept reports' bodies, oldest first.
    std::vector<std::string> errorReportBodies();
    // The reports the bounds have taken out, over the store's life.
    std::int64_t errorReportsDropped();
    // The server's own value of the name, kept from its first setting on: `value` when the name has none
    // yet (and stored), else the one stored.
    std::int64_t serverValueOnce(std::string_view name, std::int64_t value);

    // Maker accounts (auth server).
    std::optional<std::int64_t> makerAccount(std::string_view email);
    std::int64_t createMakerAccount(std::string_view email, std::string_view language);
    void setMakerPassword(std::int64_t accountId, std::string_view password);
    bool checkMakerPassword(std::int64_t accountId, std::string_view password);
    std::string makerLanguage(std::int64_t accountId);
    void addEmailLink(std::string_view token, std::string_view email, std::int64_t expires);
    // Marks the link opened and gives its address; nothing for an unknown or expired link.
    std::optional<std::string> openEmailLink(std::string_view token, std::int64_t now);
    // Takes the opened-link mark of the address (once).
    bool takeOpenedLink(std::string_view email);
    void addAuthCode(std::string_view code, std::int64_t accountId, std::string_view redirectUri,
                     std::int64_t expires);
    // Uses the code up; nothing when unknown, used, expired or issued for another redirect address.
    std::optional<std::int64_t> takeAuthCode(std::string_view code, std::string_view redirectUri,
                                             std::int64_t now);
    void addMakerToken(std::string_view token, std::string_view kind, std::int64_t accountId,
                       std::int64_t expires);
    std::optional<std::int64_t> makerTokenAccount(std::string_view token, std::string_view kind,
                                                  std::int64_t now);
    void revokeMakerToken(std::string_view token);

    // Runs the calls of `work` as one transaction; inside a unit of work, as part of that unit.
    template <typename Work>
    auto transaction(Work&& work) {
        if (inTransaction()) {
            return work();
        }
        return runTransaction(true, work);
    }

    // Runs `work` (one request) as one transaction that reads a single snapshot and writes all or
    // nothing. It starts as a reader, so requests on other connections read and parse alongside it; when
    // its first write finds that another connection wrote in the meantime, it runs once more, holding
    // the write lock from its start. So `work` changes nothing but the store before its last write.
    template <typename Work>
    auto unitOfWork(Work&& work) {
        try {
            return runTransaction(false, work);
        } catch (const StoreBusy&) {
            return runTransaction(true, work);
        }
    }

private:
    bool inTransaction() const;
    void countDropped(std::int64_t reports);
    void begin(bool writing);
    void commit();
    void rollback();

    template <typename Work>
    auto runTransaction(bool writing, Work& work) {
        begin(writing);
        try {
            if constexpr (std::is_void_v<decltype(work())>) {
                work();
                commit();
            } else {
                auto result = work();
                commit();
                return result;
            }
        } catch (...) {
            rollback();
            throw;
        }
    }

    std::unique_ptr<Database> db_;
};

}  // namespace glissom::server
