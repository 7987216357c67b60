#pragma once
// The current engine's data and resource folders, a scratch folder, and the test key, for
// downloaded-data tests. Made while an engine exists.
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Groundwell/DLC/DLCDataManager.h"
#include "Groundwell/DLC/DLCRetriever.h"
#include "Groundwell/DLC/EncryptionProvider.h"
#include "engine/Files/ResourceFolder.h"
#include "engine/Files/Storage.h"
#include "engine/Runtime/Engine.h"
#include "tests/support/TempFolder.h"

namespace test {

inline constexpr const char* TestKey = "TestKey-16chars!";

class DlcFolder {
public:
    struct Entry {
        std::string id, file, type, plain;
    };

    DlcFolder() : data(eng::engine().storage().root()), resources(eng::engine().resources().root()) {}
    DlcFolder(const DlcFolder&) = delete;
    DlcFolder& operator=(const DlcFolder&) = delete;

    std::string encipher(const std::string& plain, const std::string& iv = "IV-0123456789abc") const {
        return encryption.Encrypt(plain, iv);
    }
    void write(const std::filesystem::path& path, const std::string& text) const {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    void store(const std::string& name, const std::string& storedText) const {
        write(data / name, storedText);
    }
    void storeEnciphered(const std::string& name, const std::string& plain) const {
        store(name, encipher(plain));
    }
    bool exists(const std::string& name) const { return std::filesystem::exists(data / name); }

    static std::string md5(const std::string& text) {
        return Quorrel::Groundwell::DLC::DLCRetriever::CalculateMD5(std::string_view(text));
    }
    // The manifest's plain text for the entries (MD5s of their plain and enciphered texts).
    std::string manifest(const std::vector<Entry>& entries) const {
        std::string items;
        for (const auto& e : entries) {
            if (!items.empty()) items += ",";
            items += R"({"id":")" + e.id + R"(","file":")" + e.file + R"(","type":")" + e.type +
                     R"(","md5":")" + md5(e.plain) + R"(","md5enc":")" + md5(encipher(e.plain)) + R"("})";
        }
        return R"({"Items":[)" + items + "]}";
    }

    // scratch: files of no folder under test; data: the engine's data folder; resources: its resources.
    TempFolder scratch;
    const std::filesystem::path& root = scratch.path();
    std::filesystem::path data, resources;
    Quorrel::Groundwell::DLC::EncryptionProvider encryption{TestKey};
};

}  // namespace test
