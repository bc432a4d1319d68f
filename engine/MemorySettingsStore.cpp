/*
 * Keeps typed settings in a sorted map from text key to a variant, with both setters going through
 * Put. A read returns the caller's default both when the key is absent and when its value has
 * another type.
 */
#include "engine/MemorySettingsStore.h"

namespace engine {

int MemorySettingsStore::GetInt(std::string_view key, int def) const {
  auto it = values_.find(key);
  if (it == values_.end()) return def;
  // get_if yields null on a type mismatch, so GetInt on a key holding the text "5" returns def,
  // though HasKey is true.
  const int* v = std::get_if<int>(&it->second);
  return v ? *v : def;
}

void MemorySettingsStore::SetInt(std::string_view key, int value) { Put(std::string(key), value); }

std::string MemorySettingsStore::GetString(std::string_view key, std::string_view def) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::string(def);
  const std::string* v = std::get_if<std::string>(&it->second);
  return v ? *v : std::string(def);
}

void MemorySettingsStore::SetString(std::string_view key, std::string_view value) {
  Put(std::string(key), std::string(value));
}

bool MemorySettingsStore::HasKey(std::string_view key) const { return values_.contains(key); }

void MemorySettingsStore::DeleteKey(std::string_view key) {
  if (auto it = values_.find(key); it != values_.end()) values_.erase(it);
}

void MemorySettingsStore::DeleteAll() { values_.clear(); }

void MemorySettingsStore::Put(std::string key, Value value) {
  values_.insert_or_assign(std::move(key), std::move(value));
}

std::unique_ptr<SettingsStore> MakeMemorySettingsStore() {
  return std::make_unique<MemorySettingsStore>();
}

}  // namespace engine
