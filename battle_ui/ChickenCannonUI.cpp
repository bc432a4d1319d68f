#include "battle_ui/ChickenCannonUI.h"

#include "battle/traps2/Prop_ChickenCannon.h"
#include "engine/GameObject.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"

namespace game {

void ChickenCannonUI::InitData(Prop_ChickenCannon* cannon) {
  cannon_ = cannon;
  SetCdFill(1.0f);
}

ChickenCannonStatue ChickenCannonUI::statue() const { return static_cast<ChickenCannonStatue>(statue_); }

void ChickenCannonUI::ChangeCannonStatue(ChickenCannonStatue s) {
  statue_ = static_cast<int>(s);
  auto show = [](engine::Ref<engine::GameObject>& go, bool on) {
    if (engine::GameObject* g = go.Get()) g->SetActive(on);
  };
  show(cdGroupGo, s == ChickenCannonStatue::CD);
  show(loadBtnGo, s == ChickenCannonStatue::Stuffing || s == ChickenCannonStatue::StuffOver);
  show(fireBtnGo, s == ChickenCannonStatue::SelectPos || s == ChickenCannonStatue::SelectOver);
}

void ChickenCannonUI::SetStuffMessage(int curNumber, int totalNumber) {
  const ChickenCannonStatue s = statue();
  if (s == ChickenCannonStatue::StuffOver) {
    stuffTextShown = false;
    loadFill = 0.0f;
  } else if (s == ChickenCannonStatue::Stuffing) {
    stuffTextShown = true;
    stuffMessage = std::to_string(curNumber);
    loadFill = totalNumber != 0 ? static_cast<float>(curNumber) / static_cast<float>(totalNumber) : 0.0f;
  } else {
    return;
  }
  if (engine::UIText* t = stuffText.Get()) {
    t->text = stuffMessage;
    t->gameObject()->SetActive(stuffTextShown);
  }
  if (engine::UIImage* i = loadFillImage.Get()) i->SetFillAmount(loadFill);
}

void ChickenCannonUI::SetSelectMessage(int curNumber, int totalNumber) {
  const ChickenCannonStatue s = statue();
  if (s != ChickenCannonStatue::SelectPos && s != ChickenCannonStatue::SelectOver) return;
  selectMessage = std::to_string(totalNumber - curNumber) + "/" + std::to_string(totalNumber);
  if (engine::UIText* t = selectText.Get()) t->text = selectMessage;
}

void ChickenCannonUI::SetCdFill(float percent) {
  cdFill = percent;
  if (engine::UIImage* i = cdFillImage.Get()) i->SetFillAmount(percent);
}

void ChickenCannonUI::Btn_OnLoadClick() {
  if (statue() != ChickenCannonStatue::StuffOver) return;
  if (Prop_ChickenCannon* c = cannon_.Get()) c->StartSelect();
}

void ChickenCannonUI::Btn_OnFireClick() {
  if (statue() != ChickenCannonStatue::SelectOver) return;
  if (Prop_ChickenCannon* c = cannon_.Get()) c->BigBang();
}

void ChickenCannonUI::VisitFields(engine::FieldVisitor& v) {
  v.Field("cdGroupGo", cdGroupGo);
  v.Field("loadBtnGo", loadBtnGo);
  v.Field("fireBtnGo", fireBtnGo);
  v.Field("cdFillImage", cdFillImage);
  v.Field("loadFillImage", loadFillImage);
  v.Field("stuffText", stuffText);
  v.Field("selectText", selectText);
}

}  // namespace game
