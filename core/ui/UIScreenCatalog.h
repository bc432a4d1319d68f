#pragma once
// The screens the game scene is built with, by id: each entry lays out one window, dialog or
// tip. A world subsystem (world.Get<UIScreenCatalog>()); the game scene builds every entry under
// its UI root and hands them to the UI manager. Registering a screen is one line:
//   catalog.AddDlg<ChestDlg>(UIDlgId::ChestDlg);           // T::Layout(root, dlg) if it has one
//   catalog.AddTip(UITipId::MaskTip, [](GameObject& root) { ... });
// The first entry of an id wins, so a test can put its own screen in before the game's.
#include <functional>
#include <map>

#include "core/ui/NewUIDlg.h"
#include "core/ui/NewUITip.h"
#include "core/ui/NewUIWindow.h"
#include "core/ui/UIIds.h"
#include "engine/GameObject.h"

namespace game {

class UIMgr;

class UIScreenCatalog {
 public:
  /// Fills a screen's root object (already named, stretched over the UI root and inactive).
  using Layout = std::function<void(engine::GameObject& root)>;

  /// Add a window; false (nothing changed) when id already has one.
  bool AddWindow(UIWindowID id, Layout layout);
  /// Add a dialog; false (nothing changed) when id already has one.
  bool AddDlg(UIDlgId id, Layout layout);
  /// Add a tip; false (nothing changed) when id already has one.
  bool AddTip(UITipId id, Layout layout);

  /// Add a window whose root carries the component T (a NewUIWindow), laid out by T::Layout.
  template <class T>
  bool AddWindow(UIWindowID id) { return AddWindow(id, LayoutOf<T>()); }
  /// Add a dialog whose root carries the component T, laid out by T::Layout when it has one.
  template <class T>
  bool AddDlg(UIDlgId id) { return AddDlg(id, LayoutOf<T>()); }
  /// Add a tip whose root carries the component T, laid out by T::Layout when it has one.
  template <class T>
  bool AddTip(UITipId id) { return AddTip(id, LayoutOf<T>()); }

  /// True when id has an entry.
  bool HasWindow(UIWindowID id) const { return windows_.count(id) != 0; }
  /// True when id has an entry.
  bool HasDlg(UIDlgId id) const { return dlgs_.count(id) != 0; }
  /// True when id has an entry.
  bool HasTip(UITipId id) const { return tips_.count(id) != 0; }

  /// Build every screen under parent, inactive: windows, then dialogs, then tips (so tips draw
  /// over dialogs over windows), each kind in id order; put them into mgr's screen arrays.
  /// A root without a screen component of its kind gets a plain one; its id is set from the
  /// catalog.
  void BuildInto(engine::Transform& parent, UIMgr& mgr) const;

  /// Return the object name of a window's root ("MainWindow").
  static std::string RootName(UIWindowID id) { return ScreenName(id); }
  /// Return the object name of a dialog's root (its id name).
  static std::string RootName(UIDlgId id) { return ToString(id); }
  /// Return the object name of a tip's root (its id name).
  static std::string RootName(UITipId id) { return ToString(id); }

 private:
  template <class T>
  static Layout LayoutOf() {
    return [](engine::GameObject& root) {
      T* screen = root.AddComponent<T>();
      if constexpr (requires { T::Layout(root, *screen); }) T::Layout(root, *screen);
    };
  }
  static engine::GameObject& MakeRoot(engine::Transform& parent, const std::string& name);

  std::map<UIWindowID, Layout> windows_;
  std::map<UIDlgId, Layout> dlgs_;
  std::map<UITipId, Layout> tips_;
};

}  // namespace game
