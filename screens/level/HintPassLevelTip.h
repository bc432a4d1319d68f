#pragma once
// The temporary level-up hint (tip 24): before a battle it offers to go and upgrade cards, to
// start as is, or to watch a rewarded video and start with every trap card two levels higher
// for that battle. The opener hands over the start action as the tip's delegate parameter.
#include <functional>

#include "core/ui/NewUITip.h"

namespace game {

class HintPassLevelTip : public engine::Behaviour<HintPassLevelTip, NewUITip> {
 public:
  /// Its tip component (itself).
  engine::Ref<NewUITip> _tip;
  /// The start action handed in by the opener.
  std::function<void()> OnStartGameAction;

  /// Lay out the tip ("LevelUpBtn", "StartBtn", "VedioStartBtn").
  static void Layout(engine::GameObject& root, HintPassLevelTip& tip);

  /// Keep the handed-over start action.
  void SetParamas(const ParamsPtr& p);
  /// Go to the Card tab.
  void Btn_OnReturnLevelUpClick();
  /// Start as is.
  void Btn_OnStartGameClick();
  /// Watch a video to start with every card two levels higher.
  void Btn_OnTempLevelUpOnStartGameClick();
  /// The video's outcome.
  void CallBack(bool isSuccess);

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace game
