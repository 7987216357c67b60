#include "Groundwell/Database/DatabaseConfiguration.h"

#include "engine/Json/Binder.h"
#include "engine/Json/Members.h"

namespace Quorrel::Groundwell::Data {

void DatabaseConfiguration::describe(eng::json::Members<DatabaseConfiguration>& m) {
    m.member("ConfigAssetPath", &DatabaseConfiguration::ConfigAssetPath)
        .member("DatabaseTables", &DatabaseConfiguration::DatabaseTables);
}

}  // namespace Quorrel::Groundwell::Data
