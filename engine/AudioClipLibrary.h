#pragma once
// AudioClipLibrary: the world's audio clips by name (a subsystem: world.Get<AudioClipLibrary>()).
// Sources that name a clip in their data find it here when they play.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/AudioClip.h"

namespace engine {

class AudioClipLibrary {
 public:
  /// Register a clip (replacing one of the same name); nullptr for an empty name.
  std::shared_ptr<const AudioClip> Register(std::string name, float length);
  /// Return the clip with this name, or nullptr.
  std::shared_ptr<const AudioClip> Find(std::string_view name) const;
  /// Remove a clip; sources that hold it keep their copy. Returns false when absent.
  bool Remove(std::string_view name);
  /// Return the number of clips.
  size_t Count() const { return clips_.size(); }
  /// Remove every clip.
  void Clear() { clips_.clear(); }

 private:
  std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> clips_;
};

}  // namespace engine
