#pragma once
// The UI manager of the game scene: it registers every window, dialog and tip of the scene when
// it is created, opens the main window, and from then on shows and hides screens by id.
// Windows exclude each other; dialogs and tips are independent (no queue, no stack).
//
// An id that was never registered is refused: the call logs an error and does nothing (the
// show and hide calls then return false), so a screen missing from the scene never stops the
// game.
#include <map>
#include <vector>

#include "core/services/Params.h"
#include "core/ui/NewUIDlg.h"
#include "core/ui/NewUITip.h"
#include "core/ui/NewUIWindow.h"
#include "core/ui/UIIds.h"
#include "engine/Component.h"

namespace engine {
class World;
}

namespace game {

class UIMgr : public engine::Behaviour<UIMgr> {
 public:
  /// Return the UI manager of the current world's game scene, or nullptr outside it.
  static UIMgr* Instance();
  /// Return the UI manager of world, or nullptr when none was created.
  static UIMgr* Instance(engine::World& world);

  /// The scene's windows, dialogs and tips, in the order they are registered (set where the
  /// scene is built; the first screen of an id wins).
  std::vector<engine::Ref<NewUIWindow>> uiWindows;
  std::vector<engine::Ref<NewUITip>> uiTips;  // see uiWindows
  std::vector<engine::Ref<NewUIDlg>> uiDlgs;  // see uiWindows

  /// Show the window of id and hide every other registered window (all of them for an id
  /// without a window).
  void ChangeWindow(UIWindowID id);
  /// Show the dialog of id, then hand it p (may be null); false when id is not registered.
  bool ShowDlg(UIDlgId id, ParamsPtr p = nullptr);
  /// Hide the dialog of id; false when id is not registered.
  bool HideDlg(UIDlgId id);
  /// Show the tip of id, then hand it p (may be null); false when id is not registered.
  bool ShowTip(UITipId id, ParamsPtr p = nullptr);
  /// Hide the tip of id; false when id is not registered.
  bool HideTip(UITipId id);
  /// Return the window of id while it is shown (active and enabled), else nullptr.
  NewUIWindow* GetNewUIWindow(UIWindowID id) const;
  /// True when the dialog of id is registered and shown.
  bool IsShowByDlg(UIDlgId id) const;
  /// True when the tip of id is registered and shown.
  bool IsShowByTip(UITipId id) const;
  /// True when any registered dialog or tip is shown.
  bool IsHaveDlgOrTip() const;

  /// Return the registered dialog of id, or nullptr.
  NewUIDlg* FindDlg(UIDlgId id) const;
  /// Return the registered tip of id, or nullptr.
  NewUITip* FindTip(UITipId id) const;
  /// Return the registered window of id (shown or not), or nullptr.
  NewUIWindow* FindWindow(UIWindowID id) const;

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  std::map<UIWindowID, engine::Ref<NewUIWindow>> _dicWindow;
  std::map<UITipId, engine::Ref<NewUITip>> _dicTip;
  std::map<UIDlgId, engine::Ref<NewUIDlg>> _dicDlg;
};

}  // namespace game
