#pragma once
// One item of the difficulty switch.
#include "engine/Component.h"
#include "engine/Math.h"

namespace game {

class UIDifficultyMenu;

class UIDifficultyMenuItem : public engine::Behaviour<UIDifficultyMenuItem> {
 public:
  /// The difficulty it stands for.
  int difficultyId = 1;
  /// Its size, remembered when created.
  engine::Vector2 normalSize{};
  /// Its switch.
  engine::Ref<UIDifficultyMenu> menuGroup;

  /// The item's button.
  void Btn_OnSelctDifficultyClick();
  /// Grow to 1.2 times its size when id is its difficulty, else back to 1.0, in 0.5 s.
  void SelectDifficulty(int id);
  /// Set its switch.
  void SetInit(UIDifficultyMenu* menu);

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void Awake() override;
};

}  // namespace game
