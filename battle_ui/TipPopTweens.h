#pragma once
// The pop-in and shrink-away scale tweens of the battle's introduction tips. They run on real
// time: the battle is paused while such a tip shows.
#include <functional>

#include "engine/Tween.h"

namespace engine {
class Object;
class Transform;
}  // namespace engine

namespace game {

class TipPopTweens {
 public:
  /// Pop t in from 0.2 over 1.2 and 0.9 to 1; owner guards the tween.
  void PopIn(engine::Transform& t, engine::Object* owner);
  /// Shrink t from 1 over 1.2 to 0, then run done (skipped when owner is gone first).
  void PopOut(engine::Transform& t, engine::Object* owner, std::function<void()> done);
  /// True while the shrink-away runs.
  bool PoppingOut() const { return popOut_ && popOut_->IsActive(); }
  /// Stop both tweens where they are.
  void Kill();

 private:
  engine::TweenHandle popIn_, popOut_;
};

}  // namespace game
