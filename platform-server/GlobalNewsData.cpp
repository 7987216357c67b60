/*
 * Turns the cross-game news answer into a list of items, walking the parsed JSON by hand instead
 * of using a member description. That lets one bad entry be dropped while the rest are kept.
 * Whatever the outcome, the callback runs last, with the items and error codes gathered so far.
 */
#include "platform-server/GlobalNewsData.h"

#include <stdexcept>
#include <utility>

#include "engine/Http/HttpResponse.h"
#include "engine/Json/Value.h"
#include "engine/Logging/Log.h"

namespace Stagehold {

namespace {

using eng::json::Value;

// Only a missing key throws. A null becomes an empty string, and any other non-string value is
// kept as its JSON text, so the number 12 reads as "12".
std::string textOf(const Value& entry, std::string_view key) {
    const Value* value = entry.find(key);
    if (value == nullptr) throw std::runtime_error("missing \"" + std::string(key) + "\"");
    if (const std::string* text = value->asString()) return *text;
    return value->isNull() ? std::string() : value->dump();
}

}  // namespace

GlobalNewsData::GlobalNewsData(ProcessGlobalNewsDelegate callback) : _callback(std::move(callback)) {}

void GlobalNewsData::ProcessResponse(const eng::HttpResponse& response) {
    // Items are appended below, so without this a second answer would add to the first one's list.
    globalNewsItems.clear();
    CacheResult(response);
    if (IsSuccessStatusCode) {
        std::optional<Value> body = Value::parse(BodyText(response));
        if (!body || !body->isObject()) {
            // Replaces the whole list with the single code 5; the 1 is the count.
            errors.assign(1, 5);
        } else {
            const std::vector<std::int32_t> codes = ErrorCodesIn(*body);
            errors.insert(errors.end(), codes.begin(), codes.end());
            // A missing or non-array "news_items" is no error: the list just stays empty.
            if (const Value* items = body->find("news_items"); items != nullptr && items->isArray()) {
                for (const Value& entry : *items->asArray()) {
                    // The try sits inside the loop, so a throw costs one entry and not the ones
                    // after it.
                    try {
                        GlobalNewsItem item;
                        const Value* id = entry.find("id");
                        std::optional<std::int64_t> n = id != nullptr ? id->asInt64() : std::nullopt;
                        // Checked before the narrowing cast: 2147483648 is refused here instead of
                        // wrapping to a negative id.
                        if (!n || *n < INT32_MIN || *n > INT32_MAX)
                            throw std::runtime_error("missing or invalid \"id\"");
                        item.id = static_cast<std::int32_t>(*n);
                        item.title = textOf(entry, "title");
                        item.body = textOf(entry, "body");
                        item.date_text = textOf(entry, "date_text");
                        item.image_url = textOf(entry, "image_url");
                        item.link = textOf(entry, "link");
                        // Reached only when every field was read, so no half-filled item enters
                        // the list.
                        globalNewsItems.push_back(std::move(item));
                    } catch (const std::exception& e) {
                        const Value* id = entry.find("id");
                        eng::logWarning("Got Exception while building localised newsItem (id:" +
                                        (id != nullptr ? id->dump() : std::string()) + "): " + e.what());
                    }
                }
            }
        }
    }
    if (_callback) _callback(*this);
}

}  // namespace Stagehold
