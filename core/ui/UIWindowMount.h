#pragma once
// A host that loads window templates on demand and mounts them under itself. The game's own
// screens all sit in the game scene and go through UIMgr; this host serves windows made from
// templates of the resources folder (NewUIWindow::folder).
#include <map>
#include <string>

#include "core/ui/NewUIWindow.h"
#include "core/ui/UIIds.h"
#include "engine/Component.h"

namespace game {

class UIWindowMount : public engine::Behaviour<UIWindowMount> {
 public:
  UIWindowMount();

  /// The mounted windows by id.
  std::map<UIWindowID, engine::Ref<NewUIWindow>> mWindows;
  /// The template name of each window id that can be loaded (Main: "MainWindow").
  std::map<UIWindowID, std::string> mWindowsPath;

  /// Mount w under id s (see MountWindow).
  void Mount(UIWindowID s, NewUIWindow* w);
  /// Enter w under s and place it under this host at local zero, unit scale and no rotation;
  /// when s is already mounted, log the id's name followed by "is mount" and mount nothing.
  void MountWindow(UIWindowID s, NewUIWindow* w);
  /// Load the window of id from its template when it is not mounted yet, then show it and hide
  /// every other mounted window. name is kept for callers that pass one; the template comes
  /// from mWindowsPath.
  void ChangeWindows(UIWindowID id, const std::string& name = {});
};

}  // namespace game
