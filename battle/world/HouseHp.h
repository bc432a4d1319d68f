#pragma once
// A small fill bar of the house family: shows a share of hit points (fill 1 = full).
#include "engine/Component.h"
#include "engine/Tween.h"
#include "engine/UIImage.h"

namespace game {

class HouseHp : public engine::Behaviour<HouseHp> {
 public:
  /// The filled image.
  engine::Ref<engine::UIImage> hpImage;

  /// Show curHp of totalHp (a total of 0 or less shows an empty bar).
  void UpdateMonsterHP(float curHp, float totalHp);

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void OnEnable() override;

 private:
  engine::TweenHandle tween_;
};

}  // namespace game
