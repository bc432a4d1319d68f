#pragma once
// The telescopic clip: shoots a claw forward along its facing, grabs the nearest living chicken
// in the claw's zone, drags it back towards the trap and lets it go after weightPercent x 3
// units or when the claw is home.
//
// The claw's tip follows the stretch clip's time: at clip time t it stands t / clip length of
// the reach (`length`) ahead of where it rests.
//
// Mended here:
//   - A held chicken that dies (the grab's own damage can kill it) or is removed by the enemy
//     spawner is forgotten at once: the claw never moves or lets go an object that went back to
//     the pool (or a new chicken reusing it).
//   - The reach step runs its grab once per frame: after an empty grab it is left, so an empty
//     return is never started twice.
#include <string>

#include "battle/trap/TrapBox.h"
#include "engine/Event.h"

namespace engine {
class Animation;
class Transform;
}  // namespace engine

namespace game {

class EnemySpawner;

class TrapBox_StretchClamp : public engine::Behaviour<TrapBox_StretchClamp, TrapBox> {
 public:
  /// States of the claw.
  enum class StretchEnum { Idle = 0, StretchFrowad = 1, StretchDrag = 2, StretchBack = 3, StretchRelease = 4 };

  TrapBox_StretchClamp() = default;
  /// Copying takes the template fields; the claw starts idle and empty-handed.
  TrapBox_StretchClamp(const TrapBox_StretchClamp& o);

  /// The reach hint (template).
  engine::Ref<engine::Transform> scaleTrans;
  /// The detect volume and the claw's grab zone (template).
  engine::Ref<TrapTrigger> m_Trigger_RayCast, m_Trigger_Hurt;
  /// The claw going out (template).
  engine::Ref<engine::Animation> m_Animation_Stretch;
  std::string m_Clip_Stretch;
  /// The grab and the release (template).
  engine::Ref<engine::Animation> m_Animation_Drag;
  std::string m_Clip_Drag, m_Clip_Drop;
  /// The claw's tip (template).
  engine::Ref<engine::Transform> dragTrans;
  /// The range hint (template).
  std::string hintMat;
  engine::Ref<engine::Transform> hintParent;
  StretchEnum m_StretchEnum = StretchEnum::Idle;
  /// Reach shown by the hint (units).
  float length = 0.0f;
  /// How far the claw had gone out, in clip seconds.
  float stretchClipTime = 0.0f;
  /// Seconds in the current state.
  float stretchMoveTime = 0.0f;
  /// The held chicken, or empty.
  engine::Ref<EnemyBase> enemyGo;
  /// Where a dragged chicken is let go.
  engine::Vector3 lastPos;
  /// How far the held chicken may be dragged.
  float maxMoveLength = 0.0f;
  /// Grabs made in this battle, empty ones included.
  int dragCount = 0;

  /// Grab a chicken (or come back empty with nullptr).
  void DragEnemy(EnemyBase* enemy);
  /// Return the claw's tip position.
  engine::Vector3 TipPosition() const;

  void UpdateTrapHint() override;
  void StartBase() override;
  void UpdateBase() override;
  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  float StretchLength() const;
  float DragLength(const std::string& clip) const;
  bool IsRayCasrWall() const;
  void PlaceTip(float clipTime);
  bool HoldsLiveEnemy();
  void LetGo();
  void OnEnemyDeleted(engine::GameObject* go);

  engine::Vector3 tipRest_;
  bool tipRestKnown_ = false;
  uint64_t heldLife_ = 0;
  engine::Ref<EnemySpawner> enemies_;
  engine::EventToken deleteToken_ = 0;
};

}  // namespace game
