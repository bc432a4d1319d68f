#pragma once
// A two-state switch shown as two objects, one for on and one for off. A click flips the look
// and hands over to the owner's callback, which flips the real setting.
#include <functional>

#include "engine/Component.h"
#include "engine/GameObject.h"

namespace game {

class SwitchUI : public engine::Behaviour<SwitchUI> {
 public:
  /// Shown while on.
  engine::Ref<engine::GameObject> openGo;
  /// Shown while off.
  engine::Ref<engine::GameObject> closeGo;
  /// The state shown.
  bool isOpen = true;

  /// Show isFlag and take it as the state.
  void InitData(bool isFlag);
  /// Show isFlag (the state is left as it is), then call cb when given.
  void ChangeStatue(bool isFlag, const std::function<void()>& cb);
  /// Flip the state and its look, then call cb when given.
  void OnHandleClick(const std::function<void()>& cb);

  void VisitFields(engine::FieldVisitor& v) override;

 private:
  void Show(bool isFlag);
};

}  // namespace game
