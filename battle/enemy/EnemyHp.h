#pragma once
// The HP bar floating over one enemy in the overlay canvas: a fill coloured by bands, a trailing
// white fill that catches up, an optional number, shown for a while after each hit. It follows
// its enemy every frame and removes itself when the enemy leaves the battle.
#include <vector>

#include "battle/enemy/HPMessage.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Routine.h"
#include "engine/Tween.h"

namespace engine {
class GameObject;
class Transform;
class UIImage;
class UIText;
}  // namespace engine

namespace game {

class EnemySpawner;

class EnemyHp : public engine::Behaviour<EnemyHp> {
 public:
  /// Canvas units the bar sits above the enemy's screen point.
  static constexpr float kHeightOffset = 50.0f;

  /// The visible bar; shown for hpHideTime after each hit (template).
  engine::Ref<engine::GameObject> loadGo;
  /// Seconds of game time the bar stays visible after the last hit.
  float hpHideTime = 2.0f;
  /// The HP fill (template).
  engine::Ref<engine::UIImage> hpImage;
  /// Colour bands, listed from high to low percent; entry 0 is the full-health colour.
  std::vector<HPMessage> hPMessages;
  /// The trailing fill that catches up with the HP fill (template).
  engine::Ref<engine::UIImage> whiteFillImage;
  /// The HP number (template, optional).
  engine::Ref<engine::UIText> hpText;
  /// Seconds the trailing fill takes.
  float whiteFillTime = 1.5f;
  /// The enemy followed.
  engine::Ref<engine::GameObject> targetTrans;
  /// The running hide routine (0 when none).
  engine::RoutineId hpCoroutine = 0;

  /// Follow the enemy with this transform.
  void InitData(engine::Transform& tf);
  /// Show cur of total: trailing fill, fill, band colour, number; keep the bar up for a while.
  void UpdateMonsterHP(float _curHp, float totalHp);
  /// Remove the bar when enemy is the one it follows (the spawner's removal event).
  void DestroySelf(engine::GameObject* enemy);

  /// The bands are listed in data as one flat list of r, g, b, a, percent quintuples.
  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  engine::Routine HideAfter(float seconds);
  void SetFill(float f);
  void FollowTarget();

  engine::TweenHandle whiteTween_;
  engine::Ref<EnemySpawner> spawner_;
  engine::EventToken deleteToken_ = 0;
};

}  // namespace game
