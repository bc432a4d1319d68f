/*
 * Maps names to shared, immutable clips. Registering a name again swaps in a new object, so
 * holders of the old one see no change.
 */
#include "engine/AudioClipLibrary.h"

#include <utility>

namespace engine {

std::shared_ptr<const AudioClip> AudioClipLibrary::Register(std::string name, float length) {
  if (name.empty()) return nullptr;
  // Copy the name here, because the next line moves it into the key.
  auto clip = std::make_shared<const AudioClip>(name, length);
  clips_.insert_or_assign(std::move(name), clip);
  return clip;
}

std::shared_ptr<const AudioClip> AudioClipLibrary::Find(std::string_view name) const {
  auto it = clips_.find(name);
  return it == clips_.end() ? nullptr : it->second;
}

bool AudioClipLibrary::Remove(std::string_view name) {
  auto it = clips_.find(name);
  if (it == clips_.end()) return false;
  clips_.erase(it);
  return true;
}

}  // namespace engine
