/*
 * Shows hit points as text and a fill, and turns the display toward the main camera; either widget
 * may be absent, and the stored values are updated regardless.
 */
#include "battle/enemy/EnemyHouseHp.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"
#include "engine/World.h"

namespace game {

void EnemyHouseHp::SetHp(int cur, int total) {
  cur_ = cur;
  total_ = total;
  const bool infinite = total > kInfinityAbove;
  // A total of 100 still shows the number; 101 shows the sign. With 30 of 40 the fill is 0.75.
  text_ = infinite ? std::string("∞") : std::to_string(cur);
  // Callers pass the house's full points; a total of 0 must not divide by zero.
  const float fill = infinite ? 1.0f : (total > 0 ? static_cast<float>(cur) / static_cast<float>(total) : 0.0f);
  if (engine::UIText* t = hpText.Get()) {
    t->text = text_;
    t->fontSize = infinite ? kInfinityFontSize : kNumberFontSize;
  }
  if (engine::UIImage* f = hpFillImage.Get()) f->SetFillAmount(fill);
}

void EnemyHouseHp::SetLocalEulerAngles() {
  const engine::Camera* cam = engine::Camera::Main(world());
  if (!cam) return;
  const engine::Vector3 c = cam->transform().position();
  const engine::Vector3 own = transform().position();
  // Taking the display's own x keeps the look direction free of any sideways part.
  const engine::Vector3 at{own.x, c.y, c.z};
  // A target at the display's own position gives no direction to look in, so the rotation stays as
  // it is.
  if ((at - own).SqrMagnitude() > engine::Mathf::Epsilon) transform().LookAt(at);
}

void EnemyHouseHp::VisitFields(engine::FieldVisitor& v) {
  v.Field("hpText", hpText);
  v.Field("hpFillImage", hpFillImage);
}

}  // namespace game
