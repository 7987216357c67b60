#include "Groundwell/Database/DatabaseConfigurationItem.h"

#include "engine/Json/Binder.h"
#include "engine/Json/Members.h"

namespace Quorrel::Groundwell::Data {

void DatabaseConfigurationItem::describe(eng::json::Members<DatabaseConfigurationItem>& m) {
    m.member("DBName", &DatabaseConfigurationItem::DBName)
        .member("JsonPath", &DatabaseConfigurationItem::JsonPath)
        .member("PrettyPrintJson", &DatabaseConfigurationItem::PrettyPrintJson)
        .member("ConnectionPath", &DatabaseConfigurationItem::ConnectionPath)
        .member("RecordType", &DatabaseConfigurationItem::RecordType);
}

}  // namespace Quorrel::Groundwell::Data
