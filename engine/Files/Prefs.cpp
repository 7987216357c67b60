/*
 * Reads a flat JSON object into a map of typed values when constructed, answers every getter from
 * that map, and writes the whole map back in save. Setters and deletes change memory only, so
 * their effect is lost unless save follows. The type a value has in the variant decides which
 * getter sees it and how it is written.
 */
#include "engine/Files/Prefs.h"

#include <cmath>
#include <limits>

#include "engine/Crypto/Bytes.h"
#include "engine/Files/Storage.h"
#include "engine/Json/Value.h"
#include "engine/Logging/Log.h"

namespace eng {

Prefs::Prefs(Storage& storage, std::string fileName) : storage_(storage), fileName_(std::move(fileName)) {
    load();
}

void Prefs::load() {
    // Tested first so that a first run, with no file yet, gives no warning.
    if (!storage_.exists(fileName_)) return;
    std::string error;
    auto text = storage_.readText(fileName_, &error);
    if (!text) {
        logWarning("Prefs: cannot read " + fileName_ + ": " + error);
        return;
    }
    auto doc = json::Value::parse(*text);
    if (!doc || !doc->isObject()) {
        logWarning("Prefs: " + fileName_ + " is not a JSON object; starting empty");
        return;
    }
    // Booleans, nulls, arrays and nested objects match no branch below, so they are left out and
    // the next successful save drops them from the file.
    for (const auto& [key, value] : *doc->asObject()) {
        // Integers are tested before numbers in general, so 3000000000 is dropped by the range
        // check and does not turn into a float.
        if (value.isInteger()) {
            // Wider integers than the store can hold are not values it wrote; leave them out.
            auto wide = value.asInt64();
            if (wide && *wide >= std::numeric_limits<std::int32_t>::min() &&
                *wide <= std::numeric_limits<std::int32_t>::max()) {
                values_[key] = static_cast<std::int32_t>(*wide);
            }
        } else if (value.isNumber()) {
            // Likewise numbers that no float rounds to (converting them is undefined). The shortest text
            // of the largest float reads back a little above it, so the bound is the rounding midpoint.
            constexpr double beyondFloat = 0x1.ffffffp+127;
            const double d = *value.asDouble();
            // fabs lets one bound serve both signs: 1e39 and -1e39 are both left out.
            if (std::fabs(d) < beyondFloat) values_[key] = static_cast<float>(d);
        } else if (const std::string* text = value.asString()) {
            values_[key] = *text;
        }
    }
}

const Prefs::Value* Prefs::find(std::string_view key) const {
    // The map's std::less<> compares a string_view directly, so a lookup builds no string. The
    // pointer given back is good until that key is erased.
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

bool Prefs::hasKey(std::string_view key) const {
    return find(key) != nullptr;
}

std::int32_t Prefs::getInt(std::string_view key, std::int32_t defaultValue) const {
    const Value* v = find(key);
    // get_if gives null for another type, so getInt on a key holding 2.5f returns the default and
    // converts nothing.
    const auto* i = v ? std::get_if<std::int32_t>(v) : nullptr;
    return i ? *i : defaultValue;
}

float Prefs::getFloat(std::string_view key, float defaultValue) const {
    const Value* v = find(key);
    const auto* f = v ? std::get_if<float>(v) : nullptr;
    return f ? *f : defaultValue;
}

std::string Prefs::getString(std::string_view key, std::string_view defaultValue) const {
    const Value* v = find(key);
    const auto* s = v ? std::get_if<std::string>(v) : nullptr;
    return s ? *s : std::string(defaultValue);
}

void Prefs::setInt(std::string_view key, std::int32_t value) {
    values_.insert_or_assign(std::string(key), value);
}

void Prefs::setFloat(std::string_view key, float value) {
    values_.insert_or_assign(std::string(key), value);
}

void Prefs::setString(std::string_view key, std::string_view value) {
    values_.insert_or_assign(std::string(key), std::string(value));
}

void Prefs::deleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it != values_.end()) values_.erase(it);
}

void Prefs::deleteAll() {
    values_.clear();
}

bool Prefs::save() {
    json::Value doc = json::Value::object();
    for (const auto& [key, value] : values_) {
        if (const auto* i = std::get_if<std::int32_t>(&value))
            doc.set(key, *i);
        else if (const auto* f = std::get_if<float>(&value))
            doc.set(key, *f);  // kept as a float: written in its shortest form
        else
            doc.set(key, std::get<std::string>(value));
    }
    const std::string text = doc.dump();
    std::string error;
    // A failed write leaves the old file whole and the values in memory, so save can be tried
    // again.
    if (storage_.writeText(fileName_, text, &error)) return true;
    logError("Prefs: cannot save " + fileName_ + ": " + error);
    return false;
}

}  // namespace eng
