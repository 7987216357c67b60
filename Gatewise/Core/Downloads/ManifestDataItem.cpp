/*
 * Binds the manifest's JSON keys to the item's fields; "id" fills ID, the others fill fields of
 * the same name.
 */
#include "Gatewise/Core/Downloads/ManifestDataItem.h"

#include "engine/Json/Binder.h"

namespace Gatewise {

void ManifestDataItem::describe(eng::json::Members<ManifestDataItem>& m) {
    m.member("id", &ManifestDataItem::ID)
        .member("file", &ManifestDataItem::file)
        .member("type", &ManifestDataItem::type)
        .member("md5", &ManifestDataItem::md5);
}

}  // namespace Gatewise
