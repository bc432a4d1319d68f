#pragma once
// The battle speed button: toggles the battle's normal time scale between 1 and addTimeScale,
// with a first-use hint that goes once the button is pressed or 10 s of a battle have passed.
#include "engine/Component.h"

namespace engine {
class GameObject;
}

namespace game {

class UIInsideAddSpeed : public engine::Behaviour<UIInsideAddSpeed> {
 public:
  /// The persisted flag of the first-use hint.
  static constexpr const char* Key_Wickmere_HintString = "Key_Wickmere_HintString";

  /// The fast time scale.
  float addTimeScale = 2.0f;
  /// The normal-speed and the fast look, and the first-use hint.
  engine::Ref<engine::GameObject> show_1, show_2, hintGo;
  /// Game seconds before the hint goes by itself.
  float waitTime = 10.0f;
  bool isAddSpeed = false;

  /// Put the speed behaviour on an existing button: looks "Normal" and "Fast", the hint "Hint",
  /// and the button's tap wired to Btn_SetTimeScaleClick; return it.
  static UIInsideAddSpeed* Build(engine::GameObject& button);
  /// Show the look of the current speed and the hint while it is due.
  void Refresh();
  /// The speed button: toggle the battle speed.
  void Btn_SetTimeScaleClick();

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void OnEnable() override;
};

}  // namespace game
