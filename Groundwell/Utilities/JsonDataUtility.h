#pragma once
// Text, bytes and records in the private data folder and in packaged resources. Records use the engine's
// field form. Every message is an info line; failures come back as nothing or false.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Json/Json.h"
#include "extensions/Extensions/JsonHelper.h"

namespace Quorrel::Groundwell::Utilities {

// Whatever the text and byte overloads do not take; a string there must not be written as a JSON string.
template <class T>
concept NotTextOrBytes =
    !std::is_convertible_v<T&, std::string_view> && !std::is_convertible_v<T&, std::span<const std::uint8_t>>;

class JsonDataUtility {
public:
    static std::optional<std::string> LoadFromResources(std::string_view assetName);
    template <class T>
    static std::optional<T> LoadFromResources(std::string_view assetName) {
        auto text = LoadFromResources(assetName);
        return text ? JsonToData<T>(*text) : std::nullopt;
    }

    static std::optional<std::string> LoadFromPersistentDataPath(std::string_view assetName);
    template <class T>
    static std::optional<T> LoadFromPersistentDataPath(std::string_view assetName) {
        auto text = LoadFromPersistentDataPath(assetName);
        return text ? JsonToData<T>(*text) : std::nullopt;
    }
    template <class T>
    static std::optional<std::vector<T>> LoadFromPersistentDataPathAsList(std::string_view assetName) {
        auto text = LoadFromPersistentDataPath(assetName);
        return text ? Quorrel::Extensions::JsonHelper::FromJson<T>(*text) : std::nullopt;
    }

    static std::optional<std::string> LoadFromFile(const std::string& path);

    static bool SaveToPersistentDataPath(std::string_view assetName, std::span<const std::uint8_t> bytes);
    static bool SaveToPersistentDataPath(std::string_view assetName, std::string_view json);
    // A record in the field form. Text and bytes take the overloads above, also when held in a variable.
    template <NotTextOrBytes T>
    static bool SaveToPersistentDataPath(std::string_view assetName, T& data) {
        return SaveToPersistentDataPath(assetName, std::string_view(DataToJson(data)));
    }

    // Replaces the whole file; a failed write leaves the previous file as it was.
    static bool SaveToFile(const std::string& path, std::span<const std::uint8_t> contents);
    static bool SaveToFile(const std::string& path, std::string_view contents);

    template <class T>
    static std::optional<T> JsonToData(std::string_view json) {
        return eng::json::fromJsonField<T>(json);
    }
    template <class T>
    static std::optional<std::vector<T>> JsonToDataList(std::string_view json) {
        return Quorrel::Extensions::JsonHelper::FromJson<T>(json);
    }
    template <class T>
    static std::string DataToJson(T& data) {
        return eng::json::toJsonField(data);
    }

private:
    static std::string DataPath(std::string_view assetName);
};

}  // namespace Quorrel::Groundwell::Utilities
