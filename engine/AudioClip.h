#pragma once
// AudioClip: a sound as the game logic sees it: a name and a length in seconds. Clips are shared
// (std::shared_ptr<const AudioClip>) between the library and the sources that play them.
#include <string>
#include <utility>

namespace engine {

class AudioClip {
 public:
  /// Make a clip; a negative or non-finite length reads as 0.
  AudioClip(std::string name, float length);

  /// Return the clip name.
  const std::string& name() const { return name_; }
  /// Return the length in seconds at pitch 1.
  float length() const { return length_; }

 private:
  std::string name_;
  float length_ = 0.0f;
};

}  // namespace engine
