#pragma once
// The SDK object all game code uses. On a phone it is the Android implementation; where there is
// no Java side (the desktop bridge) the world gets the simulation QuorvelEditor instead, so that
// videos and the demo screen work end to end. A world may fix the choice before first use.
#include <memory>

#include "platform/sdk/QuorvelAndroid.h"

namespace engine {
class World;
}

namespace game::QuorvelNS {

class QuorvelSDK final : public QuorvelAndroid {
 public:
  /// Which implementation a world's SDK is.
  enum class Implementation { Auto, Android, Editor };

  /// Return the SDK of the current world, creating it on first call.
  static QuorvelBase& getInstance();
  /// Return the SDK of world, creating it on first call.
  static QuorvelBase& getInstance(engine::World& world);
  /// Return whether the current world's SDK exists.
  static bool isCreated();
  /// Return whether world's SDK exists.
  static bool isCreated(engine::World& world);
  /// Fix which implementation world's SDK will be (Auto: the simulation exactly when the Java
  /// bridge is the desktop one); no effect once the SDK exists.
  static void Use(engine::World& world, Implementation implementation);
};

}  // namespace game::QuorvelNS
