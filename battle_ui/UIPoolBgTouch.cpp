/*
 * Forwards a pointer down's screen position to the linked pool panel; an empty reference drops it.
 */
#include "battle_ui/UIPoolBgTouch.h"

#include "battle_ui/TrapPoolSelectCtrl.h"

namespace game {

void UIPoolBgTouch::OnPointerDown(engine::PointerEventData& e) {
  if (TrapPoolSelectCtrl* p = pool.Get()) p->Btn_OnChangePoolBgPointDownClick(e.position);
}

}  // namespace game
