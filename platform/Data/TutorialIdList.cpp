/*
 * Reads and writes the tutorial list and flags of the save. Each reader first takes the whole
 * value in a general form and then checks its type, so a wrong type is consumed and the members
 * after it can still be read.
 */
#include "platform/Data/TutorialIdList.h"

#include "engine/Json/Json.h"
#include "engine/Json/Value.h"
#include "engine/Logging/Log.h"

namespace VerrinGamePlatform::Data {

void TutorialIdList::writeJson(eng::json::Writer& writer) const {
    // The cast picks the plain vector form, since this class's own writer is this very method.
    eng::json::writeValue(writer, static_cast<const std::vector<std::string>&>(*this));
}

bool TutorialIdList::readJson(eng::json::Reader& reader) {
    eng::json::Value read;
    // False is kept for JSON that cannot be read at all; the old list then stays untouched.
    if (!eng::json::readValue(reader, read)) return false;
    std::vector<std::string> ids;
    // From ["a", 5, "b"] the ids are "a" and "b" and skipped is 1, giving one warning for the
    // list. A null gives an empty list without a warning.
    if (const eng::json::Value::Array* items = read.asArray()) {
        std::size_t skipped = 0;
        for (const eng::json::Value& item : *items) {
            if (const std::string* id = item.asString()) {
                ids.push_back(*id);
            } else {
                ++skipped;
            }
        }
        if (skipped > 0)
            eng::logWarning("[TutorialBucket] " + std::to_string(skipped) +
                            " finished tutorial entries are not step ids and count as not finished");
    } else if (!read.isNull()) {
        eng::logWarning(
            "[TutorialBucket] The finished tutorial list is not a list: no step counts as finished");
    }
    std::vector<std::string>::operator=(std::move(ids));
    return true;
}

void LenientFlag::writeJson(eng::json::Writer& writer) const {
    eng::json::writeValue(writer, _value);
}

bool LenientFlag::readJson(eng::json::Reader& reader) {
    eng::json::Value read;
    if (!eng::json::readValue(reader, read)) return false;
    if (const std::optional<bool> flag = read.asBool()) {
        _value = *flag;
    } else {
        // False whatever the flag held before, so firstTime, which starts true in TutorialBucket,
        // does not keep its default.
        _value = false;
        eng::logWarning("[TutorialBucket] A tutorial flag is not true or false: it counts as not set");
    }
    return true;
}

}  // namespace VerrinGamePlatform::Data
