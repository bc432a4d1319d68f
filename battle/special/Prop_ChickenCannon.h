#pragma once
// The chicken cannon of a map: after a cool-down it opens and swallows the first attackNumber
// living chickens that walk into it; the player then loads it, places attackNumber bomb markers
// on floor cells while the battle runs at a tenth of its speed, and the cannon fires: the
// markers explode one after another. Then the cool-down starts again.
//
// Mended here:
//   - Dying chickens are not swallowed (they would use up a swallow) and markers skip them.
//   - The fire routine runs once per loading: placing the last marker starts it, and the fire
//     button's BigBang is refused while it runs (a second run would go over markers the first
//     destroys).
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "engine/TriggerReceiver.h"

namespace engine {
class Animation;
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class ChickenCannonUI;
class Prop_Boom;

/// The cannon's states.
enum class ChickenCannonStatue { CD = 0, Stuffing = 1, StuffOver = 2, SelectPos = 3, SelectOver = 4 };

class Prop_ChickenCannon : public engine::Behaviour<Prop_ChickenCannon>, public engine::TriggerReceiver {
 public:
  /// The game speed while the player aims and while the loaded shot flies.
  static constexpr float kSlowTimeScale = 0.1f;
  /// Real seconds before the markers explode, and between two markers.
  static constexpr float kFireWait = 1.0f;
  static constexpr float kBoomStep = 0.3f;
  /// Height at which markers stand.
  static constexpr float kMarkerHeight = 1.05f;

  Prop_ChickenCannon() = default;
  /// Copying takes the scene fields; the cycle starts anew.
  Prop_ChickenCannon(const Prop_ChickenCannon& o);

  int damage_1 = 1;
  /// Damage of each marker's explosion.
  int damage_2 = 5;
  /// Chickens to swallow, and markers to place.
  int attackNumber = 3;
  /// Seconds of the first cool-down, and of every later one.
  float firstDamageCd = 3.0f;
  float damageCd = 5.0f;
  float attributeDownF = 10.0f;
  /// Shown only during the cool-down (scene).
  engine::Ref<engine::GameObject> showGo;
  int awardGoldNum = 10;
  float curCdTime = 0.0f;
  float curTotalTime = 0.0f;
  int curAttackNumber = 0;
  ChickenCannonStatue m_CannonStatue = ChickenCannonStatue::CD;
  int selectNumber = 0;
  /// Placed markers, in placing order.
  std::vector<engine::Ref<Prop_Boom>> boomList;
  /// The panel (scene).
  engine::Ref<ChickenCannonUI> m_CannonUI;
  /// The marker template (scene).
  engine::Ref<engine::GameObject> boomTemplate;
  /// The marker under the finger, not yet placed.
  engine::Ref<engine::GameObject> m_BoomMode;
  /// The cannon's animation and firing clip (scene).
  engine::Ref<engine::Animation> m_Animation;
  std::string m_Clip;
  /// The shot effect, the muzzle and where the loaded shot lands (scene).
  engine::Ref<engine::GameObject> shootTemplate;
  engine::Ref<engine::Transform> shootTrans, boomTargetTf;

  /// The load button: start placing markers (StuffOver only).
  void StartSelect();
  /// The fire button: start the fire routine (SelectOver only, and not while it runs).
  void BigBang();
  /// Place the marker under the finger (SelectPos only).
  void SelectShootingBoom();
  /// Play the loaded shot.
  void NewFire();
  /// Enter the cool-down.
  void StartCD(float cdTime);
  /// True while the fire routine runs.
  bool IsFiring() const { return firing_; }

  // ---- marker input (the pointer, also callable by code) ----
  /// Pointer pressed: a new marker under the finger.
  void PointerPress();
  /// Pointer held over a ground point: the marker follows it.
  void PointerMove(engine::Vector3 groundPoint);
  /// Pointer released: place the marker on a floor cell, else drop it.
  void PointerRelease();

  void OnTriggerEnter(engine::Collider* other) override;
  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void Start() override;
  void Update() override;

 private:
  void SetState(ChickenCannonStatue s);
  void ReadPointer();
  engine::Routine FireRoutine();
  engine::Routine ShotRoutine();

  bool firing_ = false;
};

}  // namespace game
