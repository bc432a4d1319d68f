/*
 * Keeps one window per id and switches between them, creating a missing one from its template name
 * first. ChangeWindows looks the id up again after NewUIWindow::Create, so a new window is shown
 * only if it has been entered in mWindows by then.
 */
#include "core/ui/UIWindowMount.h"

#include "core/services/Debugger.h"
#include "engine/GameObject.h"

namespace game {

UIWindowMount::UIWindowMount() { mWindowsPath[UIWindowID::Main] = "MainWindow"; }

void UIWindowMount::Mount(UIWindowID s, NewUIWindow* w) { MountWindow(s, w); }

void UIWindowMount::MountWindow(UIWindowID s, NewUIWindow* w) {
  if (!w) return;
  // An entry whose reference is empty counts as free, so its id can be mounted again.
  if (mWindows.count(s) && mWindows[s]) {
    Debugger::LogError(ToString(s) + "is mount");
    return;
  }
  mWindows[s] = w;
  engine::Transform& t = w->gameObject()->transform();
  t.SetParent(&transform(), false);
  t.SetLocalPosition({0, 0, 0});
  t.SetLocalScale({1, 1, 1});
  t.SetLocalRotation({});
}

void UIWindowMount::ChangeWindows(UIWindowID id, const std::string&) {
  auto mounted = mWindows.find(id);
  if (mounted == mWindows.end() || !mounted->second) {
    auto path = mWindowsPath.find(id);
    if (path == mWindowsPath.end()) {
      Debugger::LogError("UIWindowMount: no template for window " + ToString(id));
    } else {
      NewUIWindow::Create(*this, path->second);
    }
  }
  for (auto& [wid, w] : mWindows)
    if (wid != id)
      if (NewUIWindow* s = w.Get()) s->Hide();
  if (auto it = mWindows.find(id); it != mWindows.end())
    if (NewUIWindow* s = it->second.Get()) s->Show();
}

}  // namespace game
