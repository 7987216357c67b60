/*
 * Builds news items from the response member by member, without a describe table. buildItem throws
 * when a needed member fails, and ProcessResponse catches that for each entry, so the entries
 * before and after it are kept. Bad reward data is caught inside buildItem and costs only the
 * reward. International entries carry their translations in bodyText, which is unpacked into
 * _localisedNews for NewsItem to choose from later.
 */
#include "platform-server/NewsData.h"

#include <stdexcept>
#include <utility>

#include "engine/Http/HttpResponse.h"
#include "engine/Json/Json.h"
#include "engine/Logging/Log.h"

namespace Stagehold {

namespace {

using eng::json::Value;

std::int32_t requiredInt(const Value& entry, std::string_view key) {
    const Value* value = entry.find(key);
    std::optional<std::int64_t> n = value != nullptr ? value->asInt64() : std::nullopt;
    // The range test comes before the cast, so an id of 2147483648 is refused and not wrapped to a
    // negative number.
    if (!n || *n < INT32_MIN || *n > INT32_MAX)
        throw std::runtime_error("missing or invalid \"" + std::string(key) + "\"");
    return static_cast<std::int32_t>(*n);
}

bool requiredBool(const Value& entry, std::string_view key) {
    const Value* value = entry.find(key);
    std::optional<bool> b = value != nullptr ? value->asBool() : std::nullopt;
    if (!b) throw std::runtime_error("missing or invalid \"" + std::string(key) + "\"");
    return *b;
}

// Absent and null both give an empty text, but a value of another kind throws, which drops the
// entry unless the caller catches it.
std::string optionalText(const Value& entry, std::string_view key) {
    const Value* value = entry.find(key);
    if (value == nullptr || value->isNull()) return std::string();
    if (const std::string* text = value->asString()) return *text;
    throw std::runtime_error("\"" + std::string(key) + "\" is not a string");
}

// Lenient counterpart of optionalText: it never rejects a kind. The number 7 gives "7", null gives
// an empty text.
std::string textOf(const Value& value) {
    if (const std::string* text = value.asString()) return *text;
    return value.isNull() ? std::string() : value.dump();
}

NewsItem buildItem(const Value& entry) {
    NewsItem item;
    item.id = requiredInt(entry, "id");
    item.created_on = requiredInt(entry, "created_on");
    item.titleText = optionalText(entry, "titleText");
    item.bodyText = optionalText(entry, "bodyText");
    item.dateText = optionalText(entry, "dateText");
    item.discussLink = optionalText(entry, "discussLink");
    item.imageUrl = optionalText(entry, "imageUrl");
    item.inGameMenu = optionalText(entry, "inGameMenu");
    item.isActive = requiredBool(entry, "isActive");
    item.isInternational = requiredBool(entry, "isInternational");
    item.isShareable = requiredBool(entry, "isShareable");
    // -1 stands for an absent activeOn; one that is present but not a valid integer still throws.
    item.activeOn = entry.contains("activeOn") ? requiredInt(entry, "activeOn") : -1;

    // This inner try keeps a bad reward from dropping the whole entry. The id and title are read
    // earlier because the log line names them. If the reward text does not read, rewardData keeps
    // it and RewardObject stays unset.
    try {
        item.rewardData = optionalText(entry, "rewardData");
        if (!item.rewardData.empty() && item.rewardData != "{}") {
            NewsReward reward;
            eng::json::ReadResult read = eng::json::fromJsonOverwrite(item.rewardData, reward);
            if (!read.ok()) throw std::runtime_error(read.message());
            // The reward is read into a local and moved only after a clean read, so a half-filled
            // one never reaches the item.
            item.RewardObject = std::move(reward);
        }
    } catch (const std::exception&) {
        eng::logInfo("NewsItem " + std::to_string(item.id) + " (" + item.titleText +
                     ") didn't have valid rewardData");
    }

    // Here bodyText is itself JSON keyed by language code:
    // {"en":{"Title":"Hi","Body":"Text","Button":"OK","Date":"Today"}} gives one NewsLanguage with
    // code "en" and title "Hi". A text that is no object drops the entry, while a single language
    // that is no object is only skipped.
    if (item.isInternational) {
        std::optional<Value> translations = Value::parse(item.bodyText);
        if (!translations || !translations->isObject())
            throw std::runtime_error("bodyText is not a JSON object");
        for (const Value::Member& member : *translations->asObject()) {
            if (!member.value.isObject()) {
                eng::logInfo("Error parsing news item language " + member.value.dump());
                continue;
            }
            NewsLanguage language;
            language.LanguageCode = member.key;
            language.Title = textOf(member.value["Title"]);
            language.Body = textOf(member.value["Body"]);
            language.Button = textOf(member.value["Button"]);
            language.DateText = textOf(member.value["Date"]);
            item._localisedNews.push_back(std::move(language));
        }
    }
    return item;
}

}  // namespace

NewsData::NewsData(ProcessNewsDelegate callback) : _callback(std::move(callback)) {}

void NewsData::ProcessResponse(const eng::HttpResponse& response) {
    newsItems.clear();
    CacheResult(response);
    if (IsSuccessStatusCode) {
        std::optional<Value> body = Value::parse(BodyText(response));
        if (!body || !body->isObject()) {
            // The single 5 replaces any codes already held; codes from a readable body are added
            // to them.
            errors.assign(1, 5);
        } else {
            const std::vector<std::int32_t> codes = ErrorCodesIn(*body);
            errors.insert(errors.end(), codes.begin(), codes.end());
            if (const Value* items = body->find("newsItems"); items != nullptr && items->isArray()) {
                for (const Value& entry : *items->asArray()) {
                    try {
                        newsItems.push_back(buildItem(entry));
                    } catch (const std::exception& e) {
                        // textOf prints the id even when it is of the wrong kind, which may be the
                        // very reason the entry failed.
                        eng::logWarning("Got Exception while building localised newsItem (id:" +
                                        textOf(entry["id"]) + "): " + e.what());
                    }
                }
            }
        }
    }
    if (_callback) _callback(*this);
}

}  // namespace Stagehold
