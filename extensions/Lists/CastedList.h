#pragma once
// A live view of a list of pointers to a derived type TFrom as a list of pointers to one of its bases,
// TTo, without copying. The view keeps a reference to the list it was made from (BaseList), which must
// outlive it; it owns neither the list nor the elements. Reads convert each element up to TTo*, which
// always works. Writes and searches convert their TTo* argument down to TFrom* by a type test: an
// argument that is not a TFrom becomes an absent (null) entry, so adding one stores a null and searching
// for one searches for a null. Positions outside the list throw std::out_of_range, as the list's own
// checked access does. Main thread only.
//
// CopyTo writes into an array of TFrom*: the one destination the base list can fill. Since the type is
// fixed at compile time, a destination of another element type does not compile rather than failing
// when called.
#include <algorithm>
#include <concepts>
#include <cstddef>
#include <iterator>
#include <span>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "extensions/Lists/CastedEnumerator.h"
#include "extensions/Lists/ListEnumerator.h"

namespace Quorrel::Lists {

template <class TTo, class TFrom>
requires std::derived_from<TFrom, TTo> &&
    (std::is_same_v<TTo, TFrom> || std::is_polymorphic_v<TTo>)class CastedList {
public:
    // Iteration in the C++ form: each element read as TTo*.
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = TTo*;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = TTo*;

        Iterator() = default;
        TTo* operator*() const { return (*list_)[index_]; }
        Iterator& operator++() {
            ++index_;
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++index_;
            return before;
        }
        bool operator==(const Iterator& other) const { return index_ == other.index_; }

    private:
        friend class CastedList;
        Iterator(const std::vector<TFrom*>* list, std::size_t index) : list_(list), index_(index) {}
        const std::vector<TFrom*>* list_ = nullptr;
        std::size_t index_ = 0;
    };

    explicit CastedList(std::vector<TFrom*>& baseList) : BaseList(baseList) {}

    std::vector<TFrom*>& BaseList;

    TTo* operator[](int index) const { return BaseList[CheckedIndex(index, BaseList.size())]; }
    void Set(int index, TTo* item) { BaseList[CheckedIndex(index, BaseList.size())] = Narrow(item); }

    int IndexOf(TTo* item) const {
        const auto found = std::find(BaseList.begin(), BaseList.end(), Narrow(item));
        return found == BaseList.end() ? -1 : static_cast<int>(found - BaseList.begin());
    }

    // index may be Count(), which appends.
    void Insert(int index, TTo* item) {
        const std::size_t at = CheckedIndex(index, BaseList.size() + 1);
        BaseList.insert(BaseList.begin() + static_cast<std::ptrdiff_t>(at), Narrow(item));
    }

    void RemoveAt(int index) {
        const std::size_t at = CheckedIndex(index, BaseList.size());
        BaseList.erase(BaseList.begin() + static_cast<std::ptrdiff_t>(at));
    }

    int Count() const { return static_cast<int>(BaseList.size()); }
    // A std::vector can always be written to.
    bool IsReadOnly() const { return false; }

    void Add(TTo* item) { BaseList.push_back(Narrow(item)); }
    void Clear() { BaseList.clear(); }
    bool Contains(TTo* item) const { return IndexOf(item) >= 0; }

    // Copies every element to array from arrayIndex on: std::out_of_range for a negative index,
    // std::invalid_argument when the elements do not fit.
    void CopyTo(std::span<TFrom*> array, int arrayIndex) const {
        if (arrayIndex < 0) throw std::out_of_range("CastedList::CopyTo: negative array index");
        const auto start = static_cast<std::size_t>(arrayIndex);
        if (start > array.size() || array.size() - start < BaseList.size())
            throw std::invalid_argument("CastedList::CopyTo: the destination array is too small");
        std::copy(BaseList.begin(), BaseList.end(), array.begin() + static_cast<std::ptrdiff_t>(start));
    }

    // Removes the first entry equal to the converted item; returns whether there was one.
    bool Remove(TTo* item) {
        const auto found = std::find(BaseList.begin(), BaseList.end(), Narrow(item));
        if (found == BaseList.end()) return false;
        BaseList.erase(found);
        return true;
    }

    CastedEnumerator<TTo, TFrom> GetEnumerator() const {
        return CastedEnumerator<TTo, TFrom>(ListEnumerator<TFrom*>(BaseList));
    }
    // The base list's own enumerator, whose elements stay TFrom*.
    ListEnumerator<TFrom*> GetUntypedEnumerator() const { return ListEnumerator<TFrom*>(BaseList); }

    Iterator begin() const { return Iterator(&BaseList, 0); }
    Iterator end() const { return Iterator(&BaseList, BaseList.size()); }

private:
    static TFrom* Narrow(TTo* item) {
        if constexpr (std::is_same_v<TTo, TFrom>) {
            return item;
        } else {
            return dynamic_cast<TFrom*>(item);
        }
    }

    static std::size_t CheckedIndex(int index, std::size_t limit) {
        if (index < 0 || static_cast<std::size_t>(index) >= limit)
            throw std::out_of_range("Index " + std::to_string(index) + " is out of range");
        return static_cast<std::size_t>(index);
    }
};

}  // namespace Quorrel::Lists
