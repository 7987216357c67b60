/*
 * Keeps the server's records in SQLite: players, devices, tokens, mail, coupons, purchases, error
 * reports and maker accounts. The methods share one connection, `db_`, and its cache of prepared
 * statements; they bind their input, step, and copy the columns out, because a later call with the
 * same SQL reuses the same statement. A read that stops on a row leaves its statement active until
 * `settle`, `commit` or `rollback` resets it, so a unit of work has to end with one of these.
 * Changes that must stand or fall together run inside `transaction`. Times come in as arguments,
 * and bearer secrets are stored and looked up by digest.
 */
#include "local-server/Store/ServerStore.h"

#include <openssl/evp.h>

#include <array>
#include <stdexcept>

#include "engine/Random/SecureRandom.h"
#include "local-server/Store/Database.h"

namespace glissom::server {
namespace {

// Run at each opening, so all of it must be harmless on a filled database. IF NOT EXISTS leaves a
// present table as it is: a column added here does not reach an existing file, which needs an
// ALTER of its own, as the error reports have. WAL mode stays with the file, but foreign_keys is a
// setting of the connection and has to be made each time.
constexpr const char* kSchema = R"sql(
PRAGMA journal_mode = WAL;
PRAGMA foreign_keys = ON;
CREATE TABLE IF NOT EXISTS users (
  id INTEGER PRIMARY KEY AUTOINCREMENT, created_on INTEGER NOT NULL, updated_on INTEGER NOT NULL,
  email TEXT NOT NULL DEFAULT '', username TEXT NOT NULL DEFAULT '', display_name TEXT NOT NULL DEFAULT '',
  display_picture TEXT NOT NULL DEFAULT '', save_seq INTEGER NOT NULL DEFAULT 0,
  attempt_times INTEGER NOT NULL DEFAULT 0, gdpr_acceptance INTEGER NOT NULL DEFAULT 0,
  allow_data_sharing INTEGER NOT NULL DEFAULT 0, public_json TEXT NOT NULL DEFAULT '',
  bucket_json TEXT NOT NULL DEFAULT '', friend_code TEXT UNIQUE);
CREATE TABLE IF NOT EXISTS devices (device_id TEXT PRIMARY KEY, user_id INTEGER NOT NULL REFERENCES users(id));
CREATE TABLE IF NOT EXISTS tokens (digest TEXT PRIMARY KEY, device_id TEXT NOT NULL, user_id INTEGER NOT NULL,
  expires INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS linked_accounts (user_id INTEGER NOT NULL, account_type INTEGER NOT NULL,
  account_id TEXT NOT NULL, email TEXT NOT NULL, username TEXT NOT NULL, display_picture TEXT NOT NULL,
  PRIMARY KEY (user_id, account_type));
CREATE TABLE IF NOT EXISTS hc_ledger (id INTEGER PRIMARY KEY AUTOINCREMENT, user_id INTEGER NOT NULL,
  kind TEXT NOT NULL, label TEXT NOT NULL, delta INTEGER NOT NULL, balance INTEGER NOT NULL,
  last_transaction INTEGER NOT NULL, created_on INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS hc_ledger_keys (user_id INTEGER NOT NULL, idempotency_key TEXT NOT NULL,
  entry_id INTEGER NOT NULL REFERENCES hc_ledger(id), PRIMARY KEY (user_id, idempotency_key));
CREATE TABLE IF NOT EXISTS counters (id INTEGER PRIMARY KEY AUTOINCREMENT, counter_key TEXT UNIQUE NOT NULL,
  counter_value INTEGER NOT NULL, created_on INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS mail (id INTEGER PRIMARY KEY AUTOINCREMENT, recipient INTEGER NOT NULL,
  sender TEXT NOT NULL, created_on INTEGER NOT NULL, body TEXT NOT NULL, is_read INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS mail_keys (sender INTEGER NOT NULL, idempotency_key TEXT NOT NULL,
  mail_id INTEGER NOT NULL REFERENCES mail(id), PRIMARY KEY (sender, idempotency_key));
CREATE TABLE IF NOT EXISTS news (id INTEGER PRIMARY KEY AUTOINCREMENT, kind TEXT NOT NULL, item TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS friends (user_id INTEGER NOT NULL, friend_id INTEGER NOT NULL,
  PRIMARY KEY (user_id, friend_id));
CREATE TABLE IF NOT EXISTS coupons (code TEXT PRIMARY KEY, mail_body TEXT NOT NULL, max_uses INTEGER NOT NULL,
  uses INTEGER NOT NULL DEFAULT 0, expires INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS coupon_uses (code TEXT NOT NULL, user_id INTEGER NOT NULL, PRIMARY KEY (code, user_id));
CREATE TABLE IF NOT EXISTS error_reports (id INTEGER PRIMARY KEY AUTOINCREMENT, user_id INTEGER,
  created_on INTEGER NOT NULL, device_id TEXT NOT NULL DEFAULT '', bytes INTEGER NOT NULL DEFAULT 0,
  body TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS server_counts (name TEXT PRIMARY KEY, value INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS maker_accounts (id INTEGER PRIMARY KEY AUTOINCREMENT, email TEXT UNIQUE NOT NULL,
  language TEXT NOT NULL, password_salt TEXT NOT NULL DEFAULT '', password_digest TEXT NOT NULL DEFAULT '');
CREATE TABLE IF NOT EXISTS email_links (digest TEXT PRIMARY KEY, email TEXT NOT NULL, expires INTEGER NOT NULL,
  opened INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS auth_codes (code TEXT PRIMARY KEY, account_id INTEGER NOT NULL,
  redirect_uri TEXT NOT NULL, expires INTEGER NOT NULL, used INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS maker_tokens (digest TEXT PRIMARY KEY, kind TEXT NOT NULL, account_id INTEGER NOT NULL,
  expires INTEGER NOT NULL, revoked INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS iap_transactions (transaction_id TEXT PRIMARY KEY, user_id INTEGER NOT NULL,
  store TEXT NOT NULL, sku TEXT NOT NULL, closed INTEGER NOT NULL DEFAULT 0, created_on INTEGER NOT NULL);
)sql";

// Error reports of an older store gain their device and size; one transaction, so a kill leaves the
// table as it was or complete.
constexpr const char* kErrorReportColumns = R"sql(
BEGIN IMMEDIATE;
ALTER TABLE error_reports ADD COLUMN device_id TEXT NOT NULL DEFAULT '';
ALTER TABLE error_reports ADD COLUMN bytes INTEGER NOT NULL DEFAULT 0;
UPDATE error_reports SET bytes = length(CAST(body AS BLOB));
COMMIT;
)sql";

// Covers the bounds' scans, so they never read the bodies (in a table made by an older store the sizes
// come after them).
constexpr const char* kErrorReportIndex =
    "CREATE INDEX IF NOT EXISTS error_reports_by_device ON error_reports (device_id, id, bytes)";

// The reports past either bound, newest kept first: a report goes when it and the newer ones of its
// scope come to more than the count or the bytes allowed.
constexpr const char* kTrimDeviceReports = R"sql(
DELETE FROM error_reports WHERE id IN (SELECT id FROM (
  SELECT id, COUNT(*) OVER newest AS kept, SUM(bytes) OVER newest AS size FROM error_reports
  WHERE device_id = ? WINDOW newest AS (ORDER BY id DESC)) WHERE kept > ? OR size > ?))sql";
// The same rule over all devices. With 100 bytes allowed and sizes 40, 30 and 50 from newest to
// oldest, the running sums are 40, 70 and 120, so the third report goes. Once a sum is past the
// bound, the older ones are too, so what stays is an unbroken run of the newest. INDEXED BY makes
// the statement fail to prepare when the index is missing, so the constructor must have created
// it.
constexpr const char* kTrimAllReports = R"sql(
DELETE FROM error_reports WHERE id IN (SELECT id FROM (
  SELECT id, COUNT(*) OVER newest AS kept, SUM(bytes) OVER newest AS size
  FROM error_reports INDEXED BY error_reports_by_device WINDOW newest AS (ORDER BY id DESC)) WHERE kept > ? OR size > ?))sql";

// The row of server_counts that `countDropped` adds to and `errorReportsDropped` reads.
// `serverValueOnce` writes to the same table, so its names must differ from this one. Under a new
// name the count would start again from 0 in existing files.
constexpr std::string_view kReportsDropped = "error_reports_dropped";

// Gives 64 lower-case hex digits. The same text gives the same digest, which lets a digest serve
// as the lookup key for tokens, links and codes. Stored rows depend on this exact form: another
// algorithm or upper-case digits would leave existing tokens and passwords unmatched.
std::string sha256Hex(std::string_view text) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    // Sets `length` to the 32 bytes that SHA-256 fills; the buffer is sized for the largest digest
    // OpenSSL has, so the loop below must stop at `length`, not at the array's end.
    if (EVP_Digest(text.data(), text.size(), digest.data(), &length, EVP_sha256(), nullptr) != 1) {
        throw std::runtime_error("SHA-256 failed");
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        // High half first: the byte 0xa7 becomes "a7".
        out.push_back(kHex[digest[i] >> 4]);
        out.push_back(kHex[digest[i] & 0xf]);
    }
    return out;
}

// Reads by position, so the order here must be that of the SELECT in `user`. A column put in the
// middle of that list shifts all the later fields without an error wherever the types still
// convert.
UserRow readUser(Statement& s) {
    UserRow row;
    row.id = s.int64At(0);
    row.createdOn = s.int64At(1);
    row.updatedOn = s.int64At(2);
    row.email = s.textAt(3);
    row.username = s.textAt(4);
    row.displayName = s.textAt(5);
    row.displayPicture = s.textAt(6);
    row.saveSeq = s.int64At(7);
    row.attemptTimes = s.int64At(8);
    row.gdprAcceptance = s.int64At(9) != 0;
    row.allowDataSharing = s.int64At(10) != 0;
    row.publicJson = s.textAt(11);
    row.bucketJson = s.textAt(12);
    return row;
}

}  // namespace

// The order matters: the tables first, then the columns an older error_reports table lacks, then
// the index that names those columns.
ServerStore::ServerStore(const std::string& path) : db_(std::make_unique<Database>(path)) {
    db_->exec(kSchema);
    // A table just made by the schema already has `bytes`, so this finds a row and the ALTERs are
    // skipped; running them again would fail on a duplicate column. Looking for one of the two
    // columns is enough, as they are added in one transaction.
    if (!db_->query("SELECT 1 FROM pragma_table_info('error_reports') WHERE name = 'bytes'").step()) {
        db_->settle();
        db_->exec(kErrorReportColumns);
    }
    // On an up-to-date table the probe above is still standing on its row; resetting it ends its
    // read before the schema is changed.
    db_->settle();
    // Kept out of the schema text because it names `device_id` and `bytes`: there it would run
    // before the ALTERs and fail on an older table.
    db_->exec(kErrorReportIndex);
}

// Defined here, where `Database` is a complete type, as the unique_ptr needs to delete it.
ServerStore::~ServerStore() = default;

// For the end of work done outside a transaction; `commit` and `rollback` do the same themselves.
void ServerStore::settle() {
    db_->settle();
}

bool ServerStore::inTransaction() const {
    return db_->inTransaction();
}

// A writer takes the write lock at once, so any wait for another connection happens here, under
// the busy time-out, before anything has been read. A deferred transaction that reads first and
// then writes can be refused without a wait when another connection has written since its read, so
// work that may write has to pass true.
void ServerStore::begin(bool writing) {
    db_->exec(writing ? "BEGIN IMMEDIATE" : "BEGIN DEFERRED");
}

// Statements left on a row are reset first: the transaction's end is then its last step.
void ServerStore::commit() {
    db_->settle();
    db_->exec("COMMIT");
}

void ServerStore::rollback() {
    db_->settle();
    // A failed step may have ended the transaction already.
    if (db_->inTransaction()) {
        // Outside a transaction SQLite answers ROLLBACK with an error, which `exec` would throw
        // over the failure that led here.
        db_->exec("ROLLBACK");
    }
}

// Empty for a device that has not been seen, which is how a caller can tell that `createUser` is
// due.
std::optional<std::int64_t> ServerStore::userOfDevice(std::string_view deviceId) {
    auto& s = db_->query("SELECT user_id FROM devices WHERE device_id = ?", deviceId);
    if (!s.step()) {
        return std::nullopt;
    }
    return s.int64At(0);
}

// Makes an empty player, its other columns at the schema's defaults, and ties the device to it. A
// device that already had a player is moved to the new one; the earlier player's row stays.
std::int64_t ServerStore::createUser(std::string_view deviceId, std::int64_t now) {
    return transaction([&] {
        db_->query("INSERT INTO users (created_on, updated_on) VALUES (?, ?)", now, now).run();
        // Read before the next insert: devices has row ids as well, so inserting there changes the
        // connection's last id. The user must also come first because devices.user_id refers to
        // it.
        const std::int64_t id = db_->lastInsertId();
        db_->query("INSERT OR REPLACE INTO devices (device_id, user_id) VALUES (?, ?)", deviceId, id).run();
        return id;
    });
}

// The column order of this SELECT is the one `readUser` counts on. friend_code is left out of the
// row; `friendCode` handles it.
std::optional<UserRow> ServerStore::user(std::int64_t userId) {
    auto& s = db_->query(
        "SELECT id, created_on, updated_on, email, username, display_name, display_picture, save_seq, "
        "attempt_times, "
        "gdpr_acceptance, allow_data_sharing, public_json, bucket_json FROM users WHERE id = ?",
        userId);
    if (!s.step()) {
        return std::nullopt;
    }
    return readUser(s);
}

// Stays on its row when the user exists, so the read remains open until the store is settled or
// the same check runs again.
bool ServerStore::hasUser(std::int64_t userId) {
    return db_->query("SELECT 1 FROM users WHERE id = ?", userId).step();
}

// Overwrites all the listed fields at once, so the row should come from `user` with changes made
// to it: a field left at its default is stored as that default. The creation time, display details
// and friend code are not written. An unknown id matches no row and changes nothing.
void ServerStore::saveUserGame(const UserRow& row) {
    db_->query(
           "UPDATE users SET updated_on = ?, email = ?, username = ?, save_seq = ?, attempt_times = ?, "
           "gdpr_acceptance = ?, allow_data_sharing = ?, public_json = ?, bucket_json = ? WHERE id = ?",
           row.updatedOn, row.email, row.username, row.saveSeq, row.attemptTimes,
           static_cast<std::int64_t>(row.gdprAcceptance), static_cast<std::int64_t>(row.allowDataSharing),
           row.publicJson, row.bucketJson, row.id)
        .run();
}

// Kept apart from `saveUserGame`, which does not touch these two columns, so saving a game cannot
// put back an old name or picture.
void ServerStore::setDisplayDetails(std::int64_t userId, std::string_view name, std::string_view picture) {
    db_->query("UPDATE users SET display_name = ?, display_picture = ? WHERE id = ?", name, picture, userId)
        .run();
}

// Blanks the personal and game texts but keeps the users row: devices refers to it by foreign key,
// and `hasUser` still finds the id afterwards.
void ServerStore::eraseUserData(std::int64_t userId) {
    transaction([&] {
        db_->query(
               "UPDATE users SET email = '', username = '', display_name = '', display_picture = '', "
               "public_json = '', bucket_json = '' WHERE id = ?",
               userId)
            .run();
        db_->query("DELETE FROM linked_accounts WHERE user_id = ?", userId).run();
        // These deletions are not added to the dropped count, which is about reports lost to the
        // limits.
        db_->query("DELETE FROM error_reports WHERE user_id = ?", userId).run();
    });
}

// Stores the digest in place of the token, so the token itself cannot be read back from the
// database. Adding the same token again replaces its device, user and expiry.
void ServerStore::addToken(std::string_view token, std::string_view deviceId, std::int64_t userId,
                           std::int64_t expires) {
    db_->query("INSERT OR REPLACE INTO tokens (digest, device_id, user_id, expires) VALUES (?, ?, ?, ?)",
               sha256Hex(token), deviceId, userId, expires)
        .run();
}

// The token has to be presented with the device it was issued to. The expiry is exclusive: with
// `expires` 100 a token works at 99 and is refused at 100. Unknown, expired and wrong-device
// tokens all come back empty, with nothing to tell them apart.
std::optional<std::int64_t> ServerStore::userOfToken(std::string_view token, std::string_view deviceId,
                                                     std::int64_t now) {
    auto& s = db_->query("SELECT user_id FROM tokens WHERE digest = ? AND device_id = ? AND expires > ?",
                         sha256Hex(token), deviceId, now);
    if (!s.step()) {
        return std::nullopt;
    }
    return s.int64At(0);
}

// device_id is the table's primary key, so the list holds one user or none.
std::vector<std::int64_t> ServerStore::usersOfDevice(std::string_view deviceId) {
    std::vector<std::int64_t> out;
    auto& s = db_->query("SELECT user_id FROM devices WHERE device_id = ?", deviceId);
    while (s.step()) {
        out.push_back(s.int64At(0));
    }
    return out;
}

// False means that the outside account already belongs to another user, and nothing was written.
bool ServerStore::addLinkedAccount(std::int64_t userId, const LinkedAccount& account) {
    auto& s = db_->query("SELECT user_id FROM linked_accounts WHERE account_type = ? AND account_id = ?",
                         account.accountType, account.accountId);
    // The table's key is user and account type, so it would accept one outside account under two
    // users; this check is what prevents that. A row of the same user passes, and linking again
    // refreshes the stored email, name and picture.
    if (s.step() && s.int64At(0) != userId) {
        return false;
    }
    // The replace works on user and account type: linking a second account of a type drops the
    // user's first one of that type.
    db_->query(
           "INSERT OR REPLACE INTO linked_accounts (user_id, account_type, account_id, email, username, "
           "display_picture) VALUES (?, ?, ?, ?, ?, ?)",
           userId, account.accountType, account.accountId, account.email, account.username,
           account.displayPicture)
        .run();
    return true;
}

// At most one account per type, in order of type. The braces below fill `LinkedAccount` by
// position, so the SELECT must keep the order of its fields.
std::vector<ServerStore::LinkedAccount> ServerStore::linkedAccounts(std::int64_t userId) {
    std::vector<LinkedAccount> out;
    auto& s = db_->query(
        "SELECT account_type, account_id, email, username, display_picture FROM linked_accounts WHERE "
        "user_id = ? "
        "ORDER BY account_type",
        userId);
    while (s.step()) {
        out.push_back({s.int64At(0), s.textAt(1), s.textAt(2), s.textAt(3), s.textAt(4)});
    }
    return out;
}

std::optional<std::int64_t> ServerStore::userOfLinkedAccount(std::int64_t accountType,
                                                             std::string_view accountId) {
    auto& s = db_->query("SELECT user_id FROM linked_accounts WHERE account_type = ? AND account_id = ?",
                         accountType, accountId);
    if (!s.step()) {
        return std::nullopt;
    }
    return s.int64At(0);
}

// A device has one user at a time, so this moves a known device away from its earlier user.
void ServerStore::linkDevice(std::string_view deviceId, std::int64_t userId) {
    db_->query("INSERT OR REPLACE INTO devices (device_id, user_id) VALUES (?, ?)", deviceId, userId).run();
}

// The newest ledger row carries the running balance, so nothing is summed. Empty means the user
// has no entry yet, which is not the same as a balance of 0.
std::optional<std::int64_t> ServerStore::balance(std::int64_t userId) {
    auto& s = db_->query("SELECT balance FROM hc_ledger WHERE user_id = ? ORDER BY id DESC LIMIT 1", userId);
    if (!s.step()) {
        return std::nullopt;
    }
    return s.int64At(0);
}

// Appends an entry with its resulting balance. With an idempotency key a repeated request gets the
// first result back, its last field true; with an empty key each call adds an entry.
ServerStore::LedgerResult ServerStore::addLedgerEntry(std::int64_t userId, std::string_view kind,
                                                      std::string_view label, std::int64_t delta,
                                                      std::int64_t lastTransaction, std::int64_t now,
                                                      std::string_view idempotencyKey) {
    return transaction([&]() -> LedgerResult {
        if (!idempotencyKey.empty()) {
            auto& s = db_->query(
                "SELECT l.id, l.balance FROM hc_ledger_keys k JOIN hc_ledger l ON l.id = k.entry_id "
                "WHERE k.user_id = ? AND k.idempotency_key = ?",
                userId, idempotencyKey);
            if (s.step()) {
                // Returns the balance as it was right after the first entry, not the current one.
                // From 50, a delta of -20 gives 30; if +5 then makes it 35, a retry of the first
                // request still answers 30, and the delta passed with the retry is ignored.
                return LedgerResult{s.int64At(0), s.int64At(1), true};
            }
        }
        // A user's first entry starts from 0. This read and the insert belong in one transaction:
        // two requests that both started from 50 would otherwise each write their own sum, and one
        // delta would be lost from the balance.
        const std::int64_t next = balance(userId).value_or(0) + delta;
        db_->query(
               "INSERT INTO hc_ledger (user_id, kind, label, delta, balance, last_transaction, created_on) "
               "VALUES (?, ?, ?, ?, ?, ?, ?)",
               userId, kind, label, delta, next, lastTransaction, now)
            .run();
        // Taken before the key is inserted, since that insert changes the last id as well. The
        // entry has to exist first in any case, because entry_id refers to it.
        const std::int64_t entry = db_->lastInsertId();
        if (!idempotencyKey.empty()) {
            db_->query("INSERT INTO hc_ledger_keys (user_id, idempotency_key, entry_id) VALUES (?, ?, ?)",
                       userId, idempotencyKey, entry)
                .run();
        }
        return LedgerResult{entry, next, false};
    });
}

// Oldest first, so the last element's balance is the one `balance` returns.
std::vector<ServerStore::LedgerEntry> ServerStore::ledger(std::int64_t userId) {
    auto& s = db_->query(
        "SELECT id, kind, label, delta, balance FROM hc_ledger WHERE user_id = ? ORDER BY id", userId);
    std::vector<LedgerEntry> entries;
    while (s.step()) {
        entries.push_back(LedgerEntry{s.int64At(0), s.textAt(1), s.textAt(2), s.int64At(3), s.int64At(4)});
    }
    return entries;
}

std::optional<ServerStore::CounterRow> ServerStore::counter(std::string_view key) {
    auto& s = db_->query(
        "SELECT counter_key, id, counter_value, created_on FROM counters WHERE counter_key = ?", key);
    if (!s.step()) {
        return std::nullopt;
    }
    return CounterRow{s.textAt(0), s.int64At(1), s.int64At(2), s.int64At(3)};
}

// The first call creates the counter with `by` as its value, later ones add to it: 3 and then 2
// give 3 and 5. `now` counts for the creation alone; the conflict branch leaves created_on as it
// was.
ServerStore::CounterRow ServerStore::incrementCounter(std::string_view key, std::int64_t by,
                                                      std::int64_t now) {
    return transaction([&] {
        db_->query(
               "INSERT INTO counters (counter_key, counter_value, created_on) VALUES (?, ?, ?) "
               "ON CONFLICT (counter_key) DO UPDATE SET counter_value = counter_value + "
               "excluded.counter_value",
               key, by, now)
            .run();
        // The upsert has just made or changed this row, so the optional has a value. Reading
        // within the same transaction returns the sum this call produced, without a later
        // increment from another connection.
        return *counter(key);
    });
}

std::vector<ServerStore::CounterRow> ServerStore::counters() {
    std::vector<CounterRow> out;
    auto& s = db_->query("SELECT counter_key, id, counter_value, created_on FROM counters ORDER BY id");
    while (s.step()) {
        out.push_back({s.textAt(0), s.int64At(1), s.int64At(2), s.int64At(3)});
    }
    return out;
}

// `sender` is free text: `redeemCoupon` passes "coupon", and `addMailOnce` passes the sending
// user's id in decimal.
std::int64_t ServerStore::addMail(std::int64_t recipient, std::string_view sender, std::string_view bodyJson,
                                  std::int64_t now) {
    db_->query("INSERT INTO mail (recipient, sender, created_on, body) VALUES (?, ?, ?, ?)", recipient,
               sender, now, bodyJson)
        .run();
    return db_->lastInsertId();
}

// Oldest first. Reading does not mark anything; mail stays in this list until `markRead`.
std::vector<ServerStore::MailRow> ServerStore::unreadMail(std::int64_t userId) {
    std::vector<MailRow> out;
    auto& s = db_->query(
        "SELECT id, created_on, sender, body FROM mail WHERE recipient = ? AND is_read = 0 ORDER BY id",
        userId);
    while (s.step()) {
        out.push_back({s.int64At(0), s.int64At(1), s.textAt(2), s.textAt(3)});
    }
    return out;
}

// Finds the oldest mail with exactly this body, read or unread. The comparison is on the text, so
// equal JSON with other spacing or key order does not match.
std::optional<std::int64_t> ServerStore::sentMail(std::int64_t recipient, std::string_view sender,
                                                  std::string_view bodyJson) {
    auto& s = db_->query("SELECT id FROM mail WHERE recipient = ? AND sender = ? AND body = ? ORDER BY id LIMIT 1",
                         recipient, sender, bodyJson);
    if (!s.step()) return std::nullopt;
    return s.int64At(0);
}

// The key is looked up by sender alone, whatever the recipient or body: a repeated key returns the
// first mail's id and sends nothing. A sender therefore needs a new key for each separate mail.
ServerStore::SentMail ServerStore::addMailOnce(std::int64_t recipient, std::int64_t sender,
                                               std::string_view bodyJson, std::int64_t now,
                                               std::string_view idempotencyKey) {
    return transaction([&]() -> SentMail {
        if (!idempotencyKey.empty()) {
            auto& s = db_->query("SELECT mail_id FROM mail_keys WHERE sender = ? AND idempotency_key = ?", sender,
                                 idempotencyKey);
            if (s.step()) return SentMail{s.int64At(0), true};
        }
        const std::int64_t id = addMail(recipient, std::to_string(sender), bodyJson, now);
        if (!idempotencyKey.empty()) {
            // Comes after the mail because mail_id refers to it, and in the same transaction, so
            // that a mail cannot be stored without the key that stops its repetition.
            db_->query("INSERT INTO mail_keys (sender, idempotency_key, mail_id) VALUES (?, ?, ?)", sender,
                       idempotencyKey, id)
                .run();
        }
        return SentMail{id, false};
    });
}

// The recipient in the condition keeps a user from marking another's mail. SQLite counts matched
// rows, not altered values, so marking a read mail again still returns true; false means the user
// has no such mail.
bool ServerStore::markRead(std::int64_t userId, std::int64_t mailId) {
    db_->query("UPDATE mail SET is_read = 1 WHERE id = ? AND recipient = ?", mailId, userId).run();
    return db_->changes() > 0;
}

void ServerStore::addNews(std::string_view kind, std::string_view itemJson) {
    db_->query("INSERT INTO news (kind, item) VALUES (?, ?)", kind, itemJson).run();
}

std::vector<std::string> ServerStore::news(std::string_view kind) {
    std::vector<std::string> out;
    auto& s = db_->query("SELECT item FROM news WHERE kind = ? ORDER BY id", kind);
    while (s.step()) {
        out.push_back(s.textAt(0));
    }
    return out;
}

// The first code stored for a user is final: later calls return it and ignore `freshCode`.
std::string ServerStore::friendCode(std::int64_t userId, std::string_view freshCode) {
    auto& s = db_->query("SELECT friend_code FROM users WHERE id = ?", userId);
    if (s.step() && !s.isNullAt(0)) {
        return s.textAt(0);
    }
    // The column is UNIQUE, so a code that another user holds in the same spelling is rejected
    // here.
    db_->query("UPDATE users SET friend_code = ? WHERE id = ?", freshCode, userId).run();
    return std::string(freshCode);
}

std::optional<std::int64_t> ServerStore::userOfFriendCode(std::string_view code) {
    // Codes handed out before they were upper case still match what the client sends.
    auto& s = db_->query("SELECT id FROM users WHERE friend_code = ? COLLATE NOCASE", code);
    if (!s.step()) {
        return std::nullopt;
    }
    return s.int64At(0);
}

// A friendship is two rows, one in each direction, so `friendsOf` needs a single lookup by user.
// Both rows are written in one transaction to keep the relation symmetric.
bool ServerStore::addFriends(std::int64_t a, std::int64_t b) {
    return transaction([&] {
        db_->query("INSERT OR IGNORE INTO friends (user_id, friend_id) VALUES (?, ?)", a, b).run();
        // Read before the second insert, which resets the count. An ignored duplicate counts 0, so
        // the result is false when the two were friends already.
        const bool added = db_->changes() > 0;
        db_->query("INSERT OR IGNORE INTO friends (user_id, friend_id) VALUES (?, ?)", b, a).run();
        return added;
    });
}

bool ServerStore::removeFriends(std::int64_t a, std::int64_t b) {
    return transaction([&] {
        db_->query("DELETE FROM friends WHERE user_id = ? AND friend_id = ?", a, b).run();
        // Likewise taken before the second delete; false means there was no friendship to end.
        const bool removed = db_->changes() > 0;
        db_->query("DELETE FROM friends WHERE user_id = ? AND friend_id = ?", b, a).run();
        return removed;
    });
}

std::vector<std::int64_t> ServerStore::friendsOf(std::int64_t userId) {
    std::vector<std::int64_t> out;
    auto& s = db_->query("SELECT friend_id FROM friends WHERE user_id = ? ORDER BY friend_id", userId);
    while (s.step()) {
        out.push_back(s.int64At(0));
    }
    return out;
}

// Adding a known code replaces its row and sets `uses` back to 0. The coupon_uses rows stay, so
// users who redeemed the code before are still refused.
void ServerStore::addCoupon(std::string_view code, std::string_view mailBodyJson, std::int64_t maxUses,
                            std::int64_t expires) {
    db_->query("INSERT OR REPLACE INTO coupons (code, mail_body, max_uses, expires) VALUES (?, ?, ?, ?)",
               code, mailBodyJson, maxUses, expires)
        .run();
}

// Checks first and writes last, so a refused attempt leaves no trace. The use, the count and the
// reward mail are one transaction: a user cannot be marked as having redeemed without getting the
// mail.
ServerStore::CouponResult ServerStore::redeemCoupon(std::string_view code, std::int64_t userId,
                                                    std::int64_t now) {
    return transaction([&] {
        auto& s = db_->query("SELECT mail_body, max_uses, uses, expires FROM coupons WHERE code = ?", code);
        if (!s.step()) {
            return CouponResult::Invalid;
        }
        const std::string body = s.textAt(0);
        const std::int64_t maxUses = s.int64At(1);
        const std::int64_t uses = s.int64At(2);
        const std::int64_t expires = s.int64At(3);
        // An expiry of 0 or less means none. Otherwise the coupon has already ended at the moment
        // `expires` itself.
        if (expires > 0 && now >= expires) {
            return CouponResult::Expired;
        }
        // With `max_uses` 2 the coupon passes at 0 and 1 uses and is refused at 2.
        if (uses >= maxUses) {
            return CouponResult::Exhausted;
        }
        db_->query("INSERT OR IGNORE INTO coupon_uses (code, user_id) VALUES (?, ?)", code, userId).run();
        // The primary key on code and user makes a second redemption insert nothing. The caller
        // sees the same answer as for a coupon that is used up.
        if (db_->changes() == 0) {
            return CouponResult::Exhausted;
        }
        db_->query("UPDATE coupons SET uses = uses + 1 WHERE code = ?", code).run();
        addMail(userId, "coupon", body, now);
        return CouponResult::Redeemed;
    });
}

std::optional<ServerStore::PurchaseRecord> ServerStore::purchase(std::string_view transactionId) {
    auto& s = db_->query(
        "SELECT transaction_id, user_id, sku, closed FROM iap_transactions WHERE transaction_id = ?",
        transactionId);
    if (!s.step()) {
        return std::nullopt;
    }
    return PurchaseRecord{s.textAt(0), s.int64At(1), s.textAt(2), s.int64At(3) != 0};
}

// Records a store transaction once. Repeating it returns the stored record, which may name another
// user or sku than the arguments, so the caller has to compare them before it grants anything.
ServerStore::PurchaseRecord ServerStore::confirmPurchase(std::int64_t userId, std::string_view store,
                                                         std::string_view transactionId, std::string_view sku,
                                                         std::int64_t now) {
    if (auto known = purchase(transactionId)) {
        return *known;
    }
    db_->query(
           "INSERT INTO iap_transactions (transaction_id, user_id, store, sku, created_on) VALUES (?, ?, ?, "
           "?, ?)",
           transactionId, userId, store, sku, now)
        .run();
    return PurchaseRecord{std::string(transactionId), userId, std::string(sku), false};
}

// True for just one call: an unknown transaction, another user's, or one closed before changes no
// row. This makes the result fit to guard something that may happen once per purchase.
bool ServerStore::closePurchase(std::int64_t userId, std::string_view transactionId) {
    db_->query(
           "UPDATE iap_transactions SET closed = 1 WHERE transaction_id = ? AND user_id = ? AND closed = 0",
           transactionId, userId)
        .run();
    return db_->changes() > 0;
}

// Stores a report, then trims first its device's reports and then all of them. Returns how many
// reports were lost, counting the new one if it was refused. Reports with an empty device id share
// one device's allowance.
std::int64_t ServerStore::addErrorReport(std::optional<std::int64_t> userId, std::string_view deviceId,
                                         std::string_view bodyJson, std::int64_t now,
                                         const ErrorReportLimits& limits) {
    return transaction([&] {
        // The size in bytes, not characters, the same measure the upgrade of older tables takes by
        // casting the body to a blob.
        const auto bytes = static_cast<std::int64_t>(bodyJson.size());
        if (bytes > limits.bytesPerDevice || bytes > limits.bytesInAll) {
            // Kept, it would push out every older report and then go itself.
            countDropped(1);
            return std::int64_t{1};
        }
        // Fetched without values because the first parameter is either a number or NULL; the binds
        // below fill all five before the run.
        auto& s = db_->query(
            "INSERT INTO error_reports (user_id, created_on, device_id, bytes, body) "
            "VALUES (?, ?, ?, ?, ?)");
        if (userId) {
            s.bind(1, *userId);
        } else {
            s.bind(1, std::nullopt);
        }
        s.bind(2, now).bind(3, deviceId).bind(4, bytes).bind(5, bodyJson).run();
        // The new report has the highest id and so is the last to go. With three allowed per
        // device, a fourth pushes out the oldest one.
        db_->query(kTrimDeviceReports, deviceId, limits.perDevice, limits.bytesPerDevice).run();
        // The next delete overwrites the change count, so it is saved here. The second trim sees
        // just what the first left, so no report is counted twice.
        std::int64_t dropped = db_->changes();
        db_->query(kTrimAllReports, limits.inAll, limits.bytesInAll).run();
        dropped += db_->changes();
        countDropped(dropped);
        return dropped;
    });
}

// Called within the transaction of `addErrorReport`, so the count and the deletions it stands for
// are committed together. Zero returns early, which spares a write for the usual report that
// displaces nothing.
void ServerStore::countDropped(std::int64_t reports) {
    if (reports == 0) {
        return;
    }
    db_->query(
           "INSERT INTO server_counts (name, value) VALUES (?, ?) ON CONFLICT (name) DO UPDATE "
           "SET value = value + excluded.value",
           kReportsDropped, reports)
        .run();
}

std::vector<std::string> ServerStore::errorReportBodies() {
    std::vector<std::string> out;
    auto& s = db_->query("SELECT body FROM error_reports ORDER BY id");
    while (s.step()) {
        out.push_back(s.textAt(0));
    }
    return out;
}

// The row is first made by a drop, so its absence means 0.
std::int64_t ServerStore::errorReportsDropped() {
    auto& s = db_->query("SELECT value FROM server_counts WHERE name = ?", kReportsDropped);
    return s.step() ? s.int64At(0) : 0;
}

// The first value stored under a name wins, and later callers get that one: after 5, a call with 9
// returns 5. Inserting first and then reading back lets several connections offer different values
// and still agree on one.
std::int64_t ServerStore::serverValueOnce(std::string_view name, std::int64_t value) {
    db_->query("INSERT INTO server_counts (name, value) VALUES (?, ?) ON CONFLICT (name) DO NOTHING", name, value)
        .run();
    auto& s = db_->query("SELECT value FROM server_counts WHERE name = ?", name);
    return s.step() ? s.int64At(0) : value;
}

std::int64_t ServerStore::errorReportCount() {
    auto& s = db_->query("SELECT COUNT(*) FROM error_reports");
    return s.step() ? s.int64At(0) : 0;
}

std::optional<std::int64_t> ServerStore::makerAccount(std::string_view email) {
    auto& s = db_->query("SELECT id FROM maker_accounts WHERE email = ?", email);
    if (!s.step()) {
        return std::nullopt;
    }
    return s.int64At(0);
}

// The email must be new, as the column is UNIQUE. The account starts with an empty password
// digest, which `checkMakerPassword` refuses until `setMakerPassword` has run.
std::int64_t ServerStore::createMakerAccount(std::string_view email, std::string_view language) {
    db_->query("INSERT INTO maker_accounts (email, language) VALUES (?, ?)", email, language).run();
    return db_->lastInsertId();
}

void ServerStore::setMakerPassword(std::int64_t accountId, std::string_view password) {
    // A per-account salt keeps equal passwords from sharing a digest.
    std::array<std::uint8_t, 16> bytes{};
    eng::SecureRandom::fill(bytes);
    // Hashing turns the 16 random bytes, which may include zeros or invalid UTF-8, into plain hex
    // for a TEXT column.
    const std::string salt =
        sha256Hex(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    // Salt and digest change in one statement, since one is useless without the other. The salt
    // goes before the password, and `checkMakerPassword` must join them in the same order.
    db_->query("UPDATE maker_accounts SET password_salt = ?, password_digest = ? WHERE id = ?", salt,
               sha256Hex(salt + std::string(password)), accountId)
        .run();
}

bool ServerStore::checkMakerPassword(std::int64_t accountId, std::string_view password) {
    auto& s = db_->query("SELECT password_salt, password_digest FROM maker_accounts WHERE id = ?", accountId);
    if (!s.step()) {
        return false;
    }
    const std::string salt = s.textAt(0);
    const std::string digest = s.textAt(1);
    // An empty digest means that no password has been set, and then no input matches, not even an
    // empty one.
    return !digest.empty() && sha256Hex(salt + std::string(password)) == digest;
}

std::string ServerStore::makerLanguage(std::int64_t accountId) {
    auto& s = db_->query("SELECT language FROM maker_accounts WHERE id = ?", accountId);
    return s.step() ? s.textAt(0) : std::string();
}

// The start of a sign-in by mail: `openEmailLink` marks the link when it is visited, and
// `takeOpenedLink` uses that mark up.
void ServerStore::addEmailLink(std::string_view token, std::string_view email, std::int64_t expires) {
    db_->query("INSERT OR REPLACE INTO email_links (digest, email, expires) VALUES (?, ?, ?)",
               sha256Hex(token), email, expires)
        .run();
}

// Opening does not consume the link: until it expires, a second visit returns the same email and
// leaves it marked.
std::optional<std::string> ServerStore::openEmailLink(std::string_view token, std::int64_t now) {
    const std::string digest = sha256Hex(token);
    auto& s = db_->query("SELECT email FROM email_links WHERE digest = ? AND expires > ?", digest, now);
    if (!s.step()) {
        return std::nullopt;
    }
    std::string email = s.textAt(0);
    db_->query("UPDATE email_links SET opened = 1 WHERE digest = ?", digest).run();
    return email;
}

// Finds the link by email, so the side that waits for the sign-in needs no token. Deleting it
// makes one opened link count for one call.
bool ServerStore::takeOpenedLink(std::string_view email) {
    auto& s = db_->query("SELECT digest FROM email_links WHERE email = ? AND opened = 1 LIMIT 1", email);
    if (!s.step()) {
        return false;
    }
    const std::string digest = s.textAt(0);
    db_->query("DELETE FROM email_links WHERE digest = ?", digest).run();
    return true;
}

// The `code` column holds the digest, as `takeAuthCode` expects.
void ServerStore::addAuthCode(std::string_view code, std::int64_t accountId, std::string_view redirectUri,
                              std::int64_t expires) {
    db_->query("INSERT INTO auth_codes (code, account_id, redirect_uri, expires) VALUES (?, ?, ?, ?)",
               sha256Hex(code), accountId, redirectUri, expires)
        .run();
}

// A code works once, before its expiry, and with the same redirect URI it was issued for. An
// attempt with another URI is refused without using the code up.
std::optional<std::int64_t> ServerStore::takeAuthCode(std::string_view code, std::string_view redirectUri,
                                                      std::int64_t now) {
    const std::string digest = sha256Hex(code);
    auto& s = db_->query(
        "SELECT account_id FROM auth_codes WHERE code = ? AND used = 0 AND expires > ? AND redirect_uri = ?",
        digest, now, redirectUri);
    if (!s.step()) {
        return std::nullopt;
    }
    const std::int64_t account = s.int64At(0);
    // The row is kept and marked, so presenting the code again finds nothing with `used` 0.
    db_->query("UPDATE auth_codes SET used = 1 WHERE code = ?", digest).run();
    return account;
}

void ServerStore::addMakerToken(std::string_view token, std::string_view kind, std::int64_t accountId,
                                std::int64_t expires) {
    db_->query("INSERT OR REPLACE INTO maker_tokens (digest, kind, account_id, expires) VALUES (?, ?, ?, ?)",
               sha256Hex(token), kind, accountId, expires)
        .run();
}

// The kind is part of the condition, so a token issued for one purpose is not accepted for
// another. Revoked, expired and unknown tokens all come back empty.
std::optional<std::int64_t> ServerStore::makerTokenAccount(std::string_view token, std::string_view kind,
                                                           std::int64_t now) {
    auto& s = db_->query(
        "SELECT account_id FROM maker_tokens WHERE digest = ? AND kind = ? AND revoked = 0 AND expires > ?",
        sha256Hex(token), kind, now);
    if (!s.step()) {
        return std::nullopt;
    }
    return s.int64At(0);
}

// Works on the digest alone, whatever the token's kind, and does nothing for an unknown token. The
// row stays, flagged, and `makerTokenAccount` passes over it.
void ServerStore::revokeMakerToken(std::string_view token) {
    db_->query("UPDATE maker_tokens SET revoked = 1 WHERE digest = ?", sha256Hex(token)).run();
}

}  // namespace glissom::server
