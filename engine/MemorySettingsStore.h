#pragma once
// Settings held in memory: the store tests use, and the cache behind the SQLite store.
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/SettingsStore.h"

namespace engine {

class MemorySettingsStore : public SettingsStore {
 public:
  /// A value that is neither an int nor a text (only read from a foreign file): present, typed
  /// as neither.
  struct Other {
    bool operator==(const Other&) const = default;
  };
  using Value = std::variant<int, std::string, Other>;

  int GetInt(std::string_view key, int def = 0) const override;
  void SetInt(std::string_view key, int value) override;
  std::string GetString(std::string_view key, std::string_view def = {}) const override;
  void SetString(std::string_view key, std::string_view value) override;
  bool HasKey(std::string_view key) const override;
  void DeleteKey(std::string_view key) override;
  void DeleteAll() override;

  /// Store a raw value (used when loading from a file).
  void Put(std::string key, Value value);
  /// Return the number of keys.
  size_t Count() const { return values_.size(); }

 private:
  std::map<std::string, Value, std::less<>> values_;
};

}  // namespace engine
