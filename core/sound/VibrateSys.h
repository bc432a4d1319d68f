#pragma once
// Vibrates the phone once when the player's vibration switch is on. A component of the game
// scene that publishes itself as the world's instance when it is created.
#include "engine/Component.h"

namespace engine {
class World;
}

namespace game {

class VibrateSys : public engine::Behaviour<VibrateSys> {
 public:
  /// Where the world keeps the live instance (a world subsystem).
  struct Holder {
    engine::Ref<VibrateSys> instance;
  };

  /// Return the instance of the current world, or nullptr when the scene has none.
  static VibrateSys* Instance();

  /// Length of one vibration in milliseconds: the phone's usual short buzz.
  int vibrateMilliseconds = 400;

  /// Vibrate once at the device's default strength when the vibration switch is on.
  void PlayVibrate();

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace game
