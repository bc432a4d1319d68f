/*
 * Collects key presses and releases them in one batch from an Early-phase hook, stamping the frame
 * so that polling matches the event.
 */
#include "engine/KeyInput.h"

#include <algorithm>

namespace engine {

KeyInput::KeyInput(World& world) : world_(world) {
  hook_ = world_.AddHook(FramePhase::Early, [this] { Deliver(); });
}

KeyInput::~KeyInput() { world_.RemoveHook(hook_); }

void KeyInput::Press(std::string key) { pending_.push_back(std::move(key)); }

bool KeyInput::GetKeyDown(std::string_view key) const {
  if (downFrame_ != world_.time().frameCount) return false;
  return std::find(down_.begin(), down_.end(), key) != down_.end();
}

void KeyInput::Deliver() {
  down_.clear();
  if (pending_.empty()) return;
  // Presses made by listeners wait for the next frame.
  down_ = std::move(pending_);
  // A moved-from vector has unspecified contents, so it is emptied before listeners can add to it.
  pending_.clear();
  downFrame_ = world_.time().frameCount;
  for (const std::string& k : down_) onKeyDown.Raise(k);
}

}  // namespace engine
