#pragma once
// The chapter rules tip (tip 13): shows the rules picture of a special chapter. Opened with the
// text "chapter,flag"; with flag 1 (the start of a special battle) closing it goes on to the
// belt's start-bonus dialog.
#include <vector>

#include "core/ui/NewUITip.h"
#include "engine/GameObject.h"

namespace game {

class MiniMapTip : public engine::Behaviour<MiniMapTip, NewUITip> {
 public:
  /// One panel per special chapter, in chapter order.
  std::vector<engine::Ref<engine::GameObject>> tipPanelList;
  /// The chapter shown.
  int specialLevelId = 1;
  /// Shown at the start of a special battle.
  bool isPlayingGame = false;

  /// Lay out the tip: panels "Panel1".."Panel3" and button "CloseBtn".
  static void Layout(engine::GameObject& root, MiniMapTip& tip);
  /// Close: at a battle start go on to the start-bonus dialog, then hide.
  void Btn_OnCloseClick();

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnParam(const ParamsPtr& p);
};

}  // namespace game
