#pragma once
// An ordered map kept as one vector of key/value pairs sorted by key: the dictionaries of the save
// records. Reading or writing a large save walks thousands of small entries; here they cost no
// allocation each and sit side by side, where std::map allocates, links and frees a node per entry. It
// iterates in key order, as std::map does, so documents written from either are the same bytes.
// The interface is the part of std::map the game uses. Unlike std::map, adding or erasing an entry moves
// those after it: it invalidates iterators and references into the map. Adding at the end (a key above
// every key held) costs one comparison; adding elsewhere moves the entries after it.
#include <algorithm>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <stdexcept>
#include <tuple>
#include <utility>
#include <vector>

namespace eng {

template <class K, class V, class Compare = std::less<K>>
class FlatMap {
public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<K, V>;
    using key_compare = Compare;
    using size_type = std::size_t;
    using container_type = std::vector<value_type>;
    using iterator = typename container_type::iterator;
    using const_iterator = typename container_type::const_iterator;
    using reverse_iterator = typename container_type::reverse_iterator;
    using const_reverse_iterator = typename container_type::const_reverse_iterator;

    FlatMap() = default;
    // Like std::map: of repeated keys, the first stands.
    FlatMap(std::initializer_list<value_type> items) : FlatMap(items.begin(), items.end()) {}
    template <class It>
    FlatMap(It first, It last) {
        for (; first != last; ++first) try_emplace(first->first, first->second);
    }

    iterator begin() noexcept { return items_.begin(); }
    iterator end() noexcept { return items_.end(); }
    const_iterator begin() const noexcept { return items_.begin(); }
    const_iterator end() const noexcept { return items_.end(); }
    const_iterator cbegin() const noexcept { return items_.cbegin(); }
    const_iterator cend() const noexcept { return items_.cend(); }
    reverse_iterator rbegin() noexcept { return items_.rbegin(); }
    reverse_iterator rend() noexcept { return items_.rend(); }
    const_reverse_iterator rbegin() const noexcept { return items_.rbegin(); }
    const_reverse_iterator rend() const noexcept { return items_.rend(); }

    bool empty() const noexcept { return items_.empty(); }
    size_type size() const noexcept { return items_.size(); }
    void clear() noexcept { items_.clear(); }
    size_type capacity() const noexcept { return items_.capacity(); }
    void reserve(size_type n) { items_.reserve(n); }

    iterator lower_bound(const K& key) { return items_.begin() + lowerIndex(key); }
    const_iterator lower_bound(const K& key) const { return items_.begin() + lowerIndex(key); }
    iterator upper_bound(const K& key) {
        const iterator at = lower_bound(key);
        return at != end() && !less(key, at->first) ? at + 1 : at;
    }
    const_iterator upper_bound(const K& key) const {
        const const_iterator at = lower_bound(key);
        return at != end() && !less(key, at->first) ? at + 1 : at;
    }
    iterator find(const K& key) {
        const iterator at = lower_bound(key);
        return at != end() && !less(key, at->first) ? at : end();
    }
    const_iterator find(const K& key) const {
        const const_iterator at = lower_bound(key);
        return at != end() && !less(key, at->first) ? at : end();
    }
    bool contains(const K& key) const { return find(key) != end(); }
    size_type count(const K& key) const { return contains(key) ? 1 : 0; }

    V& at(const K& key) {
        const iterator it = find(key);
        if (it == end()) throw std::out_of_range("eng::FlatMap::at: no such key");
        return it->second;
    }
    const V& at(const K& key) const {
        const const_iterator it = find(key);
        if (it == end()) throw std::out_of_range("eng::FlatMap::at: no such key");
        return it->second;
    }
    V& operator[](const K& key) { return try_emplace(key).first->second; }
    V& operator[](K&& key) { return try_emplace(std::move(key)).first->second; }

    // Adds the key with a value made from `args` unless the key is there; the entry and whether it is new.
    template <class... Args>
    std::pair<iterator, bool> try_emplace(const K& key, Args&&... args) {
        return tryEmplace(key, std::forward<Args>(args)...);
    }
    template <class... Args>
    std::pair<iterator, bool> try_emplace(K&& key, Args&&... args) {
        return tryEmplace(std::move(key), std::forward<Args>(args)...);
    }
    template <class... Args>
    std::pair<iterator, bool> emplace(Args&&... args) {
        value_type item(std::forward<Args>(args)...);
        return tryEmplace(std::move(item.first), std::move(item.second));
    }
    std::pair<iterator, bool> insert(const value_type& item) { return tryEmplace(item.first, item.second); }
    std::pair<iterator, bool> insert(value_type&& item) {
        return tryEmplace(std::move(item.first), std::move(item.second));
    }
    template <class M>
    std::pair<iterator, bool> insert_or_assign(const K& key, M&& value) {
        auto [it, added] = tryEmplace(key, std::forward<M>(value));
        if (!added) it->second = std::forward<M>(value);
        return {it, added};
    }
    template <class M>
    std::pair<iterator, bool> insert_or_assign(K&& key, M&& value) {
        auto [it, added] = tryEmplace(std::move(key), std::forward<M>(value));
        if (!added) it->second = std::forward<M>(value);
        return {it, added};
    }

    iterator erase(const_iterator at) { return items_.erase(at); }
    iterator erase(iterator at) { return items_.erase(at); }
    iterator erase(const_iterator first, const_iterator last) { return items_.erase(first, last); }
    size_type erase(const K& key) {
        const iterator it = find(key);
        if (it == end()) return 0;
        items_.erase(it);
        return 1;
    }
    template <class Pred>
    friend size_type erase_if(FlatMap& map, Pred pred) {
        return std::erase_if(map.items_, pred);
    }

    // Adds `key` with a default value when it is above every key held, as each key of a text written
    // from a map is, and gives the new value; otherwise adds nothing, leaves `key` as it was and gives null.
    V* emplaceAtEnd(K&& key) {
        if (!items_.empty() && !less(items_.back().first, key)) return nullptr;
        items_.emplace_back(std::piecewise_construct, std::forward_as_tuple(std::move(key)),
                            std::forward_as_tuple());
        return &items_.back().second;
    }

    // Puts every entry of `items` in, each replacing the value held under its key; of repeated keys in
    // `items`, the last stands. One sort of `items` and one merge: for a batch of entries in no order.
    void overwriteWith(container_type items) {
        if (items.empty()) return;
        std::stable_sort(items.begin(), items.end(),
                         [this](const value_type& a, const value_type& b) { return less(a.first, b.first); });
        container_type merged;
        merged.reserve(items_.size() + items.size());
        auto held = items_.begin();
        for (auto it = items.begin(); it != items.end(); ++it) {
            // The last of a run of equal keys is the one that stands.
            if (std::next(it) != items.end() && !less(it->first, std::next(it)->first)) continue;
            while (held != items_.end() && less(held->first, it->first)) merged.push_back(std::move(*held++));
            if (held != items_.end() && !less(it->first, held->first)) ++held;
            merged.push_back(std::move(*it));
        }
        while (held != items_.end()) merged.push_back(std::move(*held++));
        items_ = std::move(merged);
    }

    void swap(FlatMap& other) noexcept { items_.swap(other.items_); }

    friend bool operator==(const FlatMap& a, const FlatMap& b) { return a.items_ == b.items_; }

private:
    bool less(const K& a, const K& b) const { return compare_(a, b); }
    size_type lowerIndex(const K& key) const {
        const auto at =
            std::lower_bound(items_.begin(), items_.end(), key,
                             [this](const value_type& item, const K& k) { return less(item.first, k); });
        return static_cast<size_type>(at - items_.begin());
    }
    template <class Key, class... Args>
    std::pair<iterator, bool> tryEmplace(Key&& key, Args&&... args) {
        // Keys mostly come in order (a document written from a map, ids handed out rising): the end first.
        if (items_.empty() || less(items_.back().first, key)) {
            items_.emplace_back(std::piecewise_construct, std::forward_as_tuple(std::forward<Key>(key)),
                                std::forward_as_tuple(std::forward<Args>(args)...));
            return {std::prev(items_.end()), true};
        }
        const size_type index = lowerIndex(key);
        if (!less(key, items_[index].first))
            return {items_.begin() + static_cast<std::ptrdiff_t>(index), false};
        const auto at =
            items_.emplace(items_.begin() + static_cast<std::ptrdiff_t>(index), std::piecewise_construct,
                           std::forward_as_tuple(std::forward<Key>(key)),
                           std::forward_as_tuple(std::forward<Args>(args)...));
        return {at, true};
    }

    container_type items_;
    [[no_unique_address]] Compare compare_{};
};

}  // namespace eng
