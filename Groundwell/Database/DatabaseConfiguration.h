#pragma once
// The list of static-data tables the foundation binds, one per record type.
#include <string>
#include <vector>

#include "Groundwell/Database/DatabaseConfigurationItem.h"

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
};

}  // namespace Quorrel::Groundwell::Data
