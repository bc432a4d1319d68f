#pragma once
// A table's dictionaries, built on first lookup from the row list and kept. They point into the
// row list, so a copied or moved table starts without them and builds its own.
#include <optional>

namespace game {

template <class T>
class LazyDict {
 public:
  LazyDict() = default;
  LazyDict(const LazyDict&) {}
  LazyDict(LazyDict&&) noexcept {}
  LazyDict& operator=(const LazyDict&) {
    value_.reset();
    return *this;
  }
  LazyDict& operator=(LazyDict&&) noexcept {
    value_.reset();
    return *this;
  }

  /// True once built.
  bool built() const { return value_.has_value(); }
  /// Drop the dictionaries (the rows changed).
  void Reset() const { value_.reset(); }
  /// Replace the dictionaries with a freshly built value.
  void Set(T value) const { value_.emplace(std::move(value)); }
  /// Return the dictionaries; only valid once built.
  const T& get() const { return *value_; }
  /// Return the dictionaries for a change in place; only valid once built.
  T& edit() const { return *value_; }

 private:
  mutable std::optional<T> value_;
};

}  // namespace game
