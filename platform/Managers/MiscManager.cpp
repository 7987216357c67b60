/*
 * Fills typed maps of tunable values from table records and an overlay document, with the text of
 * each value deciding which map it lands in. The online start awaits the two tables and the
 * offline start reads them in one blocking go; both then pass through TakeDictionaries,
 * LoadOverlay and ApplyValues. ApplyValues merges records and overlay by key before ParseItem and
 * ParseList sort the results into the maps that GetMiscValue reads. Init has to run before
 * ManualStartOffline, which uses the table pointers without checking them.
 */
#include "platform/Managers/MiscManager.h"

#include <cstddef>
#include <exception>
#include <string>
#include <vector>

#include "Groundwell/Core/CLog.h"
#include "Groundwell/DLC/DLCDataManager.h"
#include "engine/Json/Json.h"
#include "engine/Json/Value.h"
#include "engine/Text/NumberParsing.h"
#include "engine/Text/Strings.h"
#include "platform-server/IPlatformServer.h"
#include "platform-server/ServerConstants.h"

namespace VerrinGamePlatform::Managers {

namespace {

using Quorrel::Groundwell::Log::CLog;

// Misc numbers take a sign, a decimal point, an exponent and blanks, never group separators: "1,5" is
// not fifteen.
constexpr eng::NumberStyles kMiscFloatStyles =
    static_cast<eng::NumberStyles>(static_cast<unsigned>(eng::NumberStyles::Any) &
                                   ~static_cast<unsigned>(eng::NumberStyles::AllowThousands));

std::optional<float> readFloat(std::string_view text) {
    return eng::tryParseFloat(text, kMiscFloatStyles);
}

// The overlay file as first read: each item kept whole, so that an item with a damaged member can be
// dropped as one rather than replace its key's table value with a half-read item.
struct OverlayDocument {
    bool DataValid = false;
    std::vector<eng::json::Value> _items;

    template <class = void>
    static void describe(eng::json::Members<OverlayDocument>& m) {
        m.member("DataValid", &OverlayDocument::DataValid).member("_items", &OverlayDocument::_items);
    }
};

// Errors are keyed by their message, so the same message met again writes to the same entry.
void recordDeserialisationError(const std::string& message) {
    Stagehold::ServerConstants::deserialisationErrors()[message] = true;
}

}  // namespace

MiscManager::~MiscManager() {
    // Cancels the token that ManualStartOnline tied to its task, since the coroutine goes on using
    // this object's members after each wait.
    _lifetime.cancel();
}

void MiscManager::Init(MiscTable& misc, MiscDictionaryTable& miscDictionary,
                       Stagehold::IPlatformServer& platformServer,
                       Quorrel::Groundwell::DLC::DLCDataManager& dlcDataManager) {
    // Only addresses are kept, so all four objects must outlive this manager.
    _misc = &misc;
    _miscDictionary = &miscDictionary;
    _platformServer = &platformServer;
    _dlcDataManager = &dlcDataManager;
}

bool MiscManager::DeviceOnline() const {
    // The null test comes first, so before Init this reports offline and OnlineStart returns
    // without touching the tables.
    return _platformServer && _platformServer->IsDeviceConnectedToANetwork() && _platformServer->IsOnline();
}

eng::Task<> MiscManager::ManualStartOnline(eng::CancelToken token) {
    eng::Task<> task = OnlineStart(std::move(token));
    // The caller's token travels into the load, while the lifetime token is attached to the task
    // as a whole; either can therefore stop it.
    task.endWith(_lifetime.token());
    return task;
}

eng::Task<> MiscManager::OnlineStart(eng::CancelToken token) {
    // Being offline is no error: the task completes normally and the flag stays false, so
    // ManualStartOffline will still load.
    if (!DeviceOnline()) {
        CLog::Log("MiscManager offline - skipping online initialization.");
        co_return;
    }
    co_await OnlineLoad(token);
    _initializedOnline = true;
}

eng::Task<> MiscManager::OnlineLoad(eng::CancelToken token) {
    auto dictionaries = co_await _miscDictionary->GetAllItems(token);
    TakeDictionaries(dictionaries);
    auto records = co_await _misc->GetAllItems(token);
    // The wait may have ended after a cancel; leaving here keeps the typed maps as they were.
    if (token.isCancellationRequested()) co_return;
    ApplyValues(records, LoadOverlay());
}

void MiscManager::ManualStartOffline() {
    CLog::LogFormat("MiscManager.ManualStartOffline - online: {0},  was initialized online: {1}",
                    DeviceOnline(), _initializedOnline);
    // Without this check, a later offline start would write its values over those of the online
    // one.
    if (_initializedOnline) {
        CLog::Log("MiscManager already intialized online - skipping offline initialization.");
        return;
    }
    CLog::Log("MiscManager initializing offline.");
    TakeDictionaries(_miscDictionary->GetAllItemsSynchronous(true));
    ApplyValues(_misc->GetAllItemsSynchronous(true), LoadOverlay());
}

void MiscManager::TakeDictionaries(const std::vector<std::shared_ptr<Data::MiscDictionaries>>& records) {
    // Only the first record counts, and a null one is treated like an empty table. Replacing the
    // shared pointer leaves the old lists alive for whoever still holds a copy.
    if (!records.empty() && records.front()) {
        miscDict = records.front();
        return;
    }
    // An empty table still leaves readers of the tuning lists something to read.
    CLog::LogError("[MiscManager] The misc-dictionaries table holds no record; using empty lists.");
    miscDict = std::make_shared<Data::MiscDictionaries>();
}

// No store, an exception while reading and an absent text all give an empty list, so the start
// carries on with the table's values alone.
std::vector<Data::MiscItem> MiscManager::LoadOverlay() const {
    if (!_dlcDataManager) return {};
    std::optional<std::string> text;
    try {
        text = _dlcDataManager->LoadAndDecrypt(OverlayName);
    } catch (const std::exception& e) {
        CLog::LogError(std::string("[MiscManager] Cannot read ") + OverlayName + ": " + e.what());
        return {};
    }
    if (!text) return {};
    return ReadOverlay(*text);
}

std::vector<Data::MiscItem> MiscManager::ReadOverlay(std::string_view text) {
    // Reading takes two passes: the text into raw values first, then each raw value into an item
    // of its own, which confines a bad member to its item.
    OverlayDocument overlay;
    eng::json::ReadOptions options;
    options.onError = [](const eng::json::ReadError& error) {
        recordDeserialisationError(error.message);
        return true;
    };
    eng::json::ReadResult result = eng::json::fromJsonOverwrite(text, overlay, options);
    if (!result.ok()) {
        recordDeserialisationError(result.message());
        CLog::LogError("[MiscManager] The misc overlay does not read: " + result.message());
    }
    std::vector<Data::MiscItem> items;
    items.reserve(overlay._items.size());
    for (std::size_t index = 0; index < overlay._items.size(); ++index) {
        // A fresh item on each turn keeps members of the previous one from showing through where
        // this one lacks them.
        Data::MiscItem item;
        const eng::json::ReadResult read = eng::json::fromValue(overlay._items[index], item);
        if (!read.ok()) {
            // The table's value of the key stays; the other items still apply.
            recordDeserialisationError(read.message());
            // The index is the place in the document's list, counted from 0, not in the returned
            // one.
            CLog::LogError("[MiscManager] Skipped damaged item " + std::to_string(index) +
                           " of the misc overlay: " + read.message());
            continue;
        }
        items.push_back(std::move(item));
    }
    return items;
}

// Merging before parsing means each key is parsed once, with its final value. Rows a=1, b=2, a=3
// with an overlay b=x give a=3, b=x; had the replaced b=2 been parsed too, b would sit in both the
// int and the string map.
void MiscManager::ApplyValues(const std::vector<std::shared_ptr<Data::MiscItem>>& records,
                              const std::vector<Data::MiscItem>& overlay) {
    // The look-up keeps the place of a key's first row; later rows and the overlay replace its value.
    std::vector<Data::MiscItem> lookUp;
    std::unordered_map<std::string, std::size_t> position;
    auto put = [&](const Data::MiscItem& item) {
        // The size before the push is the index the new item will get; for a key already present,
        // emplace changes nothing and returns the existing entry.
        auto [it, added] = position.emplace(item.key, lookUp.size());
        if (added)
            lookUp.push_back(item);
        else
            lookUp[it->second] = item;
    };
    for (const auto& record : records)
        if (record) put(*record);
    for (const auto& item : overlay) put(item);
    for (const auto& item : lookUp) {
        // The try sits inside the loop so that one failing key does not stop those after it.
        try {
            ParseItem(item);
        } catch (const std::exception& e) {
            CLog::LogError("[MiscManager] Skipped Misc key " + item.key + ": " + e.what());
        }
    }
}

void MiscManager::ParseItem(const Data::MiscItem& item) {
    // A null value stores nothing. An overlay item with a null value has already replaced the
    // table's item in the look-up, so the table's value is not used either.
    if (!item.value) {
        CLog::LogFormat("Null value for Misc key:{0}", item.key);
        return;
    }
    const std::string& value = *item.value;
    // The order decides the kind: "12" becomes an int and is not found when asked for as a float,
    // while "1.5" falls through to the floats. Plain text comes last because it accepts anything.
    if (auto number = eng::tryParseInt(value)) {
        _ints[item.key] = *number;
    } else if (auto real = readFloat(value)) {
        _floats[item.key] = *real;
    } else if (auto flag = eng::tryParseBool(value)) {
        // A '[' anywhere makes the value a list: "see [a]" ends up as a list with the one text
        // "see a".
        _bools[item.key] = *flag;
    } else if (value.find('[') != std::string::npos) {
        ParseList(item.key, value);
    } else {
        _strings[item.key] = value;
    }
}

void MiscManager::ParseList(const std::string& key, const std::string& value) {
    std::string bare;
    bare.reserve(value.size());
    // Brackets are dropped wherever they stand, so nesting is flattened: "[[1,2],[3]]" becomes
    // "1,2,3".
    for (char c : value)
        if (c != '[' && c != ']') bare.push_back(c);
    // The front() calls below need at least one piece, even for "[]", whose bare text is empty.
    const std::vector<std::string> pieces = eng::split(bare, ",");
    auto skipped = [&](const std::string& piece) {
        CLog::LogError("[MiscManager] Skipped item '" + piece + "' of the list of Misc key " + key);
    };
    // The first piece fixes the kind of the whole list. "[1,2,x]" gives the ints 1 and 2 and logs
    // x; "[1,2.5]" also loses its 2.5, whereas "[2.5,1]" keeps both as floats.
    if (eng::tryParseInt(pieces.front())) {
        std::vector<int> list;
        for (const auto& piece : pieces)
            if (auto number = eng::tryParseInt(piece))
                list.push_back(*number);
            else
                skipped(piece);
        _listInts[key] = std::move(list);
    } else if (readFloat(pieces.front())) {
        std::vector<float> list;
        for (const auto& piece : pieces)
            if (auto real = readFloat(piece))
                list.push_back(*real);
            else
                skipped(piece);
        _listFloats[key] = std::move(list);
    } else if (eng::tryParseBool(pieces.front())) {
        std::vector<bool> list;
        for (const auto& piece : pieces)
            if (auto flag = eng::tryParseBool(piece))
                list.push_back(*flag);
            else
                skipped(piece);
        _listBools[key] = std::move(list);
    } else {
        // Text lists take the pieces as split, with none skipped, even those that would read as
        // numbers.
        _listString[key] = pieces;
    }
}

// GetMiscValue also comes here when the key exists under another kind, such as a stored int asked
// for as a float.
void MiscManager::WarnMissing(const std::string& key) const {
    CLog::LogWarning(
        "Couldn't find Dictionary for " + key +
        " in MiscData. Likely the MiscData has not been instantiated or a table failed to inserted.");
}

const Data::CustomItemValue* MiscManager::GetCustomItemValue(std::string_view key) const {
    if (!miscDict) return nullptr;
    // The result points into the lists miscDict holds now. A later start replaces miscDict, so a
    // caller keeping the pointer across one must also hold a copy of the shared pointer.
    for (const auto& row : miscDict->customItemValues)
        if (row.key == key) return &row;
    return nullptr;
}

}  // namespace VerrinGamePlatform::Managers
