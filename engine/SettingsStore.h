#pragma once
// Key-value settings: one int or one text per key. "Absent" differs from "empty text".
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class SettingsStore {
 public:
  virtual ~SettingsStore() = default;
  /// Return the int at key, or def when absent or not an int.
  virtual int GetInt(std::string_view key, int def = 0) const = 0;
  virtual void SetInt(std::string_view key, int value) = 0;
  /// Return the text at key, or def when absent or not a text.
  virtual std::string GetString(std::string_view key, std::string_view def = {}) const = 0;
  virtual void SetString(std::string_view key, std::string_view value) = 0;
  virtual bool HasKey(std::string_view key) const = 0;
  virtual void DeleteKey(std::string_view key) = 0;
  virtual void DeleteAll() = 0;
  /// Flush to storage (every change is already committed; kept for callers that ask).
  virtual void Save() {}
};

/// Settings held in memory (tests).
std::unique_ptr<SettingsStore> MakeMemorySettingsStore();
/// Settings in an SQLite file; a damaged file is moved aside and an empty store is used.
std::unique_ptr<SettingsStore> MakeSqliteSettingsStore(const std::string& path);

}  // namespace engine
