#pragma once
// The game's agent at the ads SDK: starts the SDK with the game's two listeners when created and
// shows rewarded videos for the ad facade. A scene singleton: Instance() finds the registered
// agent or creates the object "QuorvelAgent"; the agent survives scene loads.
#include <string>

#include "engine/Component.h"

namespace engine {
class World;
}

namespace game {

class QuorvelAgent : public engine::Behaviour<QuorvelAgent> {
 public:
  /// The name of the agent's scene object.
  static constexpr const char* kObjectName = "QuorvelAgent";
  /// The tip shown when no video is ready.
  static constexpr const char* kNoAdsTip = "No ads for now";

  /// Return the agent of the current world, creating it on first use.
  static QuorvelAgent& Instance();
  /// Return the agent of world, creating it on first use.
  static QuorvelAgent& Instance(engine::World& world);

  /// Show a rewarded video at the placement and return true, or show the tip "No ads for now",
  /// turn the sound back on and return false (no close event will follow). A bridge failure is
  /// raised to the caller.
  bool ShowReward(const std::string& AdLocation);
  /// Return whether the SDK has a rewarded video ready at the placement.
  bool HasReward(const std::string& AdLocation);
  /// Start the SDK and register the game's client and rewarded-video listeners.
  void InitSDK();

 protected:
  void Awake() override;
};

}  // namespace game
