/*
 * Gives two objects opposite active states; the public methods add the stored state or a callback
 * around that.
 */
#include "core/widgets/SwitchUI.h"

namespace game {

void SwitchUI::Show(bool isFlag) {
  if (openGo) openGo->SetActive(isFlag);
  if (closeGo) closeGo->SetActive(!isFlag);
}

void SwitchUI::InitData(bool isFlag) {
  Show(isFlag);
  isOpen = isFlag;
}

void SwitchUI::ChangeStatue(bool isFlag, const std::function<void()>& cb) {
  Show(isFlag);
  if (cb) cb();
}

void SwitchUI::OnHandleClick(const std::function<void()>& cb) {
  // Flipped before the callback runs, so cb already sees the new isOpen.
  isOpen = !isOpen;
  ChangeStatue(isOpen, cb);
}

void SwitchUI::VisitFields(engine::FieldVisitor& v) {
  v.Field("openGo", openGo);
  v.Field("closeGo", closeGo);
  v.Field("isOpen", isOpen);
}

}  // namespace game
