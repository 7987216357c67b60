#pragma once
// One configured static-data table: its name (which forms its address key) and the tool-side settings.
#include <filesystem>
#include <string>

#include "engine/Json/Fwd.h"

namespace Quorrel::Groundwell::Data {

class DatabaseConfigurationItem {
public:
    std::string DBName;
    std::string JsonPath;
    bool PrettyPrintJson = false;
    std::string ConnectionPath;
    // The record type bound to this table, by name.
    std::string RecordType;

    // "Database_" + DBName.
    std::string AddressablePath() const { return "Database_" + DBName; }
    // JsonPath joined with DBName + ".json".
    std::string FullJsonFilename() const {
        return (std::filesystem::path(JsonPath) / (DBName + ".json")).generic_string();
    }

    static void describe(eng::json::Members<DatabaseConfigurationItem>& m);
};

}  // namespace Quorrel::Groundwell::Data
