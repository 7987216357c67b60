/*
 * Builds a table of texts for one language from a JSON document and answers lookups from it. Load
 * maps the given language code, picks that language's entries or else the English ones, and copies
 * the usable pairs, so the table does not depend on the document afterwards. Get falls back to the
 * key, so a lookup in an empty table still yields a string.
 */
#include "services/Shelf/ShelfLocalisation.h"

#include "engine/Json/Json.h"
#include "engine/Logging/Log.h"
#include "services/Shelf/ShelfUrlBuilder.h"

namespace Quorrel::Shelf {

namespace {

using eng::json::Value;

// The entries of the first language whose code is exactly the one asked; null without one.
const Value* EntriesOf(const Value& languages, const std::string& code) {
    // The caller has to make sure this is an array, as the result of asArray is dereferenced
    // untested.
    for (const Value& language : *languages.asArray()) {
        const Value* languageCode = language.isObject() ? language.find("code") : nullptr;
        const std::string* text = languageCode != nullptr ? languageCode->asString() : nullptr;
        // A match without "entries" gives null as well, so Load treats it like a missing language
        // and tries English.
        if (text != nullptr && *text == code) return language.find("entries");
    }
    return nullptr;
}

}  // namespace

ShelfLocalisation ShelfLocalisation::Load(const std::optional<std::string>& json,
                                          const std::string& languageCode) {
    ShelfLocalisation table;
    if (!json) {
        eng::logError("No shelf localisation assigned; strings will render as their keys.");
        return table;
    }
    const std::string code = ShelfUrlBuilder::MapLanguage(languageCode);
    // The pointers taken below lead into this document, so it has to stay alive until the entries
    // are copied.
    const std::optional<Value> document = Value::parse(*json);
    const Value* languages = document && document->isObject() ? document->find("languages") : nullptr;
    const Value* entries = nullptr;
    if (languages != nullptr && languages->isArray()) {
        entries = EntriesOf(*languages, code);
        if (entries == nullptr) entries = EntriesOf(*languages, "en");
    }
    if (entries == nullptr) {
        eng::logError("Shelf localisation has no '" + code + "' and no 'en'.");
        return table;
    }
    if (!entries->isArray()) return table;
    // A key that occurs twice keeps its last text, since each assignment overwrites the one
    // before.
    for (const Value& entry : *entries->asArray()) {
        const Value* key = entry.isObject() ? entry.find("key") : nullptr;
        const Value* value = entry.isObject() ? entry.find("value") : nullptr;
        const std::string* keyText = key != nullptr ? key->asString() : nullptr;
        const std::string* valueText = value != nullptr ? value->asString() : nullptr;
        // An entry without both texts is passed over.
        if (keyText != nullptr && valueText != nullptr) table._entries[*keyText] = *valueText;
    }
    return table;
}

std::string ShelfLocalisation::Get(const std::string& key) const {
    const auto found = _entries.find(key);
    return found != _entries.end() ? found->second : key;
}

}  // namespace Quorrel::Shelf
