/*
 * Maps the older list body to and from JSON. The item counts need a property of their own because
 * the text holds them as an object while the class holds a vector of pairs, filled in the order
 * met.
 */
#include "platform-server/MailItemBodyLegacyList.h"

#include "engine/Json/Json.h"

namespace Stagehold {

void MailItemBodyLegacyList::describe(eng::json::Members<MailItemBodyLegacyList>& m) {
    m.member("message", &MailItemBodyLegacyList::message)
        .member("amount", &MailItemBodyLegacyList::amount)
        .property(
            "data",
            [](const MailItemBodyLegacyList& b) {
                eng::json::Value object = eng::json::Value::object();
                for (const auto& [name, count] : b.data) object.set(name, count);
                return object;
            },
            [](MailItemBodyLegacyList& b, eng::json::Value tree) {
                // A value that is not an object leaves the list empty and reports no error.
                b.data.clear();
                if (const eng::json::Value::Object* object = tree.asObject()) {
                    for (const eng::json::Value::Member& member : *object) {
                        const std::optional<std::int64_t> count = member.value.asInt64();
                        // A count that gives no integer becomes 0, and the item is kept.
                        b.data.emplace_back(member.key, count ? static_cast<std::int32_t>(*count) : 0);
                    }
                }
            })
        .member("mailType", &MailItemBodyLegacyList::mailType);
}

}  // namespace Stagehold
