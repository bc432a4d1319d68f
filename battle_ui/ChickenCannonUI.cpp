/*
 * Turns the state and counts the cannon reports into visible widgets, and button clicks into calls
 * on the cannon. ChangeCannonStatue stores the state that the two message setters and both button
 * handlers test, so a new state has to be set before its counts are passed in. The shown values
 * are also kept in plain fields, which stay up to date when a widget reference is empty.
 */
#include "battle_ui/ChickenCannonUI.h"

#include "battle/special/Prop_ChickenCannon.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"
#include "engine/World.h"

namespace game {

namespace {
void Show(engine::Ref<engine::GameObject>& go, bool on) {
  if (engine::GameObject* g = go.Get()) g->SetActive(on);
}
}  // namespace

void ChickenCannonUI::InitData(Prop_ChickenCannon* cannon) {
  m_ChickenCannon = cannon;
  SetCdFill(1.0f);
}

ChickenCannonStatue ChickenCannonUI::statue() const { return static_cast<ChickenCannonStatue>(m_CannonStatue); }

void ChickenCannonUI::ChangeCannonStatue(ChickenCannonStatue s) {
  m_CannonStatue = static_cast<int>(s);
  Show(cdGo, s == ChickenCannonStatue::CD);
  // The button is already visible while stuffing, but its click handler acts only in StuffOver.
  Show(stuffButtonGo, s == ChickenCannonStatue::Stuffing || s == ChickenCannonStatue::StuffOver);
  Show(fireButtonGo, s == ChickenCannonStatue::SelectPos || s == ChickenCannonStatue::SelectOver);
}

void ChickenCannonUI::SetStuffMessage(int curNumber, int totalNumber) {
  const ChickenCannonStatue s = statue();
  if (s == ChickenCannonStatue::StuffOver) {
    // Only the visibility changes here; stuffMessage keeps its last count.
    stuffTextShown = false;
    loadFill = 0.0f;
  } else if (s == ChickenCannonStatue::Stuffing) {
    stuffTextShown = true;
    stuffMessage = std::to_string(curNumber);
    // A count of 3 out of 12 gives 0.25. The casts prevent integer division, and a total of zero
    // or less gives an empty fill instead of a division by zero.
    loadFill = totalNumber > 0 ? static_cast<float>(curNumber) / static_cast<float>(totalNumber) : 0.0f;
  } else {
    return;
  }
  if (engine::UIText* t = numText.Get()) {
    t->text = stuffMessage;
    t->gameObject()->SetActive(stuffTextShown);
  }
  if (engine::UIImage* i = stuffFillImage.Get()) i->SetFillAmount(loadFill);
}

void ChickenCannonUI::SetSelectMessage(int curNumber, int totalNumber) {
  const ChickenCannonStatue s = statue();
  if (s != ChickenCannonStatue::SelectPos && s != ChickenCannonStatue::SelectOver) return;
  // With 1 of 3 targets placed this reads "2/3", the remaining count first.
  selectMessage = std::to_string(totalNumber - curNumber) + "/" + std::to_string(totalNumber);
  if (engine::UIText* t = selectText.Get()) t->text = selectMessage;
}

void ChickenCannonUI::SetCdFill(float percent) {
  cdFill = percent;
  if (engine::UIImage* i = cdFillImage.Get()) i->SetFillAmount(percent);
}

void ChickenCannonUI::Btn_OnStartSelectClick() {
  if (statue() != ChickenCannonStatue::StuffOver) return;
  if (Prop_ChickenCannon* c = m_ChickenCannon.Get()) c->StartSelect();
}

void ChickenCannonUI::Btn_OnFireClick() {
  // SelectPos shows the fire button too, so the state is checked again before firing.
  if (statue() != ChickenCannonStatue::SelectOver) return;
  if (Prop_ChickenCannon* c = m_ChickenCannon.Get()) c->BigBang();
}

void ChickenCannonUI::LateUpdate() {
  // After the camera has moved this frame, so the panel never lags a frame behind it.
  if (const engine::Camera* cam = engine::Camera::Main(world())) transform().LookAt(cam->transform().position());
}

void ChickenCannonUI::VisitFields(engine::FieldVisitor& v) {
  v.Field("numText", numText);
  v.Field("stuffFillImage", stuffFillImage);
  v.Field("stuffButtonGo", stuffButtonGo);
  v.Field("selectText", selectText);
  v.Field("fireButtonGo", fireButtonGo);
  v.Field("cdFillImage", cdFillImage);
  v.Field("cdGo", cdGo);
  v.Field("m_ChickenCannon", m_ChickenCannon);
  v.Field("m_CannonStatue", m_CannonStatue);
}

}  // namespace game
