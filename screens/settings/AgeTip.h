#pragma once
// The age notice (tip 17), opened from the settings tip in its place; closing it brings the
// settings tip back.
#include "core/ui/NewUITip.h"

namespace game {

class AgeTip : public engine::Behaviour<AgeTip, NewUITip> {
 public:
  /// Lay out the notice ("Text", "CloseBtn").
  static void Layout(engine::GameObject& root, AgeTip& tip);

  /// Show the settings tip again and hide the notice.
  void Btn_OnCloseClick();
};

}  // namespace game
