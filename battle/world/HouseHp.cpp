/*
 * Turns curHp over totalHp into the image's fill, with a full bar on each enable.
 */
#include "battle/world/HouseHp.h"

#include <cmath>

#include "engine/Tweens.h"

namespace game {

void HouseHp::OnEnable() {
  if (engine::UIImage* img = hpImage.Get()) img->SetFillAmount(1.0f);
}

void HouseHp::UpdateMonsterHP(float curHp, float totalHp) {
  engine::UIImage* img = hpImage.Get();
  if (!img) return;
  // A zero or negative total, or a quotient that is not finite, gives 0; 30 of 120 gives 0.25.
  const float ratio = totalHp > 0.0f && std::isfinite(curHp / totalHp) ? curHp / totalHp : 0.0f;
  if (tween_) tween_->Kill();
  tween_ = engine::Tweens::DoFloat(
      img, [img] { return img->fillAmount(); }, [img](float f) { img->SetFillAmount(f); }, ratio, 0.2f);
  img->SetFillAmount(ratio);
}

void HouseHp::VisitFields(engine::FieldVisitor& v) { v.Field("hpImage", hpImage); }

}  // namespace game
