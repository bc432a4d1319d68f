#pragma once
// Dictionary from a row key to one row, enumerated in insertion order (so a scan over it visits
// rows in table order).
#include <unordered_map>
#include <vector>

namespace game {

template <class Key, class Row>
class IdDict {
 public:
  /// How a second row with a key already present is taken.
  enum class Duplicates { Keep, Replace };

  /// Add a row; return false when the key was already present (the row then kept or replaced
  /// as told, at the first row's position).
  bool Add(const Key& key, const Row* row, Duplicates dup = Duplicates::Keep) {
    auto [it, inserted] = pos_.try_emplace(key, rows_.size());
    if (inserted) {
      rows_.push_back(row);
      return true;
    }
    if (dup == Duplicates::Replace) rows_[it->second] = row;
    return false;
  }
  /// Return the row of the key, or nullptr.
  const Row* Find(const Key& key) const {
    auto it = pos_.find(key);
    return it == pos_.end() ? nullptr : rows_[it->second];
  }
  /// Return one row per key, in insertion order.
  const std::vector<const Row*>& rows() const { return rows_; }

 private:
  std::unordered_map<Key, size_t> pos_;
  std::vector<const Row*> rows_;
};

}  // namespace game
