/*
 * Shows stamina and its timer by two routes: the amount is rewritten when the manager raises its
 * refresh event, while the timer is read again in every Update. The event subscription lasts from
 * enable to disable, and enabling also refreshes once, so the amount is current before any event
 * arrives.
 */
#include "screens/widgets/UIPowerShow.h"

#include <cstdio>

#include "core/data/PowMgr.h"
#include "core/ui/UILayout.h"
#include "core/ui/UIMgr.h"
#include "engine/World.h"

namespace game {

UIPowerShow* UIPowerShow::Create(engine::GameObject& parent, const std::string& name, engine::Vector2 pos) {
  engine::GameObject* go = UILayout::Element(parent, name, pos, {260, 90});
  go->SetActive(false);  // its fields are set before it first shows
  UILayout::Image(*go, "Icon", {-100, 0}, {60, 60}, "icon_power")->raycastTarget = false;
  auto* show = go->AddComponent<UIPowerShow>();
  show->powText = UILayout::Label(*go, "Num", {0, 15}, {140, 45}, "");
  show->powTimeText = UILayout::Label(*go, "Time", {0, -25}, {140, 35}, "");
  UILayout::Button(*go, "AddBtn", {105, 0}, {50, 50}, "+")->onClick.Add(show, [show] { show->Btn_OnShowPowDlgClick(); });
  // OnEnable writes to powText, so the labels must be assigned before this.
  go->SetActive(true);
  return show;
}

// Drops the fraction and lets minutes run past 59: 90.7 gives "01:30" and 3600 gives "60:00".
std::string UIPowerShow::FormatCountDown(float seconds) {
  // A count-down read from the store may be anything: keep the text sane.
  if (!(seconds > 0.0f)) seconds = 0.0f;
  // The cap, shown as "5999:59", comes before the cast because a float too large for int has no
  // defined result.
  if (seconds > 359999.0f) seconds = 359999.0f;
  const int whole = static_cast<int>(seconds);
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02d:%02d", whole / 60, whole % 60);
  return buf;
}

void UIPowerShow::OnEnable() {
  world().Get<PowMgr>().refreshEvent.Add(this, [this] { OnRefreshPow(); });
  OnRefreshPow();
}

void UIPowerShow::OnDisable() { world().Get<PowMgr>().refreshEvent.RemoveAll(this); }

void UIPowerShow::Update() { UpdatePowTime(); }

void UIPowerShow::OnRefreshPow() {
  PowMgr& pow = world().Get<PowMgr>();
  if (powText) powText->text = std::to_string(pow.curPow()) + "/" + std::to_string(pow.GetAllPower());
}

void UIPowerShow::UpdatePowTime() {
  if (!powTimeText) return;
  PowMgr& pow = world().Get<PowMgr>();
  powTimeText->text = pow.IsCountDown() ? FormatCountDown(pow.GetPowNumTime()) : "Full";
}

void UIPowerShow::Btn_OnShowPowDlgClick() {
  // Without a UI manager in this world the click does nothing.
  if (UIMgr* ui = UIMgr::Instance(world())) ui->ShowDlg(UIDlgId::PowNumDlg);
}

void UIPowerShow::VisitFields(engine::FieldVisitor& v) {
  v.Field("powText", powText);
  v.Field("powTimeText", powTimeText);
}

}  // namespace game
