#pragma once
// Named text values that configure the desktop stand-ins of the phone's services (device facts,
// screen size, canned Java results). Bad numbers read as the default; nothing throws.
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

class PlatformSettings {
 public:
  PlatformSettings() = default;
  PlatformSettings(std::initializer_list<std::pair<const std::string, std::string>> values)
      : values_(values) {}

  /// Set the text of key.
  void Set(std::string key, std::string value) {
    values_.insert_or_assign(std::move(key), std::move(value));
  }
  /// Return true when key has a value.
  bool Has(std::string_view key) const { return values_.find(key) != values_.end(); }
  /// Return the text of key, or def when absent.
  std::string Text(std::string_view key, std::string_view def = {}) const;
  /// Return the decimal int of key, or def when absent or not a whole int.
  int Int(std::string_view key, int def = 0) const;
  /// Return the switch of key ("1", "true", "yes", "on" / "0", "false", "no", "off"), or def.
  bool Bool(std::string_view key, bool def = false) const;

 private:
  std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace engine
