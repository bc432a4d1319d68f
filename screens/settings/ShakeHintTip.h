#pragma once
// The shake hint (tip 23): warns, once, that the ground of chapter-5 levels shakes and changes.
// Its text and its close button are all it has.
#include "core/ui/NewUITip.h"

namespace game {

class ShakeHintTip : public engine::Behaviour<ShakeHintTip, NewUITip> {
 public:
  /// Lay out the hint ("Text", "CloseBtn", which hides it).
  static void Layout(engine::GameObject& root, ShakeHintTip& tip);
};

}  // namespace game
