#pragma once
// A store and a clock that outlive the worlds of a test: each new world (a closed and reopened
// game) gets a forwarding copy, so what one start wrote the next one reads.
#include <string>
#include <string_view>

#include "engine/SettingsStore.h"
#include "engine/WallClock.h"

namespace game::test {

/// Settings that forward to a store the test owns. With a write budget of n (read at each write)
/// the first n writes are kept and the rest dropped, as a process killed after n writes would
/// (negative or none: no limit).
class SharedStore final : public engine::SettingsStore {
 public:
  explicit SharedStore(engine::SettingsStore& s, const int* budget = nullptr) : s_(s), budget_(budget) {}
  int GetInt(std::string_view k, int d) const override { return s_.GetInt(k, d); }
  void SetInt(std::string_view k, int v) override {
    if (Allowed()) s_.SetInt(k, v);
  }
  std::string GetString(std::string_view k, std::string_view d) const override {
    return s_.GetString(k, d);
  }
  void SetString(std::string_view k, std::string_view v) override {
    if (Allowed()) s_.SetString(k, v);
  }
  bool HasKey(std::string_view k) const override { return s_.HasKey(k); }
  void DeleteKey(std::string_view k) override { s_.DeleteKey(k); }
  void DeleteAll() override { s_.DeleteAll(); }

 private:
  bool Allowed() { return !budget_ || *budget_ < 0 || written_++ < *budget_; }
  engine::SettingsStore& s_;
  const int* budget_;
  int written_ = 0;
};

/// A clock that forwards to a manual clock the test owns.
class SharedClock final : public engine::WallClock {
 public:
  explicit SharedClock(const engine::ManualClock& c) : c_(c) {}
  engine::DateTime Now() const override { return c_.Now(); }

 private:
  const engine::ManualClock& c_;
};

}  // namespace game::test
