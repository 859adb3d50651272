// An insertion-ordered map whose key lookups stay constant-time as it grows (JSON objects, settings).
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <new>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

namespace detail {
/// Drawn once per process, so no file can be made whose keys all land on one run of slots.
std::uint64_t orderedMapSeed();
}  // namespace detail

/// Members stay in the order of their first insertion, so written files keep their layout. Small
/// maps are searched member by member; past kScanLimit members a hash index over the members takes
/// over, so reading a file with n members costs O(n) rather than O(n^2). The index is kept up to date
/// by every change, never built by a lookup, so const lookups never write.
///
/// The interface is the one the JSON library asks of its object type, which lets engine::Json use
/// it. Keys are text: anything that converts to std::string_view looks members up.
template <class Key, class T, class IgnoredLess = std::less<Key>,
          class Allocator = std::allocator<std::pair<const Key, T>>>
class OrderedMap : public std::vector<std::pair<const Key, T>, Allocator> {
    static_assert(std::is_convertible_v<const Key&, std::string_view>, "keys are text");

public:
    using Container = std::vector<std::pair<const Key, T>, Allocator>;
    using key_type = Key;
    using mapped_type = T;
    using value_type = typename Container::value_type;
    using size_type = typename Container::size_type;
    using iterator = typename Container::iterator;
    using const_iterator = typename Container::const_iterator;
    using key_compare = std::equal_to<>;

    /// Up to this many members a scan is quicker than hashing the key.
    static constexpr size_type kScanLimit = 16;

    OrderedMap() noexcept(noexcept(Container())) = default;
    explicit OrderedMap(const Allocator& alloc) noexcept(noexcept(Container(alloc))) : Container(alloc) {}
    /// A key given twice keeps its first value, as insert does.
    template <class It>
    OrderedMap(It first, It last, const Allocator& alloc = Allocator()) : Container(alloc) {
        insert(first, last);
    }
    OrderedMap(std::initializer_list<value_type> init, const Allocator& alloc = Allocator()) : Container(alloc) {
        insert(init.begin(), init.end());
    }

    template <class K>
    static constexpr bool kIsKey = std::is_convertible_v<const K&, std::string_view>;

    // -- lookups --

    template <class K, std::enable_if_t<kIsKey<K>, int> = 0>
    iterator find(const K& key) {
        return this->begin() + static_cast<std::ptrdiff_t>(indexOf(key));
    }
    template <class K, std::enable_if_t<kIsKey<K>, int> = 0>
    const_iterator find(const K& key) const {
        return this->begin() + static_cast<std::ptrdiff_t>(indexOf(key));
    }
    template <class K, std::enable_if_t<kIsKey<K>, int> = 0>
    size_type count(const K& key) const {
        return indexOf(key) == this->size() ? 0 : 1;
    }
    template <class K, std::enable_if_t<kIsKey<K>, int> = 0>
    bool contains(const K& key) const {
        return indexOf(key) != this->size();
    }
    template <class K, std::enable_if_t<kIsKey<K>, int> = 0>
    T& at(const K& key) {
        const size_type i = indexOf(key);
        if (i == this->size()) throw std::out_of_range("key not found");
        return Container::operator[](i).second;
    }
    template <class K, std::enable_if_t<kIsKey<K>, int> = 0>
    const T& at(const K& key) const {
        const size_type i = indexOf(key);
        if (i == this->size()) throw std::out_of_range("key not found");
        return Container::operator[](i).second;
    }

    // -- insertion: an existing key keeps its place and its value --

    template <class K, class V>
    std::pair<iterator, bool> emplace(K&& key, V&& value) {
        const size_type found = indexOf(std::string_view(key));
        if (found != this->size()) return {this->begin() + static_cast<std::ptrdiff_t>(found), false};
        Container::emplace_back(std::forward<K>(key), std::forward<V>(value));
        added();
        return {std::prev(this->end()), true};
    }
    /// The member's value, added as T{} at the end when missing.
    template <class K, std::enable_if_t<kIsKey<K>, int> = 0>
    T& operator[](K&& key) {
        return emplace(std::forward<K>(key), T{}).first->second;
    }
    template <class K, std::enable_if_t<kIsKey<K>, int> = 0>
    const T& operator[](const K& key) const {
        return at(key);
    }
    std::pair<iterator, bool> insert(value_type&& value) { return emplace(value.first, std::move(value.second)); }
    std::pair<iterator, bool> insert(const value_type& value) { return emplace(value.first, value.second); }
    template <class It, class = typename std::iterator_traits<It>::iterator_category>
    void insert(It first, It last) {
        for (; first != last; ++first) insert(*first);
    }

    // -- removal --

    template <class K, std::enable_if_t<kIsKey<K>, int> = 0>
    size_type erase(const K& key) {
        const size_type i = indexOf(key);
        if (i == this->size()) return 0;
        erase(this->begin() + static_cast<std::ptrdiff_t>(i));
        return 1;
    }
    iterator erase(const_iterator pos) { return erase(pos, std::next(pos)); }
    iterator erase(const_iterator first, const_iterator last) {
        const auto offset = first - this->cbegin();
        const auto removed = last - first;
        if (removed == 0) return this->begin() + offset;
        // Keys are const, so the members after the gap are rebuilt in place rather than assigned.
        for (auto it = this->begin() + offset; it + removed != this->end(); ++it) {
            it->~value_type();
            ::new (static_cast<void*>(std::addressof(*it))) value_type(std::move(*(it + removed)));
        }
        for (auto n = removed; n > 0; --n) Container::pop_back();
        rebuildIndex();
        return this->begin() + offset;
    }
    void clear() noexcept {
        Container::clear();
        slots_.clear();
    }

    void swap(OrderedMap& other) noexcept {
        Container::swap(other);
        slots_.swap(other.slots_);
    }
    friend void swap(OrderedMap& a, OrderedMap& b) noexcept { a.swap(b); }

    // Changes that would pass by the index are not offered.
    void push_back(const value_type&) = delete;
    void emplace_back() = delete;
    void pop_back() = delete;
    void resize(size_type) = delete;
    void assign(size_type, const value_type&) = delete;

private:
    // Slot values: 0 is empty, otherwise the member's index + 1.
    using Slot = std::uint32_t;

    static std::size_t hashOf(std::string_view key) {
        // The seed goes in before a mix that carries every bit into the low ones the slots use.
        std::uint64_t h = static_cast<std::uint64_t>(std::hash<std::string_view>{}(key)) ^ detail::orderedMapSeed();
        h ^= h >> 33;
        h *= 0xFF51AFD7ED558CCDull;
        h ^= h >> 33;
        return static_cast<std::size_t>(h);
    }
    std::string_view keyAt(size_type i) const { return std::string_view(Container::operator[](i).first); }

    size_type indexOf(std::string_view key) const {
        const size_type n = this->size();
        if (slots_.empty()) {
            for (size_type i = 0; i < n; ++i) {
                if (keyAt(i) == key) return i;
            }
            return n;
        }
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t s = hashOf(key) & mask;; s = (s + 1) & mask) {
            const Slot slot = slots_[s];
            if (slot == 0) return n;
            if (keyAt(slot - 1) == key) return slot - 1;
        }
    }

    void place(size_type i) {
        const std::size_t mask = slots_.size() - 1;
        std::size_t s = hashOf(keyAt(i)) & mask;
        while (slots_[s] != 0) s = (s + 1) & mask;
        slots_[s] = static_cast<Slot>(i + 1);
    }

    /// The index after one member was appended: at most half full, so probes stay short.
    void added() {
        const size_type n = this->size();
        if (n <= kScanLimit) return;
        if (slots_.empty() || n * 2 > slots_.size()) {
            rebuildIndex();
        } else {
            place(n - 1);
        }
    }

    void rebuildIndex() {
        const size_type n = this->size();
        if (n <= kScanLimit) {
            std::vector<Slot>().swap(slots_);
            return;
        }
        std::size_t capacity = 64;
        while (capacity < n * 4) capacity *= 2;
        slots_.assign(capacity, 0);
        for (size_type i = 0; i < n; ++i) place(i);
    }

    std::vector<Slot> slots_;
};

}  // namespace engine
