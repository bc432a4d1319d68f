#pragma once
// Shakes the battle camera's viewport when the farm house is hit or the map quakes.
#include "engine/Component.h"

namespace engine {
class Camera;
class World;
}  // namespace engine

namespace game {

class CameraBehavior : public engine::Behaviour<CameraBehavior> {
 public:
  /// Return the shaker of world's scene, or nullptr.
  static CameraBehavior* Instance(engine::World& world);

  /// The camera whose viewport shakes (scene); the main camera when not set.
  engine::Ref<engine::Camera> m_Camera;
  /// Viewport amplitude at strength 1.
  float BaseVibrateAmplitude = 0.01f;
  float CurrentVibrateCoeff = 1.0f;
  /// Seconds of game time left.
  float VibrationTimer = 0.0f;
  bool IsVibrating = false;

  /// Start (or replace) a shake of strength VibrateCoeff lasting VibrateSeconds of game time.
  void VibrateCamera(float VibrateCoeff, float VibrateSeconds);

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void Awake() override;
  void Update() override;

 private:
  engine::Camera* Cam() const;
};

}  // namespace game
