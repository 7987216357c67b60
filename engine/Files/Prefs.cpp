#include "engine/Files/Prefs.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/Core/Log.h"
#include "engine/Crypto/Bytes.h"
#include "engine/Files/Storage.h"

namespace eng {

namespace {

using Json = nlohmann::ordered_json;

// The shortest decimal that reads back as the same float, so the file shows 0.1 rather than
// 0.100000001490116; when going through double would round it differently, the float's exact value.
double floatForJson(float value) {
    if (!std::isfinite(value)) return static_cast<double>(value);
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof(buffer), value);
    double shortest = 0.0;
    if (ec == std::errc() && std::from_chars(buffer, end, shortest).ec == std::errc() &&
        static_cast<float>(shortest) == value) {
        return shortest;
    }
    return static_cast<double>(value);
}

}  // namespace

Prefs::Prefs(Storage& storage, std::string fileName) : storage_(storage), fileName_(std::move(fileName)) {
    load();
}

void Prefs::load() {
    if (!storage_.exists(fileName_)) return;
    std::string error;
    auto text = storage_.readText(fileName_, &error);
    if (!text) {
        logWarning("Prefs: cannot read " + fileName_ + ": " + error);
        return;
    }
    Json doc = Json::parse(*text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        logWarning("Prefs: " + fileName_ + " is not a JSON object; starting empty");
        return;
    }
    for (auto& [key, value] : doc.items()) {
        if (value.is_number_integer()) {
            // Wider integers than the store can hold are not values it wrote; leave them out.
            const bool fits = value.is_number_unsigned()
                                  ? value.get<std::uint64_t>() <= std::numeric_limits<std::int32_t>::max()
                                  : value.get<std::int64_t>() >= std::numeric_limits<std::int32_t>::min() &&
                                        value.get<std::int64_t>() <= std::numeric_limits<std::int32_t>::max();
            if (fits) values_[key] = static_cast<std::int32_t>(value.get<std::int64_t>());
        } else if (value.is_number_float()) {
            // Likewise numbers that no float rounds to (converting them is undefined). The shortest text
            // of the largest float reads back a little above it, so the bound is the rounding midpoint.
            constexpr double beyondFloat = 0x1.ffffffp+127;
            const double d = value.get<double>();
            if (std::fabs(d) < beyondFloat) values_[key] = static_cast<float>(d);
        } else if (value.is_string()) {
            values_[key] = value.get<std::string>();
        }
    }
}

const Prefs::Value* Prefs::find(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

bool Prefs::hasKey(std::string_view key) const {
    return find(key) != nullptr;
}

std::int32_t Prefs::getInt(std::string_view key, std::int32_t defaultValue) const {
    const Value* v = find(key);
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
    Json doc = Json::object();
    for (const auto& [key, value] : values_) {
        if (const auto* i = std::get_if<std::int32_t>(&value))
            doc[key] = *i;
        else if (const auto* f = std::get_if<float>(&value))
            doc[key] = floatForJson(*f);
        else
            doc[key] = std::get<std::string>(value);
    }
    // Invalid UTF-8 in a text value is written as replacement characters instead of failing the save.
    const std::string text = doc.dump(-1, ' ', false, Json::error_handler_t::replace);
    std::string error;
    if (storage_.writeText(fileName_, text, &error)) return true;
    logError("Prefs: cannot save " + fileName_ + ": " + error);
    return false;
}

}  // namespace eng
