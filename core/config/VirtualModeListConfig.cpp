/*
 * Maintains a list of named objects and textures and finds them by name through two dictionaries
 * built on demand. Reset edits the list and drops both dictionaries, so the next lookup rebuilds
 * them and replacements made by SetObject are lost. When entries share a name, the later one wins.
 */
#include "core/config/VirtualModeListConfig.h"

#include <algorithm>

#include "engine/Log.h"

namespace game {

void VirtualModeListConfig::Reset(const std::vector<ModeObject>& data, bool isClear) {
  if (!modeList)
    modeList.emplace();
  else if (isClear)
    modeList->clear();
  for (const ModeObject& entry : data) {
    // Compares with entries added in this call as well, so duplicates inside data are skipped too.
    bool held = std::any_of(modeList->begin(), modeList->end(),
                            [&](const ModeObject& m) { return m.SameAs(entry); });
    if (!held) modeList->push_back(entry);
  }
  // Walks backwards so that an erase shifts only entries already checked.
  for (size_t i = modeList->size(); i-- > 0;) {
    if ((*modeList)[i].missing()) {
      engine::Log::Error("The mode is Miss!");
      modeList->erase(modeList->begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
  _dicMode.Reset();
  _dicSprite.Reset();
}

void VirtualModeListConfig::DeserializeMode() const {
  ModeDict dict;
  if (modeList)
    for (const ModeObject& m : *modeList)
      if (m.object) dict[m.object->name()] = m.object;
  _dicMode.Set(std::move(dict));
}

void VirtualModeListConfig::DeserializeSprite() const {
  SpriteDict dict;
  if (modeList)
    for (const ModeObject& m : *modeList)
      if (m.texture) dict[m.texture->name] = m.texture;
  _dicSprite.Set(std::move(dict));
}

engine::GameObject* VirtualModeListConfig::GetObject(std::string_view name) const {
  if (!_dicMode.built()) DeserializeMode();
  auto it = _dicMode.get().find(std::string(name));
  // A held reference that yields null is logged and returned like an unknown name.
  engine::GameObject* go = it == _dicMode.get().end() ? nullptr : it->second.Get();
  if (!go) engine::Log::Error("Cannot find mode with name " + std::string(name));
  return go;
}

void VirtualModeListConfig::SetObject(engine::GameObject* go) {
  if (!go) return;
  // Built first so there is an entry to replace; a name not in the dictionary is ignored.
  if (!_dicMode.built()) DeserializeMode();
  // The dictionary is the lookup the game uses; the serialised list keeps the built-in entry.
  auto& dict = _dicMode.edit();
  auto it = dict.find(go->name());
  if (it != dict.end()) it->second = engine::Ref<engine::GameObject>(go);
}

std::optional<Sprite> VirtualModeListConfig::GetSprite(std::string_view name) const {
  if (!_dicSprite.built()) DeserializeSprite();
  auto it = _dicSprite.get().find(std::string(name));
  if (it == _dicSprite.get().end()) {
    engine::Log::Error("Cannot find Sprite with name " + std::string(name));
    return std::nullopt;
  }
  // The game's pictures are drawn by name; every call hands out a picture of its own.
  return Sprite{it->second->name};
}

}  // namespace game
