#pragma once
// The read-only view through which all code reads a static-data table. The asynchronous operations load
// the table first (once); the synchronous ones answer from the records held now, loading nothing (unless
// GetAllItemsSynchronous is asked to load). Records are shared: one found stays valid after the table
// replaces its list. Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Tasks/CancelToken.h"
#include "engine/Tasks/Task.h"

namespace Quorrel::Groundwell::Data {

template <class T>
class IDatabaseTable {
public:
    using Item = std::shared_ptr<T>;
    using ItemList = std::vector<std::shared_ptr<T>>;
    using WhereClause = std::function<bool(const T&)>;

    virtual ~IDatabaseTable() = default;

    // The number of records held now; loads nothing.
    virtual int Count() const = 0;
    virtual eng::Task<ItemList> GetAllItems(eng::CancelToken cancellationToken = {}) = 0;
    virtual eng::Task<int> GetCount(eng::CancelToken cancellationToken = {}) = 0;
    // The first record whose ID equals itemId, or null.
    virtual eng::Task<Item> GetItem(std::string itemId, eng::CancelToken cancellationToken = {}) = 0;
    // The record at the position, or null past the end; a negative position raises std::out_of_range.
    virtual eng::Task<Item> GetItemNumber(int itemNum, eng::CancelToken cancellationToken = {}) = 0;
    // The records the predicate holds for, in table order.
    virtual eng::Task<ItemList> GetItemsWhere(WhereClause whereClause,
                                              eng::CancelToken cancellationToken = {}) = 0;
    virtual eng::Task<> PreloadData(eng::CancelToken cancellationToken = {}) = 0;
    virtual const ItemList& GetAllItemsSynchronous(bool immediately) = 0;
    virtual Item GetItemSynchronous(const std::string& itemId) const = 0;
    virtual ItemList GetItemsWhereSynchronous(const WhereClause& whereClause) const = 0;
};

}  // namespace Quorrel::Groundwell::Data
