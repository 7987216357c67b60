/*
 * Turns the answer to a single-counter request into one PublicCounter and a list of error codes.
 * ProcessResponse stores the outcome, lets ReadCounterBody walk the body of a successful answer,
 * then hands the object to the callback. The body is walked as a JSON tree because the counter
 * sits under its own key, which no fixed member name can match.
 */
#include "platform-server/PublicCounterData.h"

#include <utility>

#include "engine/Http/HttpResponse.h"
#include "engine/Json/Json.h"
#include "engine/Json/Value.h"
#include "engine/Logging/Log.h"
#include "platform-server/Populate.h"

namespace Stagehold {

PublicCounterData::PublicCounterData(ProcessPublicCounterDelegate callback)
    : _callback(std::move(callback)) {}

void PublicCounterData::ProcessResponse(const eng::HttpResponse& response) {
    CacheResult(response);
    if (IsSuccessStatusCode) ReadCounterBody(BodyText(response));
    if (_callback) _callback(*this);
}

void PublicCounterData::ReadCounterBody(const std::string& body) {
    std::optional<eng::json::Value> tree = eng::json::Value::parse(body);
    const eng::json::Value::Object* object = tree ? tree->asObject() : nullptr;
    if (object == nullptr) {
        errors.assign(1, 0);
        eng::logWarning("PublicCounterData could not read the answer (" + std::to_string(body.size()) +
                        " bytes)");
        return;
    }
    for (const eng::json::Value::Member& member : *object) {
        const std::string& key = member.key;
        const eng::json::Value& value = member.value;
        // "errors" is the one reserved key. Entries that are not integers are skipped, and codes
        // are appended to what errors already holds.
        if (key == "errors") {
            if (const eng::json::Value::Array* codes = value.asArray()) {
                for (const eng::json::Value& code : *codes) {
                    if (std::optional<std::int64_t> n = code.asInt64())
                        errors.push_back(static_cast<std::int32_t>(*n));
                }
            }
            continue;
        }
        // A fresh counter for each property keeps a failed read from leaving half-filled values in
        // Counter. Properties that are not objects are passed over.
        PublicCounter counter;
        if (value.isObject() && eng::json::fromValue(value, counter).ok()) Counter = counter;
    }
}

void PublicCounterData::describe(eng::json::Members<PublicCounterData>& m) {
    m.base<ReturnedData>()
        .member("success", &PublicCounterData::success)
        .member("message", &PublicCounterData::message)
        .member("Counter", &PublicCounterData::Counter);
}

}  // namespace Stagehold
