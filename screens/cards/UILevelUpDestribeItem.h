#pragma once
// One row of the level-up tip: the previous level's value and its increase, counting up to the
// new value 2 s after it is filled (game time).
#include <string>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"

namespace engine {
class GameObject;
}

namespace game {

class UILevelUpDestribeItem : public engine::Behaviour<UILevelUpDestribeItem> {
 public:
  /// The attribute's icon.
  engine::Ref<engine::UIImage> iconImage;
  /// Shows the label.
  engine::Ref<engine::UIText> nameText;
  /// Shows the counted value with its unit.
  engine::Ref<engine::UIText> curNumText;
  /// Shows the increase still to come.
  engine::Ref<engine::UIText> upNumText;
  /// One-decimal mode (else integers).
  bool _isFloat = false;
  /// The value counted from.
  float curNumber = 0;
  /// The value counted to.
  float targetNumber = 0;
  /// The unit after the counted value ("s", "%").
  std::string unitString;
  /// Counting steps.
  int roundNum = 10;
  /// Seconds per counting step.
  float stepTime = 0.05f;

  /// Fill the row and, when the value rises, start counting.
  void SetAttributeData(const std::string& icon, const std::string& label, float cur,
                        float target, bool isFloat, const std::string& unit);
  /// Show shown with its unit and the increase still to reach target.
  void SetText(float cur, float target);
  /// The counting routine: wait 2 s, then roundNum steps of stepTime up to the target.
  engine::Routine Move();

  /// Build a hidden row template named name under parent (icon "Icon", labels "Name", "Cur",
  /// "Up"), wired to its own UILevelUpDestribeItem.
  static engine::GameObject* BuildTemplate(engine::GameObject& parent,
                                           const std::string& name = "LevelUpItem");

  void VisitFields(engine::FieldVisitor& v) override;

 private:
  engine::RoutineId moveId_ = 0;
};

}  // namespace game
