#pragma once
// The base of the receiver component of the SDK's messages. At most one receiver stays alive per
// world: the first one created becomes the instance and survives scene loads, a later one
// destroys itself. The receiver also carries the log hook that reports the game's error lines
// to the SDK.
#include <string>

#include "engine/Component.h"

namespace engine {
class World;
}

namespace game::QuorvelNS {

/// The kind of a log line seen by the log hook.
enum class QuorvelLogType { Error, Assert, Warning, Log, Exception };

class QuorvelCallbackBase : public engine::Behaviour<QuorvelCallbackBase> {
 public:
  /// Return the receiver of the current world, or nullptr.
  static QuorvelCallbackBase* instance();
  /// Return the receiver of world, or nullptr.
  static QuorvelCallbackBase* instance(engine::World& world);
  /// Create the (Android) receiver object; warn when another receiver was there before.
  static void initCallback();

  /// Report an error or exception line to the SDK (once the SDK exists); ignore other lines.
  void onLogReceivedCallback(const std::string& condition, const std::string& stackTrace,
                             QuorvelLogType type);

 protected:
  void Awake() override;
  void OnDestroy() override;
  /// Called once this component became the world's receiver.
  virtual void OnBecameInstance() {}
  /// Called when the instance receiver is destroyed.
  virtual void OnLostInstance() {}
};

}  // namespace game::QuorvelNS
