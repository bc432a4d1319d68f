/*
 * Records each keep-awake choice, logging it only when it differs from the last.
 */
#include "engine/KeepAwake.h"

#include "engine/Log.h"

namespace engine {

void DesktopKeepAwake::SetKeepAwake(bool on) {
  if (on != on_) Log::Debug(on ? "keep the screen awake" : "let the screen sleep");
  on_ = on;
  ++changes_;
}

}  // namespace engine
