#include "local-server/Api/PlatformApi.h"

#include <chrono>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "engine/Json/Value.h"
#include "engine/Logging/Log.h"
#include "engine/Store/StoreReceipt.h"
#include "engine/Text/Strings.h"
#include "extensions/Text/NameText.h"
#include "local-server/Api/Answers.h"
#include "local-server/Api/ErrorCode.h"
#include "local-server/LocalServerSettings.h"
#include "local-server/Store/ServerStore.h"

namespace glissom::server {
namespace {

using eng::json::Value;

constexpr std::int64_t kMakerAccountType = 10;
constexpr std::size_t kFriendLimit = 100;
constexpr std::size_t kMaxIdempotencyKey = 200;
// The mail kinds players may send each other, and the sender of the server's own mail.
constexpr std::int64_t kMailGift = 0;
constexpr std::int64_t kMailMessage = 1;
constexpr const char* kServerMailSender = "Quorrel";

std::string textOf(const Value& body, std::string_view key) {
    const Value* v = body.find(key);
    const std::string* s = v != nullptr ? v->asString() : nullptr;
    return s != nullptr ? *s : std::string();
}

std::optional<std::int64_t> intOf(const Value& body, std::string_view key) {
    const Value* v = body.find(key);
    return v != nullptr ? v->asInt64() : std::nullopt;
}

// A user id given as a number or as its decimal text.
std::optional<std::int64_t> idOf(const Value* v) {
    if (v == nullptr) {
        return std::nullopt;
    }
    if (auto n = v->asInt64()) {
        return n;
    }
    if (const std::string* s = v->asString(); s != nullptr && !s->empty() && s->size() < 19) {
        std::int64_t out = 0;
        for (char c : *s) {
            if (c < '0' || c > '9') {
                return std::nullopt;
            }
            out = out * 10 + (c - '0');
        }
        return out;
    }
    return std::nullopt;
}

std::optional<Value> parseJson(std::string_view text) {
    if (text.empty()) {
        return Value::object();
    }
    return Value::parse(text);
}

// The garden mini event of the stretch of GardenMiniEventDays days that holds now, in this game's calendar.
// Ended early (earlyEnd set): the stretch's event ends there and an event of the same length, named by
// that moment, follows it: a garden event, or a wisp capture or customer orders event when asked.
void addGardenMiniEvent(Value& calendars, std::int64_t now, std::optional<std::int64_t> earlyEnd,
                        bool captureAfterEarlyEnd, bool customerAfterEarlyEnd,
                        std::optional<std::int64_t> captureEarlyEnd = std::nullopt) {
    const std::int64_t length = GardenMiniEventDays * 86400;
    const std::int64_t start = now / length * length;
    Value* game = calendars.find("Glissom");
    if (game == nullptr || !game->isObject()) game = &calendars.set("Glissom", Value::object());
    Value* calendar = game->find("calendar");
    if (calendar == nullptr || !calendar->isArray()) calendar = &game->set("calendar", Value::array());
    struct Kind {
        const char* id;
        const char* name;
        std::int64_t type;
    };
    static constexpr Kind garden{"garden_", "Garden days", 1}, capture{"capture_", "Wisp days", 2},
        customer{"customer_", "Customer days", 3};
    const auto add = [calendar](std::int64_t from, std::int64_t to, const Kind& kind) {
        Value event = Value::object();
        event.set("id", kind.id + std::to_string(from));
        event.set("name", kind.name);
        event.set("type", "miniEvent");
        event.set("isMiniEvent", kind.type);
        event.set("startTime", from);
        event.set("endTime", to);
        event.set("rewardTuningForDays", static_cast<std::int64_t>(GardenMiniEventDays));
        calendar->push_back(std::move(event));
    };
    if (!earlyEnd || *earlyEnd <= start || *earlyEnd >= start + length) {
        add(start, start + length, garden);
        return;
    }
    add(start, *earlyEnd, garden);
    const Kind& next = customerAfterEarlyEnd ? customer : captureAfterEarlyEnd ? capture : garden;
    if (&next == &capture && captureEarlyEnd && *captureEarlyEnd > *earlyEnd &&
        *captureEarlyEnd < *earlyEnd + length) {
        // The capture event ended early in its turn: a customer event of the same length follows it.
        add(*earlyEnd, *captureEarlyEnd, capture);
        add(*captureEarlyEnd, *captureEarlyEnd + length, customer);
        return;
    }
    add(*earlyEnd, *earlyEnd + length, next);
}

// The calendar items of the other types around the answer's day (UTC): a set event from yesterday to
// tomorrow's end, an environment theming of today (the game's start-up loads none), and a weekend bonus
// of the two days after tomorrow, always ahead, so no run's buffs change. Their ids are made from the
// day, so every answer of one day names the same items.
void addCalendarItemsAroundToday(Value& calendars, std::int64_t now) {
    constexpr std::int64_t day = 86400;
    const std::int64_t today = now / day * day;
    Value* game = calendars.find("Glissom");
    if (game == nullptr || !game->isObject()) game = &calendars.set("Glissom", Value::object());
    Value* calendar = game->find("calendar");
    if (calendar == nullptr || !calendar->isArray()) calendar = &game->set("calendar", Value::array());
    struct Around {
        const char* id;
        const char* name;
        const char* type;
        std::int64_t start, end;
    };
    const Around items[] = {
        {"calendar_event_", "Garden festival", "event", today - day, today + 2 * day},
        {"calendar_theme_", "Blossom skies", "environmentTheming", today, today + day},
        {"calendar_bonus_", "Fast eggs weekend", "weekendBonus", today + 2 * day, today + 4 * day},
    };
    for (const Around& around : items) {
        Value item = Value::object();
        item.set("id", around.id + std::to_string(today / day));
        item.set("name", around.name);
        item.set("type", around.type);
        item.set("isMiniEvent", 0);
        item.set("startTime", around.start);
        item.set("endTime", around.end);
        if (std::string_view(around.type) == "weekendBonus") item.set("buffID", "B_FAST_EGGS");
        calendar->push_back(std::move(item));
    }
}

Value parsedOrNull(const std::string& text) {
    if (text.empty()) {
        return Value();
    }
    auto parsed = Value::parse(text);
    return parsed ? std::move(*parsed) : Value();
}

std::string isoTime(std::int64_t seconds) {
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y-%m-%dT%H:%M:%SZ", &tm);
    return buffer;
}

Value withErrors() {
    Value body = Value::object();
    body.set("errors", Value::array());
    return body;
}

ServerResponse badParams() {
    return Answers::errors(400, {kErrorParamsIncorrect});
}

// Display names are shown to other players as rich text, so the server holds them to the editor's rules
// itself: the length in UTF-16 units once emoji are removed, and no markup tag. The reason, or empty.
std::string DisplayNameRefusal(std::string_view name) {
    using Quorrel::Extensions::NameText;
    if (NameText::HasMarkupTag(name)) return "the display name holds a markup tag";
    const std::size_t length = NameText::Length(NameText::RemoveEmojis(name));
    if (length <= NameText::MinDisplayNameLength) return "the display name is too short";
    if (length > NameText::MaxDisplayNameLength) return "the display name is too long";
    return {};
}

}  // namespace

PlatformApi::PlatformApi(const LocalServerSettings& settings, ServerStore& store)
    : settings_(settings),
      store_(store),
      runStamp_(std::chrono::duration_cast<std::chrono::nanoseconds>(
                    std::chrono::system_clock::now().time_since_epoch())
                    .count()) {}

ServerResponse PlatformApi::handle(const ServerRequest& request, std::string_view route) {
    if (route.empty() || route == "/") {
        return Answers::text(200, "ok");
    }
    if (route.substr(0, 10) == "/download/" && request.method == "GET") {
        return download(route.substr(10));
    }
    const std::string prefix = "/" + settings_.apiName + "/api/";
    if (route.substr(0, prefix.size()) != prefix) {
        return Answers::errors(404, {kErrorUnknown});
    }
    return dispatch(request, route.substr(prefix.size()));
}

std::optional<PlatformApi::Caller> PlatformApi::authorise(const ServerRequest& request) {
    const std::string deviceId = request.header("device-id");
    const std::string authorization = request.header("Authorization");
    static constexpr std::string_view kBearer = "Bearer ";
    if (deviceId.empty() || authorization.size() <= kBearer.size() ||
        std::string_view(authorization).substr(0, kBearer.size()) != kBearer) {
        return std::nullopt;
    }
    auto user =
        store_.userOfToken(std::string_view(authorization).substr(kBearer.size()), deviceId, Answers::now());
    if (!user || !store_.hasUser(*user)) {
        return std::nullopt;
    }
    return Caller{*user, deviceId};
}

ServerResponse PlatformApi::dispatch(const ServerRequest& request, std::string_view resource) {
    const bool get = request.method == "GET";
    const bool post = request.method == "POST";
    if (resource == "settings" && get) {
        return settings(request);
    }
    if (resource == "loginNative" && post) {
        return login(request);
    }
    if (resource == "user/findByDeviceId" && get) {
        return recoverUser(request);
    }
    std::optional<Value> body;
    if (post) {
        body = parseJson(request.body);
        if (!body || !body->isObject()) {
            return badParams();
        }
    }
    if (resource == "v2/logs/log" && post) {
        return errorReport(request, *body);
    }
    if (resource == "admin/mail" && post && settings_.adminRoutes) {
        return adminMail(*body);
    }
    if (resource == "admin/friend" && post && settings_.adminRoutes) {
        return adminFriend(*body);
    }
    const auto caller = authorise(request);
    if (!caller) {
        // The client restarts on this code and logs in again, which issues a fresh token.
        return Answers::errors(401, {kErrorSessionRegained});
    }
    if (resource == "user") {
        if (get) {
            return getUser(*caller);
        }
        if (post) {
            return saveUser(request, *caller, *body);
        }
    }
    if (get) {
        if (resource == "session") {
            Value answer = withErrors();
            answer.set("time", Answers::now());
            answer.set("version", settings_.serverVersion);
            return Answers::json(200, answer);
        }
        if (resource == "mailbox") {
            return mailbox(*caller);
        }
        if (resource == "news") {
            return news(request, "news", "newsItems");
        }
        if (resource == "v2/game-info/global-news") {
            return news(request, "global", "news_items");
        }
        if (resource == "social") {
            return accounts(*caller);
        }
        if (resource == "social/friends") {
            return friends(*caller);
        }
        if (resource == "social/code") {
            return friendCode(*caller);
        }
        if (resource == "account/delete-personal-data") {
            store_.eraseUserData(caller->userId);
            return Answers::json(200, withErrors());
        }
    }
    if (post) {
        if (resource == "hc/spend" || resource == "hc/earn" || resource == "hc/initialise") {
            return currency(request, *caller, resource.substr(3), *body);
        }
        if (resource == "counter/value") {
            return counterValue(*body);
        }
        if (resource == "counter/increment") {
            return counterIncrement(*body);
        }
        if (resource == "mailbox/create") {
            return createMail(*caller, *body);
        }
        if (resource == "mailbox/read") {
            return readMail(*caller, *body);
        }
        if (resource == "coupon/redeem") {
            return coupon(*caller, *body);
        }
        if (resource.substr(0, 8) == "v2/iap/c") {
            return purchase(*caller, resource.substr(7), *body);
        }
        if (resource == "social/friends/link") {
            return linkFriends(*caller, *body);
        }
        if (resource == "social/remove-friend") {
            return removeFriend(*caller, *body);
        }
        if (resource == "social/set-display-details") {
            const std::string name = textOf(*body, "display_name");
            // The rules hold a new name; a picture changed under the name already held (none, before a
            // player has named themselves) keeps that name.
            const std::optional<UserRow> held = store_.user(caller->userId);
            const bool nameKept = held.has_value() && held->displayName == name;
            if (const std::string refusal = nameKept ? std::string() : DisplayNameRefusal(name);
                !refusal.empty()) {
                eng::logWarning("Local server: refused the display details of user " + std::to_string(caller->userId) +
                                ": " + refusal);
                Value answer = Value::object();
                answer.set("errors", Answers::errorList({kErrorParamsIncorrect}));
                answer.set("message", refusal);
                return Answers::json(400, answer);
            }
            store_.setDisplayDetails(caller->userId, textOf(*body, "display_name"),
                                     textOf(*body, "display_picture"));
            return Answers::json(200, withErrors());
        }
        if (resource == "account/add") {
            return addAccount(*caller, *body);
        }
        if (resource == "subscribe") {
            if (textOf(*body, "email").find('@') == std::string::npos) {
                Value answer = withErrors();
                answer.set("success", false);
                answer.set("message", "invalid e-mail address");
                return Answers::json(200, answer);
            }
            Value answer = withErrors();
            answer.set("success", true);
            answer.set("message", "subscribed");
            return Answers::json(200, answer);
        }
    }
    return Answers::errors(404, {kErrorUnknown});
}

ServerResponse PlatformApi::download(std::string_view relative) {
    // Only plain names below the folder: no empty, "." or ".." segment, no backslash or NUL.
    bool safe = !settings_.downloadDir.empty() && !relative.empty();
    std::string_view rest = relative;
    while (safe && !rest.empty()) {
        const std::size_t slash = rest.find('/');
        const std::string_view segment = rest.substr(0, slash);
        safe = !segment.empty() && segment != "." && segment != ".." &&
               segment.find_first_of(std::string_view("\\\0", 2)) == std::string_view::npos;
        rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
        safe = safe && !(slash != std::string_view::npos && rest.empty());
    }
    if (!safe) {
        return Answers::text(404, "not found");
    }
    const std::filesystem::path file = std::filesystem::path(settings_.downloadDir) / std::string(relative);
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        return Answers::text(404, "not found");
    }
    std::ifstream in(file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.good() && !in.eof()) {
        return Answers::text(500, "read failed");
    }
    ServerResponse response = Answers::text(200, std::move(bytes));
    response.contentType = "application/octet-stream";
    return response;
}

ServerResponse PlatformApi::login(const ServerRequest& request) {
    const std::string deviceId = request.header("device-id");
    auto body = parseJson(request.body);
    if (deviceId.empty() || !body || !body->isObject()) {
        return badParams();
    }
    const std::int64_t now = Answers::now();
    const std::int64_t socialType = intOf(*body, "socialType").value_or(0);
    std::optional<std::int64_t> userId;
    // A maker-account login on another device finds the player through the account they linked.
    if (socialType == kMakerAccountType) {
        const std::string makerToken = textOf(*body, "access_token");
        if (auto account = store_.makerTokenAccount(makerToken, "access", now)) {
            userId = store_.userOfLinkedAccount(kMakerAccountType, std::to_string(*account));
            if (userId) {
                store_.linkDevice(deviceId, *userId);
            }
        }
    }
    if (!userId) {
        userId = store_.userOfDevice(deviceId);
    }
    if (!userId) {
        userId = store_.createUser(deviceId, now);
    }
    const std::string token = Answers::randomToken();
    store_.addToken(token, deviceId, *userId, now + settings_.accessTokenSeconds);

    const auto row = store_.user(*userId);
    Value account = Value::object();
    account.set("user_id", std::to_string(*userId));
    account.set("account_type", socialType);
    account.set("account_id", textOf(*body, "userId"));
    account.set("username", row ? row->username : std::string());
    account.set("email", textOf(*body, "email"));
    account.set("display_picture", row ? row->displayPicture : std::string());
    account.set("token_type", "");
    account.set("access_token", "");
    account.set("refresh_token", "");
    account.set("token_expire_time", 0);
    Value answer = withErrors();
    answer.set("userAccount", std::move(account));
    answer.set("access_token", token);
    return Answers::json(200, answer);
}

ServerResponse PlatformApi::settings(const ServerRequest& request) {
    const std::string host = request.header("Host");
    Value answer = withErrors();
    // The client appends the data version to it as it stands, so it ends with its separator.
    answer.set("dlc_url", host.empty() ? std::string() : "http://" + host + "/platform/download/");
    answer.set("id", 1);
    answer.set("maintenance", settings_.maintenance);
    answer.set("name", settings_.apiName);
    answer.set("version", settings_.serverVersion);
    answer.set("updated_on", Answers::now());
    answer.set("update_desc", "");
    for (const char* key : {"store_url_amazon", "store_url_android", "store_url_ios"}) {
        answer.set(key, "");
    }
    // The games page is this server's own static page.
    answer.set("store_url_web", host.empty() ? std::string() : "http://" + host + "/shelf/");
    answer.set("time", Answers::now());
    for (const char* platform : {"amazon", "android", "ios"}) {
        answer.set(std::string("max_analytics_version_") + platform, 0.0f);
        answer.set(std::string("min_version_") + platform, settings_.minVersion);
        answer.set(std::string("recommended_version_") + platform, settings_.recommendedVersion);
    }
    Value inner = Value::object();
    auto versions = Value::parse(settings_.dlcVersionsJson);
    for (const char* store : {"dlcVersionsiOS", "dlcVersionsAndroid", "dlcVersionsAmazon"}) {
        inner.set(store, versions && versions->isArray() ? *versions : Value::array());
    }
    if (auto calendars = Value::parse(settings_.platformSettingsJson); calendars && calendars->isObject()) {
        if (settings_.gardenMiniEventAroundToday) {
            const std::int64_t now = Answers::now();
            const std::int64_t length = GardenMiniEventDays * 86400;
            std::optional<std::int64_t> earlyEnd;
            std::optional<std::int64_t> captureEarlyEnd;
            if (settings_.gardenMiniEventEndsEarly) {
                const std::string stretch = std::to_string(now / length * length);
                earlyEnd = store_.serverValueOnce("garden_early_end_" + stretch, now);
                // The run that ended the garden event is remembered; a later run ends the capture event.
                const std::int64_t endingRun = store_.serverValueOnce("garden_early_end_run_" + stretch, runStamp_);
                if (settings_.customerMiniEventAfterCaptureEarlyEnd && endingRun != runStamp_)
                    // A second after the capture event's start at the least: runs a second apart would
                    // store an end equal to its start, which ends nothing, for good.
                    captureEarlyEnd =
                        store_.serverValueOnce("capture_early_end_" + stretch, std::max(now, *earlyEnd + 1));
            }
            addGardenMiniEvent(*calendars, now, earlyEnd, settings_.captureMiniEventAfterEarlyEnd,
                               settings_.customerMiniEventAfterEarlyEnd, captureEarlyEnd);
        }
        if (settings_.calendarItemsAroundToday) addCalendarItemsAroundToday(*calendars, Answers::now());
        inner.set("platformSettings", std::move(*calendars));
    }
    answer.set("settings", std::move(inner));
    return Answers::json(200, answer);
}

Value PlatformApi::userRecord(std::int64_t userId) {
    const auto row = store_.user(userId);
    Value user = Value::object();
    user.set("created_on", row->createdOn);
    user.set("email", row->email);
    user.set("emailVerified", false);
    user.set("id", std::to_string(userId));
    user.set("maintenance", false);
    user.set("updated_on", row->updatedOn);
    // The name set through the display details is the player's name from then on, as its picture is: the
    // client takes the user record's name at each download, and a save's stale copy never overwrites it.
    user.set("username", row->displayName.empty() ? row->username : row->displayName);
    user.set("display_picture", row->displayPicture);
    return user;
}

Value PlatformApi::userGameRecord(std::int64_t userId) {
    const auto row = store_.user(userId);
    Value game = Value::object();
    game.set("created_on", row->createdOn);
    game.set("id", userId);
    game.set("maintenance", false);
    game.set("public", parsedOrNull(row->publicJson));
    game.set("reset", false);
    game.set("sponsor_parent_id", "");
    game.set("updated_on", row->updatedOn);
    game.set("gdpr_acceptance", row->gdprAcceptance);
    game.set("save_seq", row->saveSeq);
    game.set("attempt_times", row->attemptTimes);
    game.set("allow_data_sharing", row->allowDataSharing);
    return game;
}

Value PlatformApi::userAnswer(std::int64_t userId) {
    Value answer = Value::object();
    answer.set("serverVersion", settings_.serverVersion);
    answer.set("errors", Value::array());
    answer.set("time", Answers::now());
    answer.set("user", userRecord(userId));
    answer.set("userGame", userGameRecord(userId));
    const auto row = store_.user(userId);
    if (!row->bucketJson.empty()) {
        answer.set("userGameBucket", parsedOrNull(row->bucketJson));
    }
    return answer;
}

ServerResponse PlatformApi::getUser(const Caller& caller) {
    return Answers::json(200, userAnswer(caller.userId));
}

ServerResponse PlatformApi::saveUser(const ServerRequest& request, const Caller& caller, const Value& body) {
    if (auto forced = intOf(body, "force_error"); forced && *forced > 0 && *forced < 1000) {
        return Answers::errors(200, {static_cast<int>(*forced)});
    }
    const std::string seqText = request.header("save-seq");
    const Value seqValue(seqText);
    const auto seq = seqText.empty() ? std::nullopt : idOf(&seqValue);
    if (!seq) {
        return badParams();
    }
    // Save data that is not an object is no save: storing it would hand every later download a save
    // that cannot be read.
    if (const Value* bucket = body.find("userGameBucket");
        bucket != nullptr && !bucket->isNull() && !bucket->isObject()) {
        return badParams();
    }
    auto row = *store_.user(caller.userId);
    const bool retry = request.header("retry") == "y";
    // A retried upload whose first answer was lost carries the sequence number already stored.
    if (*seq < row.saveSeq || (*seq == row.saveSeq && !retry)) {
        Value answer = userAnswer(caller.userId);
        answer.set("errors", Answers::errorList({kErrorIncorrectSequence}));
        return Answers::json(200, answer);
    }
    if (const Value* game = body.find("userGame"); game != nullptr && game->isObject()) {
        if (auto id = idOf(game->find("id")); id && *id != caller.userId) {
            return badParams();
        }
        if (const Value* pub = game->find("public")) {
            row.publicJson = pub->isNull() ? std::string() : pub->dump();
        }
        if (const Value* gdpr = game->find("gdpr_acceptance")) {
            row.gdprAcceptance = gdpr->asBool().value_or(row.gdprAcceptance);
        }
        if (const Value* share = game->find("allow_data_sharing")) {
            row.allowDataSharing = share->asBool().value_or(row.allowDataSharing);
        }
        row.attemptTimes = intOf(*game, "attempt_times").value_or(row.attemptTimes);
    }
    if (const Value* user = body.find("user"); user != nullptr && user->isObject()) {
        if (const std::string* name = user->find("username") ? user->find("username")->asString() : nullptr) {
            row.username = *name;
        }
    }
    if (const Value* bucket = body.find("userGameBucket"); bucket != nullptr && !bucket->isNull()) {
        row.bucketJson = bucket->dump();
    }
    row.saveSeq = *seq;
    row.updatedOn = Answers::now();
    store_.saveUserGame(row);
    const Value* returnUser = body.find("return_user");
    if (returnUser != nullptr && returnUser->asBool().value_or(false)) {
        return Answers::json(200, userAnswer(caller.userId));
    }
    return Answers::json(200, withErrors());
}

ServerResponse PlatformApi::currency(const ServerRequest& request, const Caller& caller,
                                     std::string_view kind, const Value& body) {
    const std::int64_t now = Answers::now();
    const std::int64_t lastTransaction = intOf(body, "last_transaction").value_or(0);
    // A client that may send a change again (its offline replay) names it, so it is booked once.
    const std::string key = request.header("Idempotency-Key");
    if (key.size() > kMaxIdempotencyKey) {
        return badParams();
    }
    ServerStore::LedgerResult result;
    if (kind == "spend") {
        const auto cost = intOf(body, "cost");
        const auto quantity = intOf(body, "quantity").value_or(1);
        // The game passes a spend as its (negative) change and the client sends its negation, so a
        // spend of 50 arrives as a cost of 50; a cost of 0 records a soft-currency event.
        if (!cost || *cost < 0 || *cost > 1'000'000'000 || quantity < 0) {
            return badParams();
        }
        // Booked even when it takes the balance below 0: the device already spent it, and the client
        // never corrects its balance from this answer.
        result = store_.addLedgerEntry(caller.userId, "spend", textOf(body, "item"), -*cost, lastTransaction,
                                       now, key);
        if (!result.repeat && result.balance < 0) {
            eng::logWarning("Local server: a spend takes the balance of user " +
                            std::to_string(caller.userId) + " below 0 (" + std::to_string(result.balance) +
                            ")");
        }
    } else {
        const auto amount = intOf(body, "amount");
        if (!amount || *amount < 0 || *amount > 1'000'000'000) {
            return badParams();
        }
        if (kind == "initialise") {
            // Only the first initialisation sets the balance; later ones report it unchanged.
            if (auto existing = store_.balance(caller.userId)) {
                Value answer = withErrors();
                answer.set("hc_transaction_id", 0);
                answer.set("current_hc", *existing);
                return Answers::json(200, answer);
            }
        }
        result = store_.addLedgerEntry(caller.userId, std::string(kind), textOf(body, "source"), *amount,
                                       lastTransaction, now, key);
    }
    Value answer = withErrors();
    answer.set("hc_transaction_id", result.transactionId);
    answer.set("current_hc", result.balance);
    return Answers::json(200, answer);
}

namespace {

Value counterObject(const ServerStore::CounterRow& row) {
    Value counter = Value::object();
    counter.set("counter_key", row.key);
    counter.set("counter_value", row.value);
    counter.set("created_on", row.createdOn);
    counter.set("id", row.id);
    return counter;
}

}  // namespace

ServerResponse PlatformApi::counterValue(const Value& body) {
    const Value* key = body.find("counter_key");
    if (key == nullptr) {
        Value list = Value::object();
        for (const auto& row : store_.counters()) {
            list.set(row.key, counterObject(row));
        }
        Value answer = withErrors();
        answer.set("success", true);
        answer.set("message", "");
        answer.set("counters", std::move(list));
        return Answers::json(200, answer);
    }
    const std::string* name = key->asString();
    if (name == nullptr || name->empty() || *name == "errors") {
        return badParams();
    }
    Value answer = withErrors();
    const auto row = store_.counter(*name);
    answer.set(*name, counterObject(row.value_or(ServerStore::CounterRow{*name, 0, 0, 0})));
    return Answers::json(200, answer);
}

ServerResponse PlatformApi::counterIncrement(const Value& body) {
    const std::string name = textOf(body, "counter_key");
    const auto by = intOf(body, "increment");
    if (name.empty() || name == "errors" || !by || *by < -1'000'000 || *by > 1'000'000) {
        return badParams();
    }
    Value answer = withErrors();
    answer.set(name, counterObject(store_.incrementCounter(name, *by, Answers::now())));
    return Answers::json(200, answer);
}

ServerResponse PlatformApi::mailbox(const Caller& caller) {
    Value items = Value::array();
    for (const auto& mail : store_.unreadMail(caller.userId)) {
        Value item = Value::object();
        item.set("id", mail.id);
        item.set("createdTime", mail.createdOn);
        item.set("sender", mail.sender);
        item.set("mailBody", parsedOrNull(mail.bodyJson));
        items.push_back(std::move(item));
    }
    Value answer = withErrors();
    answer.set("mailItems", std::move(items));
    return Answers::json(200, answer);
}

// The mail's recipient: "recipientID" (the client's outgoing mail) or "recipient", a user id; none, or an
// empty text, is the caller. Null when the recipient is not a user.
std::optional<std::int64_t> PlatformApi::mailRecipient(const Value& body, std::int64_t caller) {
    const Value* to = body.find("recipientID");
    if (to == nullptr) to = body.find("recipient");
    if (to == nullptr || to->isNull() || (to->asString() != nullptr && to->asString()->empty())) return caller;
    auto id = idOf(to);
    if (!id || !store_.user(*id)) return std::nullopt;
    return id;
}

ServerResponse PlatformApi::createMail(const Caller& caller, const Value& body) {
    // {"recipientID": user id, "mailBody": {...}, "idempotencyKey": text (optional)}. A player sends
    // only gift and message mail, and never pays anything through it: its attachments are dropped, and
    // the older kind with them, so a player's mail cannot pass for the server's. A client that may send
    // a mail again (it was stopped before the answer came) names it, and a repeat gets the first answer
    // without a second mail.
    const Value* keyValue = body.find("idempotencyKey");
    std::string key;
    if (keyValue != nullptr && !keyValue->isNull()) {
        const std::string* text = keyValue->asString();
        if (text == nullptr || text->size() > kMaxIdempotencyKey) return badParams();
        key = *text;
    }
    const auto recipient = mailRecipient(body, caller.userId);
    if (!recipient) {
        return Answers::errors(200, {kErrorMailRecipientNotFound});
    }
    const Value* given = body.find("mailBody");
    Value mailBody = given != nullptr && given->isObject() ? *given : Value::object();
    const auto oldKind = intOf(mailBody, "oldMailType").value_or(-1);
    const auto kind = oldKind != -1 ? std::optional<std::int64_t>(oldKind) : intOf(mailBody, "mailType");
    if (!kind || (*kind != kMailGift && *kind != kMailMessage)) {
        return Answers::errors(200, {kErrorParamsIncorrect});
    }
    mailBody.set("mailType", *kind);
    mailBody.set("oldMailType", -1);
    mailBody.set("attachments", Value::array());
    const auto sent = store_.addMailOnce(*recipient, caller.userId, mailBody.dump(), Answers::now(), key);
    Value answer = withErrors();
    answer.set("id", sent.id);
    return Answers::json(200, answer);
}

ServerResponse PlatformApi::adminMail(const Value& body) {
    // {"recipient": user id, "mailBody": {...}, "once": bool}: the server's own mail of any kind,
    // attachments kept. With "once", a mail of the same body sent to that player before, read or not,
    // is not sent again and its id is the answer: a sender that cannot tell whether its last post
    // landed (it was stopped before the answer came) may post again without paying the player twice.
    const Value* to = body.find("recipient");
    const auto id = idOf(to);
    const Value* mailBody = body.find("mailBody");
    if (!id || !store_.user(*id) || mailBody == nullptr || !mailBody->isObject()) {
        return Answers::errors(200, {kErrorMailRecipientNotFound});
    }
    const Value* once = body.find("once");
    const std::string text = mailBody->dump();
    std::optional<std::int64_t> sent;
    if (once != nullptr && once->asBool().value_or(false)) sent = store_.sentMail(*id, kServerMailSender, text);
    Value answer = withErrors();
    answer.set("id", sent ? *sent : store_.addMail(*id, kServerMailSender, text, Answers::now()));
    return Answers::json(200, answer);
}

ServerResponse PlatformApi::adminFriend(const Value& body) {
    // {"code", "display_name", "display_picture", "public": {...}}: a player known by the friend code,
    // made the first time the code is posted and given back as it is after that, so a test or the
    // headless player can add a friend with a game of its own.
    const std::string code = eng::toUpperInvariant(textOf(body, "code"));
    if (code.empty() || code.size() > 32) {
        return badParams();
    }
    std::optional<std::int64_t> id = store_.userOfFriendCode(code);
    if (!id) {
        id = store_.createUser("admin-friend-" + code, Answers::now());
        store_.friendCode(*id, code);
        auto row = store_.user(*id);
        if (const Value* publicData = body.find("public"); row && publicData != nullptr && publicData->isObject()) {
            row->publicJson = publicData->dump();
            store_.saveUserGame(*row);
        }
        store_.setDisplayDetails(*id, textOf(body, "display_name"), textOf(body, "display_picture"));
    }
    Value answer = withErrors();
    answer.set("id", std::to_string(*id));
    answer.set("code", code);
    return Answers::json(200, answer);
}

ServerResponse PlatformApi::readMail(const Caller& caller, const Value& body) {
    const Value* ids = body.find("mail_item_id");
    if (ids == nullptr) {
        return badParams();
    }
    bool allFound = true;
    if (const auto* list = ids->asArray()) {
        for (const Value& id : *list) {
            auto n = id.asInt64();
            allFound = (n && store_.markRead(caller.userId, *n)) && allFound;
        }
    } else if (auto n = ids->asInt64()) {
        allFound = store_.markRead(caller.userId, *n);
    } else {
        return badParams();
    }
    return allFound ? Answers::json(200, withErrors()) : Answers::errors(200, {kErrorMailItemNotFound});
}

ServerResponse PlatformApi::news(const ServerRequest& request, std::string_view kind, const char* key) {
    const std::string host = request.header("Host");
    Value items = Value::array();
    for (const auto& text : store_.news(kind)) {
        Value item = parsedOrNull(text);
        // A picture of this server's own is named from its root.
        if (Value* image = item.isObject() ? item.find("imageUrl") : nullptr; image != nullptr && !host.empty()) {
            if (const std::string* url = image->asString(); url != nullptr && url->rfind("/", 0) == 0)
                item.set("imageUrl", "http://" + host + *url);
        }
        items.push_back(std::move(item));
    }
    Value answer = withErrors();
    answer.set(key, std::move(items));
    return Answers::json(200, answer);
}

ServerResponse PlatformApi::friendCode(const Caller& caller) {
    // Codes are upper case: the client sends what the player typed upper-cased.
    const std::string code =
        store_.friendCode(caller.userId, eng::toUpperInvariant(Answers::randomToken().substr(0, 10)));
    Value answer = withErrors();
    answer.set("code", code);
    answer.set("num_uses", 0);
    answer.set("expires", isoTime(Answers::now() + 7 * 24 * 3600));
    return Answers::json(200, answer);
}

ServerResponse PlatformApi::friends(const Caller& caller) {
    Value list = Value::array();
    for (std::int64_t id : store_.friendsOf(caller.userId)) {
        const auto row = store_.user(id);
        if (!row) {
            continue;
        }
        Value friendItem = Value::object();
        friendItem.set("id", std::to_string(id));
        friendItem.set("public", parsedOrNull(row->publicJson));
        friendItem.set("display_name", row->displayName);
        friendItem.set("display_picture", row->displayPicture);
        list.push_back(std::move(friendItem));
    }
    Value answer = withErrors();
    answer.set("friends", std::move(list));
    return Answers::json(200, answer);
}

ServerResponse PlatformApi::linkFriends(const Caller& caller, const Value& body) {
    const Value* codes = body.find("friend_codes");
    const auto* list = codes != nullptr ? codes->asArray() : nullptr;
    if (list == nullptr || list->empty()) {
        return badParams();
    }
    for (const Value& code : *list) {
        const std::string* text = code.asString();
        const auto other = text != nullptr ? store_.userOfFriendCode(*text) : std::nullopt;
        if (!other) {
            return Answers::errors(200, {kErrorInvalidFriendCode});
        }
        if (*other == caller.userId) {
            return Answers::errors(200, {kErrorDuplicatedFriend});
        }
        if (store_.friendsOf(caller.userId).size() >= kFriendLimit) {
            return Answers::errors(200, {kErrorFriendLimitExceeded});
        }
        if (!store_.addFriends(caller.userId, *other)) {
            return Answers::errors(200, {kErrorDuplicatedFriend});
        }
    }
    return Answers::json(200, withErrors());
}

ServerResponse PlatformApi::removeFriend(const Caller& caller, const Value& body) {
    const auto other = idOf(body.find("friend_user_id"));
    if (!other) {
        return badParams();
    }
    store_.removeFriends(caller.userId, *other);
    return Answers::json(200, withErrors());
}

ServerResponse PlatformApi::purchase(const Caller& caller, std::string_view resource, const Value& body) {
    const std::string transactionId = textOf(body, "transaction_id");
    if (resource == "confirm/apple" || resource == "confirm/android" || resource == "confirm/amazon") {
        const std::string receipt = textOf(body, "receipt");
        const std::string sku = textOf(body, "sku");
        if (transactionId.empty() || receipt.empty() || sku.empty()) {
            return Answers::errors(200, {kErrorBankParamsNotFound});
        }
        // Only a receipt the store signed for this very transaction and product is a payment; the receipt is
        // never logged or kept.
        if (!eng::StoreReceipt::verify(receipt, transactionId, sku, settings_.storeReceiptKey)) {
            return Answers::errors(200, {kErrorBankTransConfirmFailed});
        }
        const auto record =
            store_.confirmPurchase(caller.userId, resource.substr(8), transactionId, sku, Answers::now());
        if (record.userId != caller.userId) {
            return Answers::errors(200, {kErrorBankTransAlreadyClaimed});
        }
        if (record.closed) {
            return Answers::errors(200, {kErrorBankTransAlreadyConsumed});
        }
        // A repeated confirmation of an open transaction answers that same transaction.
        Value data = Value::object();
        data.set("transaction_id", record.transactionId);
        data.set("sku", record.sku);
        Value answer = withErrors();
        answer.set("data", std::move(data));
        return Answers::json(200, answer);
    }
    if (transactionId.empty()) {
        return Answers::errors(200, {kErrorBankParamsNotFound});
    }
    if (resource == "close") {
        if (store_.closePurchase(caller.userId, transactionId)) {
            return Answers::json(200, withErrors());
        }
        const auto known = store_.purchase(transactionId);
        if (!known || known->userId != caller.userId) {
            return Answers::errors(200, {kErrorBankTransNotFound});
        }
        return Answers::errors(200, {kErrorBankTransAlreadyConsumed});
    }
    if (resource == "check-transaction") {
        // No store feed here: a transaction never seen may be a payment made before a kill, so it can be
        // confirmed until closed (or while it is another player's).
        const auto known = store_.purchase(transactionId);
        Value data = Value::object();
        data.set("can_confirm", !known || (!known->closed && known->userId == caller.userId));
        Value answer = withErrors();
        answer.set("data", std::move(data));
        return Answers::json(200, answer);
    }
    return Answers::errors(404, {kErrorUnknown});
}

ServerResponse PlatformApi::coupon(const Caller& caller, const Value& body) {
    const std::string code = textOf(body, "code");
    if (code.empty()) {
        return Answers::errors(200, {kErrorCouponInvalid});
    }
    switch (store_.redeemCoupon(code, caller.userId, Answers::now())) {
        case ServerStore::CouponResult::Redeemed:
            return Answers::json(200, withErrors());
        case ServerStore::CouponResult::Expired:
            return Answers::errors(200, {kErrorCouponExpired});
        case ServerStore::CouponResult::Exhausted:
            return Answers::errors(200, {kErrorCouponExhausted});
        case ServerStore::CouponResult::Invalid:
            break;
    }
    return Answers::errors(200, {kErrorCouponInvalid});
}

ServerResponse PlatformApi::accounts(const Caller& caller) {
    Value list = Value::array();
    for (const auto& linked : store_.linkedAccounts(caller.userId)) {
        Value account = Value::object();
        account.set("user_id", std::to_string(caller.userId));
        account.set("account_type", linked.accountType);
        account.set("account_id", linked.accountId);
        account.set("username", linked.username);
        account.set("email", linked.email);
        account.set("display_picture", linked.displayPicture);
        account.set("token_type", "");
        account.set("access_token", "");
        account.set("refresh_token", "");
        account.set("token_expire_time", 0);
        list.push_back(std::move(account));
    }
    Value answer = withErrors();
    answer.set("userAccounts", std::move(list));
    return Answers::json(200, answer);
}

ServerResponse PlatformApi::addAccount(const Caller& caller, const Value& body) {
    const auto type = intOf(body, "account_type");
    const std::string id = textOf(body, "account_id");
    if (!type || id.empty()) {
        return badParams();
    }
    // A maker account is linked only with a live maker token of that very account: the id alone would
    // let any player claim anyone's login.
    if (*type == kMakerAccountType) {
        const auto owner = store_.makerTokenAccount(textOf(body, "access_token"), "access", Answers::now());
        if (!owner || std::to_string(*owner) != id) {
            return Answers::errors(200, {kErrorQuorrelLoginFailed});
        }
    }
    ServerStore::LinkedAccount account{*type, id, textOf(body, "email"), textOf(body, "username"),
                                       textOf(body, "display_picture")};
    if (!store_.addLinkedAccount(caller.userId, account)) {
        return Answers::errors(200, {kErrorSocialAccountExistsUnmovable});
    }
    return Answers::json(200, withErrors());
}

ServerResponse PlatformApi::recoverUser(const ServerRequest& request) {
    const std::string deviceId = request.header("device-id");
    if (deviceId.empty()) {
        return badParams();
    }
    Value users = Value::array();
    for (std::int64_t id : store_.usersOfDevice(deviceId)) {
        Value entry = Value::object();
        Value account = Value::object();
        account.set("user_id", std::to_string(id));
        account.set("account_type", 0);
        entry.set("userAccount", std::move(account));
        entry.set("user", userRecord(id));
        entry.set("userGame", userGameRecord(id));
        users.push_back(std::move(entry));
    }
    Value answer = withErrors();
    answer.set("users", std::move(users));
    return Answers::json(200, answer);
}

ServerResponse PlatformApi::errorReport(const ServerRequest& request, const Value& body) {
    // Credentials are optional here; a report is kept against the player when they check out.
    std::optional<std::int64_t> userId;
    if (auto caller = authorise(request)) {
        userId = caller->userId;
    }
    const ServerStore::ErrorReportLimits limits{settings_.errorReportsPerDevice,
                                                settings_.errorReportBytesPerDevice,
                                                settings_.errorReportsInAll, settings_.errorReportBytesInAll};
    store_.addErrorReport(userId, request.header("device-id"), body.dump(), Answers::now(), limits);
    return Answers::json(200, withErrors());
}

}  // namespace glissom::server
