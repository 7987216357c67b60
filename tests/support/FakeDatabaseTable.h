/*
 * Each read is served from the one public list, so a test changes the table by assigning items.
 * The task forms await nothing and ignore their cancel token.
 */
#pragma once
// A static-data table whose records the test gives; it counts its loads. A foundation fixture.
#include <memory>
#include <string>
#include <vector>

#include "Groundwell/Database/IDatabaseTable.h"

namespace test {

template <class T>
class FakeDatabaseTable : public Quorrel::Groundwell::Data::IDatabaseTable<T> {
public:
    using Base = Quorrel::Groundwell::Data::IDatabaseTable<T>;
    using typename Base::Item;
    using typename Base::ItemList;
    using typename Base::WhereClause;

    ItemList items;
    // Raised by the two whole-list reads only; lookups by ID, number or filter, the counts and
    // PreloadData leave it alone.
    int loads = 0;

    int Count() const override { return static_cast<int>(items.size()); }
    eng::Task<ItemList> GetAllItems(eng::CancelToken = {}) override {
        ++loads;
        co_return items;
    }
    eng::Task<int> GetCount(eng::CancelToken = {}) override { co_return Count(); }
    eng::Task<Item> GetItem(std::string itemId, eng::CancelToken = {}) override {
        co_return GetItemSynchronous(itemId);
    }
    eng::Task<Item> GetItemNumber(int itemNum, eng::CancelToken = {}) override {
        // Bounds are checked by at(): a number past the end throws, and so does -1, which the cast
        // turns into the largest size_t.
        co_return items.at(static_cast<std::size_t>(itemNum));
    }
    eng::Task<ItemList> GetItemsWhere(WhereClause where, eng::CancelToken = {}) override {
        co_return GetItemsWhereSynchronous(where);
    }
    eng::Task<> PreloadData(eng::CancelToken = {}) override { co_return; }
    // Gives a reference to the live list, so a caller that keeps it sees later changes to items.
    const ItemList& GetAllItemsSynchronous(bool) override {
        ++loads;
        return items;
    }
    // The first match wins when IDs repeat, and an unknown ID gives null.
    Item GetItemSynchronous(const std::string& itemId) const override {
        for (const auto& item : items)
            if (item->ID() == itemId) return item;
        return nullptr;
    }
    ItemList GetItemsWhereSynchronous(const WhereClause& where) const override {
        ItemList out;
        for (const auto& item : items)
            if (where(*item)) out.push_back(item);
        return out;
    }
};

}  // namespace test
