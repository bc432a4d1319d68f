#pragma once
// Dictionary from a group key to the rows of that group, keys enumerated in order of first
// appearance and rows kept in table order until sorted.
#include <algorithm>
#include <unordered_map>
#include <vector>

namespace game {

template <class Key, class Row>
class GroupDict {
 public:
  using List = std::vector<const Row*>;

  /// Append a row to its group.
  void Add(const Key& key, const Row* row) {
    auto [it, inserted] = pos_.try_emplace(key, keys_.size());
    if (inserted) {
      keys_.push_back(key);
      lists_.emplace_back();
    }
    lists_[it->second].push_back(row);
  }
  /// Sort every group ascending by orderKey(row); rows with equal keys keep table order.
  template <class F>
  void SortEach(F orderKey) {
    for (auto& list : lists_)
      std::stable_sort(list.begin(), list.end(),
                       [&](const Row* a, const Row* b) { return orderKey(*a) < orderKey(*b); });
  }
  /// Return the group's list, or nullptr when the key is absent.
  const List* Find(const Key& key) const {
    auto it = pos_.find(key);
    return it == pos_.end() ? nullptr : &lists_[it->second];
  }
  /// Return the keys in order of first appearance.
  const std::vector<Key>& keys() const { return keys_; }

 private:
  std::unordered_map<Key, size_t> pos_;
  std::vector<Key> keys_;
  std::vector<List> lists_;
};

}  // namespace game
