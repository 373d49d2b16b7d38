/*
 * Keeps the entries in a linked list, in the order they were added, and beside it a sorted index
 * from key to list position. Lookups by key go through the index, while walking, counting and
 * comparing use the list. The two must hold the same keys, so additions go through emplace, and
 * erase and clear change both.
 */
#pragma once

#include <functional>
#include <initializer_list>
#include <list>
#include <map>
#include <stdexcept>
#include <utility>

/// A map that is walked in the order in which its keys were added. It reads like std::map, and as there, references
/// and iterators stay valid until their own entry is erased.
template <class Key, class Value>
class OrderedMap {
public:
    using value_type = std::pair<const Key, Value>;
    using iterator = typename std::list<value_type>::iterator;
    using const_iterator = typename std::list<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const auto& [key, value] : entries) emplace(key, value);
    }
    // Copying adds the entries one by one, because a copied index would hold iterators into the
    // other map's list.
    OrderedMap(const OrderedMap& other) {
        for (const auto& [key, value] : other) emplace(key, value);
    }
    // A moved list keeps its nodes, so the iterators in the moved index still point at them.
    OrderedMap(OrderedMap&&) noexcept = default;
    // The parameter is already a copy or a moved map, so both kinds of assignment end here, and
    // self-assignment works too. List and index are swapped together because the iterators of one
    // belong to the other.
    OrderedMap& operator=(OrderedMap other) noexcept {
        m_Entries.swap(other.m_Entries);
        m_Index.swap(other.m_Index);
        return *this;
    }

    /// Adds the key at the end unless it is there already.
    std::pair<iterator, bool> emplace(const Key& key, Value value) {
        // A key that is present keeps its value and its place; the new value is dropped.
        if (const auto found = find(key); found != end()) return {found, false};
        const auto added = m_Entries.emplace(end(), key, std::move(value));
        m_Index.emplace(key, added);
        return {added, true};
    }
    // A missing key is added at the end with a default value, so even reading through this
    // operator can grow the map.
    Value& operator[](const Key& key) {
        Value* value = Find(key);
        return value ? *value : emplace(key, Value()).first->second;
    }

    /// The key's value, or null.
    Value* Find(const Key& key) {
        const auto found = find(key);
        return found == end() ? nullptr : &found->second;
    }
    const Value* Find(const Key& key) const { return const_cast<OrderedMap*>(this)->Find(key); }
    /// Throws std::out_of_range for a missing key.
    Value& at(const Key& key) { return m_Index.at(key)->second; }
    const Value& at(const Key& key) const { return m_Index.at(key)->second; }
    bool contains(const Key& key) const { return m_Index.contains(key); }
    iterator find(const Key& key) {
        const auto found = m_Index.find(key);
        return found == m_Index.end() ? end() : found->second;
    }
    const_iterator find(const Key& key) const { return const_cast<OrderedMap*>(this)->find(key); }

    iterator erase(const_iterator entry) {
        // The index goes first, because the key it is looked up by lives in the list node that the
        // next line destroys. The entry must not be end().
        m_Index.erase(entry->first);
        return m_Entries.erase(entry);
    }
    bool erase(const Key& key) {
        const auto found = find(key);
        if (found == end()) return false;
        erase(found);
        return true;
    }
    void clear() {
        m_Index.clear();
        m_Entries.clear();
    }

    size_t size() const { return m_Entries.size(); }
    bool empty() const { return m_Entries.empty(); }
    iterator begin() { return m_Entries.begin(); }
    iterator end() { return m_Entries.end(); }
    const_iterator begin() const { return m_Entries.begin(); }
    const_iterator end() const { return m_Entries.end(); }
    // Order counts: the same entries added in another order make an unequal map.
    bool operator==(const OrderedMap& other) const { return m_Entries == other.m_Entries; }

private:
    std::list<value_type> m_Entries;
    std::map<Key, iterator> m_Index;
};
