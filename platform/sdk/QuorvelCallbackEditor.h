#pragma once
// The receiver component of the SDK simulation: it receives no messages, but runs the
// simulation's timers.
#include "platform/sdk/QuorvelCallbackBase.h"

namespace game::QuorvelNS {

class QuorvelCallbackEditor : public engine::Behaviour<QuorvelCallbackEditor, QuorvelCallbackBase> {
 public:
  /// The receiver object's name.
  static constexpr const char* CLASS_NAME = "QuorvelCallbackManager";
  /// Create a scene object "QuorvelCallbackManager" carrying a new receiver and return it.
  static QuorvelCallbackEditor* getCallbackComponent();
};

}  // namespace game::QuorvelNS
