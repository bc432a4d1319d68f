#pragma once
// Key presses (the phone's back key is "Escape"), a world subsystem: world.Get<KeyInput>().
// A press is delivered inside the next frame (Early phase), so listeners may load scenes or
// destroy objects safely: onKeyDown is raised then, and GetKeyDown is true during that frame.
#include <string>
#include <string_view>
#include <vector>

#include "engine/Event.h"
#include "engine/World.h"

namespace engine {

class KeyInput {
 public:
  static constexpr const char* kBack = "Escape";

  explicit KeyInput(World& world);
  ~KeyInput();
  KeyInput(const KeyInput&) = delete;
  KeyInput& operator=(const KeyInput&) = delete;

  /// Raised once per press, in the frame that delivers it, with the key name.
  Event<const std::string&> onKeyDown;

  /// Queue a key press for the next frame.
  void Press(std::string key);
  /// True during the frame that delivered a press of key.
  bool GetKeyDown(std::string_view key) const;
  /// True when no press is waiting.
  bool idle() const { return pending_.empty(); }

 private:
  void Deliver();

  World& world_;
  HookId hook_ = 0;
  std::vector<std::string> pending_;
  std::vector<std::string> down_;
  int64_t downFrame_ = -1;
};

}  // namespace engine
