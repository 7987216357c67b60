#pragma once
// A growable list that raises OnItemAdded after each addition and OnItemRemoved after each removal, so a
// view can follow a stored list without polling it. Writing through the indexer raises nothing. Its stored
// form, in both JSON forms, is {"_items": [...]}; events are never stored and reading raises none.
//
// Changing the list's length while it is being walked (by its enumerator, or by the walk of Clear that
// raises the removal events) fails with eng::InvalidOperationException instead of reading freed storage.
// Main thread.
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/Json/Binder.h"
#include "engine/Json/Members.h"
#include "engine/Runtime/InvalidOperationException.h"
#include "engine/Signals/Multicast.h"

namespace Quorrel::Lists {

template <class T>
class ObservableList {
public:
    using OnItemChangedHandler = eng::Delegate<const T&>;

    // Walks the elements in order; fails once the list has grown or shrunk since the walk began.
    class Enumerator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = const T*;
        using reference = const T&;

        Enumerator() = default;
        Enumerator(const ObservableList* list, std::size_t at)
            : list_(list), at_(at), version_(list->_version) {}
        reference operator*() const {
            check();
            return list_->_items[at_];
        }
        pointer operator->() const { return &**this; }
        Enumerator& operator++() {
            check();
            ++at_;
            return *this;
        }
        Enumerator operator++(int) {
            Enumerator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const Enumerator& other) const {
            check();
            return at_ == other.at_;
        }

    private:
        void check() const {
            if (list_ && list_->_version != version_) throwModified();
        }
        const ObservableList* list_ = nullptr;
        std::size_t at_ = 0;
        std::uint64_t version_ = 0;
    };

    ObservableList() = default;
    virtual ~ObservableList() = default;
    // A copy holds the same elements and no subscribers, as a list read back from a file would.
    ObservableList(const ObservableList& other) : _items(other._items) {}
    ObservableList& operator=(const ObservableList& other) {
        if (this != &other) {
            _items = other._items;
            ++_version;
        }
        return *this;
    }

    virtual int Count() const { return static_cast<int>(_items.size()); }
    bool IsReadOnly() const { return false; }
    bool Any() const { return Count() > 0; }

    // The element at the index; replacing it through the reference raises no event.
    T& operator[](int index) { return _items[checkedIndex(index)]; }
    const T& operator[](int index) const { return _items[checkedIndex(index)]; }

    virtual void Add(T item) {
        _items.push_back(item);
        ++_version;
        OnItemAdded(item);
    }
    // Inserts before the position, 0 to Count; others are out of range.
    virtual void Insert(int index, T item) {
        if (index < 0 || index > static_cast<int>(_items.size())) throwOutOfRange();
        _items.insert(_items.begin() + index, item);
        ++_version;
        OnItemAdded(item);
    }
    // An index at or past Count does nothing; a negative one is out of range.
    void RemoveAt(int index) {
        if (index < 0) throwOutOfRange();
        if (index >= static_cast<int>(_items.size())) return;
        T element = std::move(_items[static_cast<std::size_t>(index)]);
        _items.erase(_items.begin() + index);
        ++_version;
        OnItemRemoved(element);
    }
    // Removes the first equal element and reports the item given.
    bool Remove(const T& item) {
        const int at = IndexOf(item);
        if (at < 0) return false;
        _items.erase(_items.begin() + at);
        ++_version;
        OnItemRemoved(item);
        return true;
    }
    bool Contains(const T& item) const { return IndexOf(item) >= 0; }
    int IndexOf(const T& item) const {
        for (std::size_t i = 0; i < _items.size(); ++i) {
            if (_items[i] == item) return static_cast<int>(i);
        }
        return -1;
    }
    // Reports every element as removed (while the list still holds them all) when someone listens at the
    // start, then empties the list.
    void Clear() {
        if (!OnItemRemoved.empty()) {
            const std::uint64_t version = _version;
            for (std::size_t i = 0; i < _items.size(); ++i) {
                if (OnItemRemoved.empty()) continue;
                OnItemRemoved(_items[i]);
                if (_version != version) throwModified();
            }
        }
        _items.clear();
        ++_version;
    }
    // Copying into an array is not supported.
    template <class Array>
    [[noreturn]] void CopyTo(Array&, int) const {
        throw std::logic_error("The method or operation is not implemented.");
    }

    void TriggerOnItemAdded(const T& item) {
        if (!OnItemAdded.empty()) OnItemAdded(item);
    }
    void TriggerOnItemRemoved(const T& item) {
        if (!OnItemRemoved.empty()) OnItemRemoved(item);
    }

    Enumerator begin() const { return Enumerator(this, 0); }
    Enumerator end() const { return Enumerator(this, _items.size()); }

    eng::Multicast<const T&> OnItemAdded;
    eng::Multicast<const T&> OnItemRemoved;

    template <class = void>
    static void describe(eng::json::Members<ObservableList>& m) {
        m.member("_items", &ObservableList::_items, eng::json::MemberFlags::Include);
    }

protected:
    // The elements, for the keyed lists' scans.
    const std::vector<T>& items() const { return _items; }

    std::vector<T> _items;

private:
    std::size_t checkedIndex(int index) const {
        if (index < 0 || index >= static_cast<int>(_items.size())) throwOutOfRange();
        return static_cast<std::size_t>(index);
    }
    [[noreturn]] static void throwOutOfRange() {
        throw std::out_of_range(
            "Index was out of range. Must be non-negative and less than the size of the collection. "
            "(Parameter 'index')");
    }
    [[noreturn]] static void throwModified() {
        throw eng::InvalidOperationException(
            "Collection was modified; enumeration operation may not execute.");
    }

    // Counts changes of length, so that a walk can tell it was overtaken.
    std::uint64_t _version = 0;
};

}  // namespace Quorrel::Lists
