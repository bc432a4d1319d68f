#pragma once
// The contact card (tip 8): how to reach the game's team. Nothing in the game opens it yet.
#include "core/ui/NewUITip.h"

namespace game {

class ContactTip : public engine::Behaviour<ContactTip, NewUITip> {
 public:
  /// Lay out the card ("Text", "CloseBtn").
  static void Layout(engine::GameObject& root, ContactTip& tip);

  /// Hide the card.
  void Btn_OnCloseClick();
};

}  // namespace game
