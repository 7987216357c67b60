/*
 * Turns a mailbox response into mails that are all held in the current form. ProcessResponse
 * empties the list, records the error codes, then passes each array element as text to
 * DeserializeInMailItem. That method strips nulls and tries the current form, then the single-item
 * form if that fails; a current read that carries an older kind is also tried as the list form.
 * Failed attempts travel as MailRead values until no form is left, and only then become an
 * exception.
 */
#include "platform-server/MailboxData.h"

#include <utility>

#include "engine/Http/HttpResponse.h"
#include "engine/Json/Json.h"
#include "engine/Logging/Log.h"
#include "engine/Text/FormatException.h"
#include "platform-server/InMailItemLegacy.h"
#include "platform-server/InMailItemLegacyList.h"

namespace Stagehold {

namespace {

// The mailbox ignores null values: a member given as null keeps its default.
void dropNulls(eng::json::Value& value) {
    if (eng::json::Value::Object* object = value.asObject()) {
        // Nulls are erased before the descent, so only the kept members are walked. Null elements
        // of an array stay, which keeps the positions of the others.
        std::erase_if(*object, [](const eng::json::Value::Member& m) { return m.value.isNull(); });
        for (eng::json::Value::Member& member : *object) dropNulls(member.value);
    } else if (eng::json::Value::Array* array = value.asArray()) {
        for (eng::json::Value& element : *array) dropNulls(element);
    }
}

// Outcome of one attempt at a form. syntax only picks the wording of the warning; attempts refused
// for their shape leave it false.
struct MailRead {
    bool ok = true;
    bool syntax = false;
    std::string message;
};

template <class T>
MailRead readAs(const std::string& text, T& out) {
    eng::json::ReadResult result = eng::json::fromJsonOverwrite(text, out);
    if (result.ok()) return {};
    return {false, result.error->endsRead(), result.message()};
}

bool isObject(const eng::json::Value& tree, std::string_view key) {
    const eng::json::Value* member = tree.find(key);
    return member != nullptr && member->isObject();
}

}  // namespace

MailboxData::MailboxData(ProcessMailboxDelegate callback) : _callback(std::move(callback)) {}

InMailItem MailboxData::DeserializeInMailItem(const std::string& json) {
    std::optional<eng::json::Value> tree = eng::json::Value::parse(json);
    if (!tree || !tree->isObject()) throw eng::FormatException("A mail item is not a JSON object.");
    dropNulls(*tree);
    const std::string text = tree->dump();

    InMailItem item;
    // The current form needs its body as an object; an item without one is read in the older form.
    MailRead current =
        isObject(*tree, "mailBody") ? readAs(text, item) : MailRead{false, false, "no mailBody"};
    // Whatever a failed read left in item is dropped, since the older form fills an object of its
    // own.
    if (!current.ok) {
        InMailItemLegacy legacy;
        MailRead old = isObject(*tree, "data") ? readAs(text, legacy) : MailRead{false, false, "no data"};
        if (!old.ok) throw eng::FormatException("A mail item does not read: " + old.message);
        return legacy.ToNewFormat();
    }
    item.mailBody.OnAfterRead();
    // An older kind sends the mail on to the list form unless the settled kind is 5 or 6. With
    // mailType 0, oldMailType 1 becomes kind 1 and goes on, while oldMailType 5 becomes kind 5 and
    // returns here. OnAfterRead must therefore run first.
    if (item.mailBody.oldMailType == -1 || item.mailBody.mailType == 5 || item.mailBody.mailType == 6)
        return item;

    InMailItemLegacyList list;
    MailRead listRead =
        isObject(*tree, "data") ? readAs(text, list) : MailRead{false, false, "no data object"};
    if (listRead.ok) {
        const eng::json::Value& data = (*tree)["data"];
        const eng::json::Value* counts = data.find("data");
        // The property in MailItemBodyLegacyList takes a non-object as an empty list without an
        // error, so the shape is tested here on the tree. An absent map is accepted.
        if (counts != nullptr && !counts->isObject()) listRead = {false, false, "data.data is not a map"};
    }
    if (listRead.ok) return list.ToNewFormat();
    eng::logWarning(std::string(listRead.syntax
                                    ? "Failed to deserialise a legacy mail item due to JSON read error:\n"
                                    : "Failed to deserialise a legacy mail item due to serialisation "
                                      "error:\n") +
                    listRead.message);
    // The current form did read, so a failed list attempt costs a warning and not the mail.
    return item;
}

void MailboxData::ProcessResponse(const eng::HttpResponse& response) {
    mailItems.clear();
    CacheResult(response);
    if (IsSuccessStatusCode) {
        std::optional<eng::json::Value> body = eng::json::Value::parse(BodyText(response));
        if (!body || !body->isObject()) {
            // An unreadable body replaces the codes held with the single 5, whereas codes found in
            // a readable body are appended.
            errors.assign(1, 5);
        } else {
            const std::vector<std::int32_t> codes = ErrorCodesIn(*body);
            errors.insert(errors.end(), codes.begin(), codes.end());
            if (const eng::json::Value* items = body->find("mailItems");
                items != nullptr && items->isArray()) {
                // A mail that reads in no form is skipped, so one broken mail does not hold back the
                // others (nor fail the whole check, again at every check).
                for (const eng::json::Value& element : *items->asArray()) {
                    try {
                        mailItems.push_back(DeserializeInMailItem(element.dump()));
                    } catch (const eng::FormatException& e) {
                        eng::logWarning(std::string("MailboxData: a mail is skipped: ") + e.what());
                    }
                }
            }
        }
    }
    if (_callback) _callback(*this);
}

}  // namespace Stagehold
