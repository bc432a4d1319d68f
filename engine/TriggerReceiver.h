#pragma once
// Mix-in for components that want trigger events. The collision world finds receivers on both
// objects of a contact by dynamic_cast and calls them during its physics step:
//   class Spikes : public engine::Behaviour<Spikes>, public engine::TriggerReceiver { ... };
// `other` is the collider on the other object; it is valid for the duration of the call only.
namespace engine {

class Collider;

class TriggerReceiver {
 public:
  virtual ~TriggerReceiver() = default;
  /// Called on the step a contact starts.
  virtual void OnTriggerEnter(Collider* other) {}
  /// Called on every later step the contact lasts, with that step's game time.
  virtual void OnTriggerStay(Collider* other, float stepTime) {}
  /// Called when the contact ends (moved apart, disabled, deactivated or destroyed).
  virtual void OnTriggerExit(Collider* other) {}
};

}  // namespace engine
