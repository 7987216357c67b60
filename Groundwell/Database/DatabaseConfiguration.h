#pragma once
// The list of static-data tables the foundation binds, one per record type.
#include <string>
#include <vector>

#include "Groundwell/Database/DatabaseConfigurationItem.h"
#include "engine/Json/Fwd.h"

namespace Quorrel::Groundwell::Data {

class DatabaseConfiguration {
public:
    std::string ConfigAssetPath;
    std::vector<DatabaseConfigurationItem> DatabaseTables;

    // The first item named exactly dbName, or null.
    const DatabaseConfigurationItem* GetConfigurationItem(const std::string& dbName) const {
        for (const auto& item : DatabaseTables)
            if (item.DBName == dbName) return &item;
        return nullptr;
    }

    // Read as a configuration asset ("Configuration/DatabaseConfiguration").
    static void describe(eng::json::Members<DatabaseConfiguration>& m);
};

}  // namespace Quorrel::Groundwell::Data
