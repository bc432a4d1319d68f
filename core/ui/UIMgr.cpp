/*
 * Turns the screen arrays into three maps keyed by id when the manager wakes, and answers every
 * later call from those maps. A slot in the world holds the current manager, which is how the
 * static lookups reach it. The Find methods return null both for an unknown id and for a screen
 * whose reference is empty, and the show, hide and query methods build on that. A screen added to
 * the arrays after Awake is not picked up.
 */
#include "core/ui/UIMgr.h"

#include "core/services/Debugger.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "platform/ComponentSlot.h"

namespace game {

UIMgr* UIMgr::Instance() {
  engine::World* w = engine::World::CurrentOrNull();
  return w ? Instance(*w) : nullptr;
}

UIMgr* UIMgr::Instance(engine::World& world) {
  auto* slot = world.TryGet<ComponentSlot<UIMgr>>();
  return slot ? slot->instance.Get() : nullptr;
}

void UIMgr::VisitFields(engine::FieldVisitor& v) {
  v.Field("uiWindows", uiWindows);
  v.Field("uiTips", uiTips);
  v.Field("uiDlgs", uiDlgs);
}

void UIMgr::Awake() {
  world().Get<ComponentSlot<UIMgr>>().instance = this;
  // try_emplace keeps the first entry, so a second window with the same id never enters the map,
  // and ChangeWindow neither shows nor hides it. Empty references are skipped.
  for (auto& w : uiWindows)
    if (NewUIWindow* s = w.Get()) _dicWindow.try_emplace(s->window, s);
  for (auto& t : uiTips)
    if (NewUITip* s = t.Get()) _dicTip.try_emplace(s->tip, s);
  for (auto& d : uiDlgs)
    if (NewUIDlg* s = d.Get()) _dicDlg.try_emplace(s->dlg, s);
  // Needs the maps filled above: ChangeWindow looks only there, so an earlier call would find no
  // window to show.
  ChangeWindow(UIWindowID::Main);
}

void UIMgr::OnDestroy() {
  auto* slot = world().TryGet<ComponentSlot<UIMgr>>();
  // Clears the slot only while it still points here, so a manager that has since taken it over
  // stays reachable.
  if (slot && slot->instance.Get() == this) slot->instance.Reset();
}

void UIMgr::ChangeWindow(UIWindowID id) {
  // Hide first, so the chosen window's show handlers never see two windows open.
  for (auto& [wid, w] : _dicWindow)
    if (wid != id)
      if (NewUIWindow* s = w.Get()) s->Hide();
  auto it = _dicWindow.find(id);
  if (it != _dicWindow.end())
    if (NewUIWindow* s = it->second.Get()) s->Show();
}

NewUIDlg* UIMgr::FindDlg(UIDlgId id) const {
  auto it = _dicDlg.find(id);
  return it == _dicDlg.end() ? nullptr : it->second.Get();
}

NewUITip* UIMgr::FindTip(UITipId id) const {
  auto it = _dicTip.find(id);
  return it == _dicTip.end() ? nullptr : it->second.Get();
}

NewUIWindow* UIMgr::FindWindow(UIWindowID id) const {
  auto it = _dicWindow.find(id);
  return it == _dicWindow.end() ? nullptr : it->second.Get();
}

bool UIMgr::ShowDlg(UIDlgId id, ParamsPtr p) {
  NewUIDlg* d = FindDlg(id);
  if (!d) {
    Debugger::LogError("UIMgr: no dialog " + ToString(id));
    return false;
  }
  // Show runs before SetParam, so code that runs inside Show does not have p yet.
  d->Show();
  d->SetParam(std::move(p));
  return true;
}

bool UIMgr::HideDlg(UIDlgId id) {
  NewUIDlg* d = FindDlg(id);
  if (!d) {
    Debugger::LogError("UIMgr: no dialog " + ToString(id));
    return false;
  }
  d->Hide();
  return true;
}

bool UIMgr::ShowTip(UITipId id, ParamsPtr p) {
  NewUITip* t = FindTip(id);
  if (!t) {
    Debugger::LogError("UIMgr: no tip " + ToString(id));
    return false;
  }
  t->Show();
  t->SetParam(std::move(p));
  return true;
}

bool UIMgr::HideTip(UITipId id) {
  NewUITip* t = FindTip(id);
  if (!t) {
    Debugger::LogError("UIMgr: no tip " + ToString(id));
    return false;
  }
  t->Hide();
  return true;
}

NewUIWindow* UIMgr::GetNewUIWindow(UIWindowID id) const {
  NewUIWindow* w = FindWindow(id);
  return w && w->isActiveAndEnabled() ? w : nullptr;
}

bool UIMgr::IsShowByDlg(UIDlgId id) const {
  NewUIDlg* d = FindDlg(id);
  return d && d->IsShown();
}

bool UIMgr::IsShowByTip(UITipId id) const {
  NewUITip* t = FindTip(id);
  return t && t->IsShown();
}

bool UIMgr::IsHaveDlgOrTip() const {
  for (auto& [id, d] : _dicDlg)
    if (d && d->IsShown()) return true;
  for (auto& [id, t] : _dicTip)
    if (t && t->IsShown()) return true;
  return false;
}

}  // namespace game
