/*
 * Swings a needle back and forth and reads a multiplier from the zone under it. InitData starts
 * the swing, Update moves and reflects the angle, and Draw turns the needle and derives mulListId
 * from the same angle. StopRotate therefore returns the multiplier that was last drawn, without
 * moving the needle again.
 */
#include "battle_ui/widgets/UIGoldAwardDial.h"

#include <sstream>

#include "core/ui/UILayout.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/UIText.h"
#include "engine/World.h"

namespace game {

namespace {
// Stream formatting drops trailing zeros: 2.0 reads "2" and 2.5 reads "2.5".
std::string MulText(float mul) {
  std::ostringstream s;
  s << mul;
  return s.str();
}
}  // namespace

UIGoldAwardDial* UIGoldAwardDial::Build(engine::GameObject& go) {
  auto* dial = go.AddComponent<UIGoldAwardDial>();
  const float muls[3] = {2.0f, 3.0f, 5.0f};
  const char* names[3] = {"Zone0", "Zone1", "Zone2"};
  for (int i = 0; i < 3; ++i) {
    MultipleShow zone;
    zone.mulF = muls[i];
    zone.textList.emplace_back(UILayout::Label(go, names[i], {-150.0f + 150.0f * static_cast<float>(i), 120}, {100, 50}, ""));
    dial->showList.push_back(zone);
  }
  dial->handTrans = &UILayout::Image(go, "Hand", {0, 0}, {20, 200}, "dial_hand")->transform();
  dial->multipleText = UILayout::Label(go, "Multiple", {0, -60}, {200, 50}, "");
  return dial;
}

// The zones mirror around 0: 40 degrees gives zone 0, -20 gives zone 1, and exactly 9 gives zone
// 2.
int UIGoldAwardDial::ZoneOf(float angle) {
  if (angle < -36.0f || angle > 36.0f) return 0;
  if (angle < -9.0f || angle > 9.0f) return 1;
  return 2;
}

float UIGoldAwardDial::ZoneMul() const {
  // An index outside showList, as with an empty list, pays a neutral multiplier of 1.
  if (mulListId < 0 || mulListId >= static_cast<int>(showList.size())) return 1.0f;
  return showList[static_cast<size_t>(mulListId)].mulF;
}

void UIGoldAwardDial::InitData() {
  rotateAngle = 90.0f;
  moveDirection = -1;
  isRotate = true;
  for (MultipleShow& zone : showList)
    for (auto& t : zone.textList)
      if (engine::UIText* text = t.Get()) text->text = MulText(zone.mulF);
  Draw();
}

void UIGoldAwardDial::Update() {
  if (!isRotate) return;
  rotateAngle += moveSpeed * static_cast<float>(moveDirection) * world().time().deltaTime;
  // Overshoot is cut off at the end before the direction flips, so a long frame cannot carry the
  // needle past 90 degrees. At 90 degrees per second one sweep takes about 2 s.
  if (rotateAngle > 90.0f) {
    rotateAngle = 90.0f;
    moveDirection = -1;
  } else if (rotateAngle < -90.0f) {
    rotateAngle = -90.0f;
    moveDirection = 1;
  }
  Draw();
}

void UIGoldAwardDial::Draw() {
  if (engine::Transform* hand = handTrans.Get())
    hand->SetLocalRotation(engine::Quaternion::Euler(0, 0, rotateAngle));
  mulListId = ZoneOf(rotateAngle);
  if (engine::UIText* t = multipleText.Get()) t->text = MulText(ZoneMul());
}

float UIGoldAwardDial::StopRotate() {
  isRotate = false;
  return ZoneMul();
}

void UIGoldAwardDial::VisitFields(engine::FieldVisitor& v) {
  v.Field("multipleText", multipleText);
  v.Field("handTrans", handTrans);
  v.Field("moveSpeed", moveSpeed);
}

}  // namespace game
