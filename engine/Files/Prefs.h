#pragma once
// Player preferences: int, float and text values by key, kept in memory and written to one JSON file in
// the private folder by save(). The file is read once, at creation; a missing file starts empty, and an
// unreadable one starts empty with a warning (it is overwritten by the next save).
// A key holds one value of one type: setting it again with another type replaces it. Reading a missing
// key, or a key that holds another type, gives the default.
// Keeps a reference to its Storage, which must outlive it. Main thread only.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace eng {

class Storage;

class Prefs {
public:
    Prefs(Storage& storage, std::string fileName);

    const std::string& fileName() const { return fileName_; }

    bool hasKey(std::string_view key) const;
    std::int32_t getInt(std::string_view key, std::int32_t defaultValue = 0) const;
    float getFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string getString(std::string_view key, std::string_view defaultValue = {}) const;

    void setInt(std::string_view key, std::int32_t value);
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string_view value);
    void deleteKey(std::string_view key);
    void deleteAll();

    // Writes every value to the file; false (and an error in the log) when the write failed.
    bool save();

private:
    using Value = std::variant<std::int32_t, float, std::string>;
    void load();
    const Value* find(std::string_view key) const;

    Storage& storage_;
    std::string fileName_;
    std::map<std::string, Value, std::less<>> values_;
};

}  // namespace eng
