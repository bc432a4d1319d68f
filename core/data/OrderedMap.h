#pragma once
// A small map that enumerates its entries in the order their keys were first added, as the
// player-data texts are written in that order. Lookups are linear: these maps hold a handful of
// entries (levels, cards, slots, kinds).
#include <algorithm>
#include <utility>
#include <vector>

namespace game {

template <class K, class V>
class OrderedMap {
 public:
  using Entry = std::pair<K, V>;

  /// Return the value of key, or nullptr.
  V* Find(const K& key) {
    for (auto& e : entries_)
      if (e.first == key) return &e.second;
    return nullptr;
  }
  const V* Find(const K& key) const {
    for (auto& e : entries_)
      if (e.first == key) return &e.second;
    return nullptr;
  }
  /// True when key has an entry.
  bool Contains(const K& key) const { return Find(key) != nullptr; }
  /// Add key with value unless present; return false (and change nothing) when present.
  bool Add(const K& key, V value) {
    if (Contains(key)) return false;
    entries_.emplace_back(key, std::move(value));
    return true;
  }
  /// Set key to value, adding it at the end when missing.
  V& Set(const K& key, V value) {
    if (V* v = Find(key)) return *v = std::move(value);
    entries_.emplace_back(key, std::move(value));
    return entries_.back().second;
  }
  /// Return the value of key, adding def at the end when missing.
  V& GetOrAdd(const K& key, V def = V{}) {
    if (V* v = Find(key)) return *v;
    entries_.emplace_back(key, std::move(def));
    return entries_.back().second;
  }
  /// Remove key; return false when absent.
  bool Erase(const K& key) {
    auto it = std::find_if(entries_.begin(), entries_.end(),
                           [&](const Entry& e) { return e.first == key; });
    if (it == entries_.end()) return false;
    entries_.erase(it);
    return true;
  }
  void Clear() { entries_.clear(); }
  size_t Size() const { return entries_.size(); }
  bool Empty() const { return entries_.empty(); }
  auto begin() { return entries_.begin(); }
  auto end() { return entries_.end(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

 private:
  std::vector<Entry> entries_;
};

}  // namespace game
