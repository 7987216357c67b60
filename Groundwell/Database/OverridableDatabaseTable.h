#pragma once
// A static-data table whose records can be replaced by id at run time and put back. The records as
// first loaded are kept aside on the first completed load.
#include <optional>
#include <string>
#include <vector>

#include "Groundwell/Database/DatabaseTable.h"

namespace Quorrel::Groundwell::Data {

template <class T>
class OverridableDatabaseTable : public DatabaseTable<T> {
public:
    using typename DatabaseTable<T>::ItemList;

    OverridableDatabaseTable(DLC::DLCDataManager* dlcDataManager, Utilities::AssetLoader& assetLoader,
                             std::string addressablePath)
        : DatabaseTable<T>(dlcDataManager, assetLoader, std::move(addressablePath)) {}

    eng::Task<> EnsureAssetLoaded(eng::CancelToken cancellationToken = {}) override {
        co_await DatabaseTable<T>::EnsureAssetLoaded(cancellationToken);
        if (!_originalList) _originalList = this->_items;
    }

    // Each override replaces the first record with its ID (if any) and goes to the end, in list order.
    eng::Task<> LoadOverrides(std::optional<ItemList> overrides, eng::CancelToken cancellation = {}) {
        co_await EnsureAssetLoaded(cancellation);
        if (!overrides) co_return;
        for (const auto& item : *overrides) {
            RemoveFirst(item->ID());
            this->_items.push_back(item);
        }
        this->IndexItems();
    }

    // Each override's record is removed, and the first-loaded record with its ID (if any) goes back at
    // the end.
    eng::Task<> UnloadOverrides(std::optional<ItemList> overrides, eng::CancelToken cancellation = {}) {
        co_await EnsureAssetLoaded(cancellation);
        if (!overrides) co_return;
        for (const auto& item : *overrides) {
            RemoveFirst(item->ID());
            if (!_originalList) continue;
            for (const auto& original : *_originalList)
                if (original->ID() == item->ID()) {
                    this->_items.push_back(original);
                    break;
                }
        }
        this->IndexItems();
    }

private:
    void RemoveFirst(const std::string& id) {
        for (auto it = this->_items.begin(); it != this->_items.end(); ++it)
            if ((*it)->ID() == id) {
                this->_items.erase(it);
                return;
            }
    }

    std::optional<ItemList> _originalList;
};

}  // namespace Quorrel::Groundwell::Data
