#pragma once
// One read-only static-data table of records T, read from the JSON text at an address key
// ("Database_" + table name): {"DataValid": true, "_items": [records]}. It loads once, lazily and
// asynchronously on first use (several lookups started together share that one load), or synchronously
// on request. A text without "DataValid" true leaves the table unloaded (logged) but its records are
// still answered; a failed or cancelled load is tried again by the next call. A missing address raises
// AssetLoader::AssetNotLoadedException to the caller.
// T: default-constructible, an IDatabaseRecord, with a member table (static
// describe(eng::json::Members<T>&)); tables are read in the engine's field form.
// The table keeps references to the asset loader and the download store it was made with; both must
// outlive it. Main thread only.
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "Groundwell/Core/CLog.h"
#include "Groundwell/DLC/DLCDataManager.h"
#include "Groundwell/Database/IDatabaseRecord.h"
#include "Groundwell/Database/IDatabaseTable.h"
#include "Groundwell/Utilities/AssetLoader.h"
#include "engine/Content/AssetDatabase.h"
#include "engine/Content/TextAsset.h"
#include "engine/Files/Storage.h"
#include "engine/Json/Json.h"
#include "engine/Logging/Log.h"
#include "engine/Runtime/Engine.h"
#include "engine/Tasks/Awaiters.h"
#include "engine/Tasks/OperationCanceledException.h"
#include "extensions/Extensions/ListExtensions.h"

namespace Quorrel::Groundwell::Data {

template <class T>
class DatabaseTable : public IDatabaseTable<T> {
    static_assert(std::is_base_of_v<IDatabaseRecord, T>, "Table records are IDatabaseRecords");

public:
    using typename IDatabaseTable<T>::Item;
    using typename IDatabaseTable<T>::ItemList;
    using typename IDatabaseTable<T>::WhereClause;

    // An empty table that counts as loaded and valid.
    DatabaseTable() : DataValid(true), _isLoaded(true) {}
    // Reads the whole file at the path now; errors go to the log.
    explicit DatabaseTable(const std::filesystem::path& jsonPath);
    // The form the foundation binds: nothing is loaded yet. dlcDataManager may be null.
    DatabaseTable(DLC::DLCDataManager* dlcDataManager, Utilities::AssetLoader& assetLoader,
                  std::string addressablePath)
        : _dlcDataManager(dlcDataManager),
          _assetLoader(&assetLoader),
          _addressablePath(std::move(addressablePath)) {}
    DatabaseTable(const DatabaseTable&) = delete;
    DatabaseTable& operator=(const DatabaseTable&) = delete;

    bool DataValid = false;

    int Count() const override { return static_cast<int>(_items.size()); }

    eng::Task<ItemList> GetAllItems(eng::CancelToken cancellationToken = {}) override {
        co_await EnsureAssetLoaded(cancellationToken);
        co_return _items;
    }
    eng::Task<int> GetCount(eng::CancelToken cancellationToken = {}) override {
        co_await EnsureAssetLoaded(cancellationToken);
        co_return Count();
    }
    eng::Task<Item> GetItem(std::string itemId, eng::CancelToken cancellationToken = {}) override {
        co_await EnsureAssetLoaded(cancellationToken);
        co_return GetItemSynchronous(itemId);
    }
    eng::Task<Item> GetItemNumber(int itemNum, eng::CancelToken cancellationToken = {}) override {
        co_await EnsureAssetLoaded(cancellationToken);
        if (itemNum < 0)
            throw std::out_of_range("GetItemNumber: negative position " + std::to_string(itemNum));
        Item item = static_cast<std::size_t>(itemNum) < _items.size()
                        ? _items[static_cast<std::size_t>(itemNum)]
                        : nullptr;
        co_return item;
    }
    eng::Task<ItemList> GetItemsWhere(WhereClause whereClause,
                                      eng::CancelToken cancellationToken = {}) override {
        co_await EnsureAssetLoaded(cancellationToken);
        co_return GetItemsWhereSynchronous(whereClause);
    }
    eng::Task<> PreloadData(eng::CancelToken cancellationToken = {}) override {
        co_await EnsureAssetLoaded(cancellationToken);
    }

    const ItemList& GetAllItemsSynchronous(bool immediately) override {
        if (immediately) LoadAddressableImmediately();
        return _items;
    }
    // The first record with the ID, through the index built when the records were read.
    Item GetItemSynchronous(const std::string& itemId) const override {
        auto it = _index.find(itemId);
        return it == _index.end() ? nullptr : _items[it->second];
    }
    ItemList GetItemsWhereSynchronous(const WhereClause& whereClause) const override {
        ItemList out;
        for (const auto& item : _items)
            if (whereClause(*item)) out.push_back(item);
        return out;
    }

    // A record drawn uniformly by the engine's shared generator, or null for none.
    Item GetRandomItem() const { return Quorrel::Extensions::RandomItem(_items); }

    // Loads the table once (see the class comment).
    virtual eng::Task<> EnsureAssetLoaded(eng::CancelToken cancellationToken = {});
    // Loads the text now, blocking, and replaces the records; every call loads again and "DataValid" is
    // not looked at. Raises AssetNotLoadedException for a key without a text asset, std::runtime_error
    // (the reader's message) for text that does not read.
    void LoadAddressableImmediately();
    // Takes the whole table from the downloaded file "<address key>.json" when the manifest lists it
    // and that table is valid with at least one record.
    void UpdateDatabaseFromDLC();

    bool IsLoaded() const { return _isLoaded; }
    bool LoadingStarted() const { return _loadingStarted; }
    const std::string& AddressablePath() const { return _addressablePath; }

    template <class = void>
    static void describe(eng::json::Members<DatabaseTable>& m) {
        m.member("DataValid", &DatabaseTable::DataValid).member("_items", &DatabaseTable::_items);
    }
    // The field form's after-fill hook: a table filled from text by any path finds its records by ID.
    void OnAfterDeserialize() { IndexItems(); }

protected:
    // Reads the text over this table; the error's text when it does not read.
    std::optional<std::string> ReadText(std::string_view text) {
        eng::json::ReadResult result = eng::json::fromJsonFieldOverwrite(text, *this);
        IndexItems();  // also after a failed read, which may have filled some records
        if (result.ok()) return std::nullopt;
        return result.message();
    }

    // Rebuilds the look-up by ID; whatever changes _items calls it. The first record with an ID wins.
    void IndexItems() {
        _index.clear();
        _index.reserve(_items.size());
        for (std::size_t i = 0; i < _items.size(); ++i)
            if (_items[i]) _index.emplace(_items[i]->ID(), i);
    }

    ItemList _items;
    bool _isLoaded = false;
    bool _loadingStarted = false;
    DLC::DLCDataManager* _dlcDataManager = nullptr;
    Utilities::AssetLoader* _assetLoader = nullptr;
    std::string _addressablePath;
    std::string _jsonPath;

private:
    std::unordered_map<std::string, std::size_t> _index;  // ID to the position of its first record
};

template <class T>
DatabaseTable<T>::DatabaseTable(const std::filesystem::path& jsonPath) : _jsonPath(jsonPath.string()) {
    std::string error;
    // A relative path is the working directory's, not the data folder's.
    auto text = eng::engine().storage().readText(std::filesystem::absolute(jsonPath).string(), &error);
    if (!text) {
        eng::logError(error);
    } else if (auto readError = ReadText(*text)) {
        eng::logError(*readError);
    }
    _isLoaded = DataValid;
    if (!DataValid) eng::logError("Database invalid at " + _jsonPath);
}

template <class T>
eng::Task<> DatabaseTable<T>::EnsureAssetLoaded(eng::CancelToken cancellationToken) {
    if (_isLoaded) co_return;
    if (_loadingStarted) {
        std::function<bool()> ended = [this] { return _isLoaded || !_loadingStarted; };
        eng::FrameWait wait = eng::waitUntil(std::move(ended), cancellationToken);
        try {
            co_await wait;
        } catch (const eng::OperationCanceledException&) {
            _isLoaded = false;
            _loadingStarted = false;
            throw;
        }
        co_return;
    }
    if (!_assetLoader) co_return;  // a table read from a file has nothing to load
    _loadingStarted = true;
    Log::CLog::Log("Loading database Addressable " + _addressablePath);
    eng::AsyncHandle<eng::TextAsset> handle;
    try {
        handle = co_await _assetLoader->LoadAssetAsync<eng::TextAsset>(_addressablePath, cancellationToken);
    } catch (const eng::OperationCanceledException&) {
        _isLoaded = false;
        _loadingStarted = false;
        throw;
    } catch (...) {
        _loadingStarted = false;
        throw;
    }
    std::shared_ptr<eng::TextAsset> asset = handle.result();
    if (asset) {
        if (auto readError = ReadText(asset->text())) {
            eng::logError("Unable to load DB Table " + _addressablePath + "\n" + *readError);
            _isLoaded = false;
        } else {
            _isLoaded = DataValid;
            if (!DataValid) eng::logError("Database invalid at " + _addressablePath);
        }
    } else {
        eng::logWarning(eng::format("Unable to load DB Table {0}", _addressablePath));
        _isLoaded = false;
    }
    _loadingStarted = false;
    handle.release();
}

template <class T>
void DatabaseTable<T>::LoadAddressableImmediately() {
    eng::AsyncHandle<eng::TextAsset> handle = eng::content().loadAsset<eng::TextAsset>(_addressablePath);
    std::shared_ptr<eng::TextAsset> asset = handle.waitForCompletion();
    if (!asset) {
        std::string error = handle.error();
        handle.release();
        throw Utilities::AssetLoader::AssetNotLoadedException<eng::TextAsset>(_addressablePath, error);
    }
    handle.release();
    if (auto readError = ReadText(asset->text())) throw std::runtime_error(*readError);
}

template <class T>
void DatabaseTable<T>::UpdateDatabaseFromDLC() {
    if (!_dlcDataManager || !_dlcDataManager->ManifestContains(_addressablePath)) return;
    auto downloaded = _dlcDataManager->LoadAndDecrypt<DatabaseTable<T>>(_addressablePath + ".json");
    if (!downloaded || !downloaded->DataValid || downloaded->_items.empty()) return;
    _items = std::move(downloaded->_items);
    IndexItems();
    Log::CLog::LogFormat("{0} DLC loading found {1} items", _addressablePath, Count());
    _isLoaded = true;
}

}  // namespace Quorrel::Groundwell::Data
