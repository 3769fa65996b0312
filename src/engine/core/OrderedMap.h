#pragma once

#include <algorithm>
#include <utility>
#include <vector>

namespace kerbside {

/// A small map that keeps its entries in the order in which they were added, for maps that are walked or saved.
/// Look-up is linear.
template <class Key, class T>
class OrderedMap {
public:
    using Entry = std::pair<Key, T>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> list) : entries(list) {}

    const T* Find(const auto& key) const {
        for (const Entry& entry : entries) {
            if (entry.first == key) return &entry.second;
        }
        return nullptr;
    }
    T* Find(const auto& key) { return const_cast<T*>(std::as_const(*this).Find(key)); }
    bool Contains(const auto& key) const { return Find(key) != nullptr; }

    /// The value under `key`, added at the end if there is none.
    T& operator[](const Key& key) {
        if (T* existing = Find(key)) return *existing;
        return entries.emplace_back(key, T{}).second;
    }
    bool Remove(const auto& key) {
        const auto found = std::find_if(begin(), end(), [&](const Entry& entry) { return entry.first == key; });
        if (found == end()) return false;
        entries.erase(found);
        return true;
    }
    void Clear() { entries.clear(); }

    size_t Size() const { return entries.size(); }
    bool IsEmpty() const { return entries.empty(); }
    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }
    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<Entry> entries;
};

}  // namespace kerbside
